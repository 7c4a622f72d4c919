#pragma once

#include <optional>

namespace kelvo {

/// Whether the X server's pointer lies over one of the X windows (XQueryPointer on the root
/// window), or none without a display or with the pointer on another screen of it.
std::optional<bool> pointerOverXWindow();

/// True when the pointer position that the X server reports can be trusted. Under XWayland the
/// X server follows the pointer only over X windows: once the pointer moves onto a Wayland
/// window the server puts it over the bare root window, which no one sees there, at the last
/// position it saw. So in a Wayland session a pointer over no X window is unknown; in an X11
/// session it is over the desktop.
bool pointerPositionKnown(std::optional<bool> overXWindow, bool wayland);

}  // namespace kelvo
