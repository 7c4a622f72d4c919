#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"
#include "engine/media/VideoProgress.h"

namespace kelvo::ConvertEngine {

/// Converts one video file with the given option id ("gif", "mp4", "mov", "m4a",
/// "compress"); throws ConvertError.
ConvertOutcome video(const std::string& optionId, const std::filesystem::path& file);

/// The same, telling `progress` how far the export has come (from 0 to 1).
ConvertOutcome video(const std::string& optionId, const std::filesystem::path& file,
                     const VideoProgress& progress);

}  // namespace kelvo::ConvertEngine
