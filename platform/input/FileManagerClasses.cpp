/*
 * Decides whether a window class is a file manager's by looking it up in a fixed list.
 */
#include "FileManagerClasses.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/TextCase.h"

namespace kelvo {

namespace {

// In lower case.
constexpr std::array<std::string_view, 15> fileManagerClasses = {
    "nautilus",
    "org.gnome.nautilus",
    "nemo",
    "caja",
    "thunar",
    "pcmanfm",
    "pcmanfm-qt",
    "dolphin",
    "org.kde.dolphin",
    "konqueror",
    "spacefm",
    "io.elementary.files",
    "dde-file-manager",
    "peony",
    "krusader",
};

}  // namespace

bool isFileManagerClass(std::string_view windowClass) {
    // The table is in lower case, so the input must be too. Only a whole entry matches: "nemo"
    // does, "nemo-desktop" does not.
    const std::string lower = lowerCased(std::string(windowClass));
    return std::find(fileManagerClasses.begin(), fileManagerClasses.end(), lower) !=
           fileManagerClasses.end();
}

}  // namespace kelvo
