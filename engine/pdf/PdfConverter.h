#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one pdf file with the given option id; throws ConvertError.
ConvertOutcome pdf(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine
