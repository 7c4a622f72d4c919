#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace kelvo {

/// What the wheel says after a run that made files: one name " is ready", or the counts.
QString resultMessage(const std::vector<std::filesystem::path>& made, int inputCount);

/// A message after a run, with what a mixed selection left out said after it.
QString withLeftOut(const QString& message, int leftOut);

}  // namespace kelvo
