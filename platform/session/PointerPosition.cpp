/*
 * Asks the X server what lies under its pointer and judges from the answer, together with the
 * session type, whether the reported position can be used.
 */
#include "PointerPosition.h"

#include "platform/x11/XConnection.h"

namespace kelvo {

std::optional<bool> pointerOverXWindow() {
    const x11::Connection connection = x11::openConnection();
    if (!connection) {
        return std::nullopt;
    }
    Display* display = connection.get();
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                       &windowY, &buttons)) {
        return std::nullopt;
    }
    return child != None;
}

bool pointerPositionKnown(std::optional<bool> overXWindow, bool wayland) {
    // No answer counts as unknown in both session types. Over no X window, false gives false under
    // Wayland but true under X11.
    return overXWindow && (*overXWindow || !wayland);
}

}  // namespace kelvo
