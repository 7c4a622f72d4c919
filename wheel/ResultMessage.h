#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace kelvo {

/// What the wheel says after a run that made files: one name " is ready", or the counts.
QString resultMessage(const std::vector<std::filesystem::path>& made, int inputCount);

}  // namespace kelvo
