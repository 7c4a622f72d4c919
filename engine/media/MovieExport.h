#pragma once

#include <filesystem>

#include "FfmpegHandles.h"
#include "VideoProgress.h"

namespace kelvo {

/// How one export treats the movie's streams, and where it puts them.
struct ExportPlan {
    enum class Streams {
        reencode,     // every picture and sound stream decoded and encoded again
        passthrough,  // every stream the container can hold copied without re-encoding
        soundOnly,    // the main sound stream, encoded again
    };
    Streams streams;
    const char* muxer;     // FFmpeg's name of the container
    int videoQuality = 0;  // the encoder's constant rate factor
    const char* videoPreset = nullptr;
    int boxWidth = 0;  // pictures fit this box; 0 keeps their size
    int boxHeight = 0;
    int audioBitRate = 0;  // 0 for codecs without one
    AVCodecID soundCodec = AV_CODEC_ID_AAC;
    int soundQuality = noSoundQuality;     // a variable bit rate's quality (LAME's 0..9) instead
    bool keepsCover = false;               // the sound's cover picture is carried along
    const char* videoEncoder = "libx264";  // FFmpeg's name of the picture encoder

    static constexpr int noSoundQuality = -1;
};

/// Writes the opened movie (of the file `source`) to `output`, a new empty file made for it
/// (it is written in place, not truncated), as the plan says, with the index at the front of
/// the file; every write, the trailer and the closing are checked. Throws
/// ConvertError: "I can't export this video" when no stream, encoder or muxer can be set up,
/// "I couldn't read this video" when reading stops at damage, a full disk by its sentence,
/// else "The export failed".
void exportMovie(AVFormatContext& movie, const ExportPlan& plan,
                 const std::filesystem::path& output, const std::filesystem::path& source,
                 const VideoProgress& progress);

}  // namespace kelvo
