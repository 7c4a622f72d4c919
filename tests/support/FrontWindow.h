#pragma once

#include <QWidget>

#include "Waits.h"

namespace kelvo::test {

/// Shows `window` and asks for the keyboard focus until it has it or `seconds` (stretched by
/// the time scale) pass. A window manager refuses an activation whose timestamp is older than
/// the last input it saw, and Qt stamps requests with the time of the last X event it got:
/// changing the title first makes the server send a fresh one (the property's change).
/// Returns whether the window is active.
inline bool showInFront(QWidget& window, double seconds = 6) {
    window.show();
    const QString title = window.windowTitle();
    bool marked = false;
    const bool active = waitUntil(
        [&] {
            if (!window.isActiveWindow()) {
                marked = !marked;
                window.setWindowTitle(marked ? title + " " : title);
                serveEvents(50);
                window.raise();
                window.activateWindow();
                serveEvents(100);
            }
            return window.isActiveWindow();
        },
        seconds);
    window.setWindowTitle(title);
    return active;
}

}  // namespace kelvo::test
