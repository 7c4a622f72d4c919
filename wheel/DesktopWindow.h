#pragma once

class QWidget;

namespace kelvo {

/// True when a compositing manager runs on the X display, so translucent windows blend.
/// False off X11.
bool desktopHasCompositor();

/// Asks the window manager to show this shown window on every virtual desktop; nothing off X11.
void showOnEveryDesktop(QWidget& window);

/// Changes a private property of the window, so that the X server sends Qt an event with the
/// current time: Qt stamps its next activation request with it, and a window manager refuses
/// requests older than the user's last input. Nothing off X11.
void freshenEventTime(QWidget& window);

}  // namespace kelvo
