#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one sound file to "m4a", "wav" or "aiff" with ffmpeg; throws ConvertError.
ConvertOutcome audio(const std::string& optionId, const std::filesystem::path& file);

/// The whole argument list given to ffmpeg for one target, reading the source with
/// `demuxer` (FFmpeg's name), or empty for an unknown id.
std::vector<std::string> audioArguments(const std::string& optionId, const std::string& demuxer,
                                        const std::filesystem::path& source,
                                        const std::filesystem::path& output);

}  // namespace kelvo::ConvertEngine
