#pragma once

#include <optional>
#include <string>

#include "FileManagerClasses.h"

namespace kelvo {

/// The class (WM_CLASS) of the active window (_NET_ACTIVE_WINDOW), or none when there is no
/// X display, no active window or no class.
std::optional<std::string> activeWindowClass();

/// True when the active window belongs to a known file manager.
bool fileManagerIsActive();

}  // namespace kelvo
