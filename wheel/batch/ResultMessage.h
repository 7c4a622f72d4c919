#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace kelvo {

/// What the wheel says after a run that made files: one name " is ready", or the counts.
QString resultMessage(const std::vector<std::filesystem::path>& made, int inputCount);

/// What the wheel says after a run was cancelled: what was made before it stopped, and the
/// files that had failed.
QString cancelledMessage(const std::vector<std::filesystem::path>& made, int failures);

/// A message after a run, with what a mixed selection left out said after it.
QString withLeftOut(const QString& message, int leftOut);

}  // namespace kelvo
