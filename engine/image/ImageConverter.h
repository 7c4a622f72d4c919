#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one image file with the given option id; throws ConvertError.
ConvertOutcome image(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine
