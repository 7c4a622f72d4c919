#pragma once

class QWidget;

namespace kelvo {

/// True when a compositing manager runs on the X display, so translucent windows blend.
/// False off X11.
bool desktopHasCompositor();

/// Asks the window manager to show this shown window on every virtual desktop; nothing off X11.
void showOnEveryDesktop(QWidget& window);

}  // namespace kelvo
