#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one sound file to "m4a", "wav" or "aiff" with the FFmpeg libraries; throws
/// ConvertError.
ConvertOutcome audio(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine
