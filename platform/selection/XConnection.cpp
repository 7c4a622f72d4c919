/*
 * Wraps the Xlib calls that the clipboard, focus and pointer code share: opening a display,
 * waiting for events up to a deadline, and reading window properties and ancestry. A connection
 * comes first, because opening it also installs the error handler that lets a lookup on a vanished
 * window end in an empty or false result. Memory that Xlib hands out goes to XData, so early
 * returns free it too.
 */
#include "XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <mutex>

namespace kelvo::x11 {

namespace {

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

struct FreeX {
    void operator()(void* data) const { XFree(data); }
};
template <typename T>
using XData = std::unique_ptr<T, FreeX>;

}  // namespace

Connection openConnection() {
    // Xlib's default handler ends the process on any error; a window closing while we look at
    // it is an ordinary event here.
    static std::once_flag handlerSet;
    // The handler is global to the process, so one installation covers every later connection, on
    // whatever thread it is opened.
    std::call_once(handlerSet, [] { XSetErrorHandler(ignoreError); });
    return Connection(XOpenDisplay(nullptr));
}

// Events that `wanted` turns down are taken off the queue and lost to later waits on this display.
// Those already queued are still examined when the deadline has passed.
std::optional<XEvent> waitForEvent(Display* display, Clock::time_point deadline,
                                   const std::function<bool(const XEvent&)>& wanted) {
    XFlush(display);
    while (true) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (wanted(event)) {
                return event;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        // Sleeps until the socket has data or the time is up; an early wake-up only repeats the
        // loop with the time left.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

HelperWindow::HelperWindow(Display* display)
    : display_(display),
      window_(XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0)) {
    // Without this mask no PropertyNotify would reach the window, and an INCR transfer announces
    // its pieces that way.
    XSelectInput(display, window_, PropertyChangeMask);
}

HelperWindow::~HelperWindow() {
    XDestroyWindow(display_, window_);
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

std::string atomName(Display* display, Atom value) {
    const XData<char> name(XGetAtomName(display, value));
    return name ? std::string(name.get()) : std::string();
}

std::vector<Window> windowsProperty(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* raw = nullptr;
    // The length counts 32-bit items, so at most 65536 windows are read. A missing property
    // succeeds with type None, which the check below turns into an empty list.
    const int status = XGetWindowProperty(display, window, atom(display, name), 0, 65536, False,
                                          XA_WINDOW, &type, &format, &count, &after, &raw);
    const XData<unsigned char> data(raw);
    if (status != Success || type != XA_WINDOW || format != 32 || !data) {
        return {};
    }
    // Format 32 properties arrive as longs, whatever the size of long.
    const auto* values = reinterpret_cast<const unsigned long*>(data.get());
    return std::vector<Window>(values, values + count);
}

std::vector<std::string> windowClass(Display* display, Window window) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        return {};
    }
    const XData<char> name(hint.res_name);
    const XData<char> kind(hint.res_class);
    std::vector<std::string> parts;
    if (name) {
        parts.emplace_back(name.get());
    }
    if (kind) {
        parts.emplace_back(kind.get());
    }
    return parts;
}

// Climbs from `inner` through its parents, so a focused child counts as within its top-level
// window, and a window within itself. The root is never compared: passing it as `outer` gives
// false.
bool isWithin(Display* display, Window inner, Window outer) {
    const Window root = DefaultRootWindow(display);
    Window current = inner;
    while (current != None && current != root && current != PointerRoot) {
        if (current == outer) {
            return true;
        }
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, current, &rootReturn, &parent, &children, &count) == 0) {
            return false;
        }
        const XData<Window> owned(children);
        current = parent;
    }
    return false;
}

}  // namespace kelvo::x11
