#include "XDisplay.h"

#include "engine/core/FreeWith.h"

#include <X11/Xlib.h>

namespace kelvo {

bool xDisplayReachable() {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    return display != nullptr;
}

}  // namespace kelvo
