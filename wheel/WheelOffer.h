#pragma once

// What the wheel offers for a set of paths, decided apart from any window so that the command
// line's "--options" lists exactly what the wheel would show.

#include <QString>
#include <filesystem>
#include <variant>
#include <vector>

#include "engine/ConvertEngine.h"

namespace kelvo {

/// The files the wheel keeps (the existing plain files of the first one's kind, in order), how
/// many of the paths it leaves out for being of another kind, and the choices common to all of
/// them: formats, then actions.
struct WheelOffer {
    std::vector<std::filesystem::path> files;
    int leftOut = 0;
    std::vector<ConvertOption> options;
};

/// The offer for `paths`, or the sentence the wheel says instead when it has nothing to offer.
std::variant<WheelOffer, QString> offerFor(const std::vector<std::filesystem::path>& paths);

}  // namespace kelvo
