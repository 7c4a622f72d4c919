#pragma once

// Opening a movie with FFmpeg and the facts about it that both the exporter and the GIF maker
// need.

#include <filesystem>
#include <optional>
#include <string>

#include "FfmpegHandles.h"
#include "engine/core/ConvertError.h"

namespace kelvo::av {

/// Opens `file` as one of the movie containers and reads its stream information; throws
/// ConvertError: "I couldn't open ..." when nothing reads it, "I couldn't read this video" for
/// a container outside the list (a playlist among them).
InputHandle openMovie(const std::filesystem::path& file);

/// A decoder for one stream of the movie, opened with threads; empty when FFmpeg has none.
CodecHandle openDecoder(const AVStream& stream);

/// The clockwise rotation in degrees (0, 90, 180 or 270) that shows the stream upright.
int uprightRotation(const AVStream& stream);

/// The sentence of a failed export step, which is never FFmpeg's own text.
inline constexpr const char* exportFailed = "The export failed";

/// True for FFmpeg's codes of a full disk or an exhausted quota.
bool isFullDisk(int code);

/// The failure of writing the output of `source`: a full disk (or quota) is named as such,
/// anything else is the export failing.
ConvertError writeFailure(int code, const std::filesystem::path& source);

/// The movie's length in seconds; none when the container does not say.
std::optional<double> durationSeconds(const AVFormatContext& movie);

/// Throws ConvertError("This video is empty") when the container gives a length of zero.
void refuseEmpty(const AVFormatContext& movie);

/// True when reading stopped at the end of the file before all the samples the movie's index
/// lists for `stream` had come: the file was cut short. Only MP4 and QuickTime files carry
/// such an index; `packetsRead` counts the packets of that stream that came.
bool cutShort(const AVFormatContext& movie, const AVStream& stream, int64_t packetsRead);

/// True for streams that hold pictures of the movie (not cover art).
bool isMovingPicture(const AVStream& stream);

}  // namespace kelvo::av
