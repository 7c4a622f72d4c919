#pragma once

// The tray application as a module of its own, with Qt Widgets and everything only the tray
// uses (the wheel, the triggers, the desktop adapters): the executable opens it for the
// interactive start alone, so that the test mode, the command line's answers and the "--open"
// client map none of it.

#include "OpenCommand.h"

namespace kelvo {

/// Files that "--open" could not hand to a running application, and how its call went: this
/// process becomes the tray application for them, where there is a display.
struct OpenHandOver {
    OpenRequest request;
    OpenOutcome firstCall;
};

/// What the tray module exports.
struct TrayEntry {
    /// The interactive start with the process's arguments, for the files of `handOver` where
    /// there are any; returns the exit status.
    int (*main)(int& argc, char** argv, const OpenHandOver* handOver);
};

inline constexpr const char* trayModule = "tray";
inline constexpr const char* traySymbol = "kelvo_tray_entry";

}  // namespace kelvo
