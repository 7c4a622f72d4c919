#pragma once

#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one document file with the given option id; throws ConvertError.
ConvertOutcome document(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine
