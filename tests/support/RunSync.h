#pragma once

#include <filesystem>
#include <string>

#include "engine/ConvertEngine.h"

namespace kelvo::test {

/// Calls ConvertEngine::run and serves the Qt event loop until it reports.
ConvertResult runAndWait(const std::string& optionId, const std::filesystem::path& file);

/// The message of a failed result, or "" when the result is an outcome.
std::string failureOf(const ConvertResult& result);

/// The made files of a result; empty for a failure or a text outcome.
std::vector<std::filesystem::path> filesOf(const ConvertResult& result);

}  // namespace kelvo::test
