#pragma once

#include <filesystem>

#include "engine/media/FfmpegHandles.h"
#include "engine/media/VideoProgress.h"

namespace kelvo::GifMaker {

/// Turns the first 30 seconds of the opened movie into an endlessly looping GIF beside
/// `source` (named after it), ten frames a second, each upright and fitted into 480 x 480.
/// Returns the published GIF; throws ConvertError and leaves nothing behind on failure.
std::filesystem::path make(AVFormatContext& movie, const std::filesystem::path& source,
                           const VideoProgress& progress);

}  // namespace kelvo::GifMaker
