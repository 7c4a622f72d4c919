#pragma once

// What a song carries besides its sound: its tags and its cover picture.

#include "FfmpegHandles.h"

namespace kelvo::av {

/// The largest cover picture carried to another file; a bigger one is no cover but a payload.
inline constexpr int maxCoverBytes = 16 << 20;

/// The index of the cover picture of `input` (a JPEG or PNG attached picture of at most
/// maxCoverBytes); -1 when there is none.
int coverStream(const AVFormatContext& input);

/// Adds the song's tags (title, artist, album, track and the like) that `sound`, the stream
/// exported, holds to `output`'s own and to `outputSound`'s, without replacing any: Ogg files
/// keep them on the stream, most other containers on the file.
void carrySoundTags(const AVStream& sound, AVFormatContext& output, AVStream& outputSound);

}  // namespace kelvo::av
