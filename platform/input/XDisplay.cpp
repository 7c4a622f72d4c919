/*
 * Tries the X display that DISPLAY names and closes it again at once.
 */
#include "XDisplay.h"

#include <X11/Xlib.h>

namespace kelvo {

bool xDisplayReachable() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

}  // namespace kelvo
