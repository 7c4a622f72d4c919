#pragma once

#include <filesystem>
#include <string>

#include "../core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one video file with the given option id; throws ConvertError.
ConvertOutcome video(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine
