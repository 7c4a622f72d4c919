/*
 * Finds the active window through a property of the root window, then reads that window's class.
 * Each call opens its own X connection and closes it on return, so no state is kept between calls.
 * A step that yields nothing ends the query with none, which fileManagerIsActive turns into false.
 */
#include "ActiveWindow.h"

#include "engine/core/FreeWith.h"

// Xlib's macros clash with other names, so the X headers come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo {

namespace {

std::optional<Window> activeWindow(Display* display) {
    // True asks only for an atom that already exists; None means no client has created it on this
    // server.
    const Atom property = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (property == None) {
        return std::nullopt;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    const int status =
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &remaining, &raw);
    const Owned<unsigned char, XFree> data(raw);
    if (status != Success || type != XA_WINDOW || format != 32 || count == 0 || !data) {
        return std::nullopt;
    }
    // Xlib returns format 32 items as longs, even where a long has 64 bits, so the item is read as
    // a Window and not as a 32-bit integer.
    const Window window = *reinterpret_cast<const Window*>(data.get());
    if (window == None) {
        return std::nullopt;
    }
    return window;
}

// A window that vanished between the two requests must not end the process through Xlib's
// default error handler.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::optional<std::string> activeWindowClass() {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return std::nullopt;
    }
    const auto window = activeWindow(display.get());
    if (!window) {
        return std::nullopt;
    }
    // The handler is shared by the whole process, so it is replaced only around this request.
    const auto previous = XSetErrorHandler(ignoreError);
    XClassHint hint{};
    const Status got = XGetClassHint(display.get(), *window, &hint);
    // Waits until the server has handled everything sent, so that a late error still meets
    // ignoreError and not the restored handler.
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    const Owned<char, XFree> name(hint.res_name);
    const Owned<char, XFree> windowClass(hint.res_class);
    if (got == 0 || !windowClass) {
        return std::nullopt;
    }
    return std::string(windowClass.get());
}

bool fileManagerIsActive() {
    const auto windowClass = activeWindowClass();
    return windowClass && isFileManagerClass(*windowClass);
}

}  // namespace kelvo
