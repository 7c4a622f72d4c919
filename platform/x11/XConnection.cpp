#include "XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <mutex>
#include <set>

namespace kelvo::x11 {

namespace {

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Each connection is used by one thread only, so the flag of a broken one is that thread's.
thread_local bool connectionBroken = false;

/// Called where Xlib would end the process when the server goes away; the connection is
/// given up instead.
void markBroken(Display*, void*) {
    connectionBroken = true;
}

// The I/O error handler is one for the whole process, and Qt has its own for its display,
// which ends the process. Ours only tells our own connections apart and leaves Qt's to Qt.
std::recursive_mutex ownDisplaysLock;
std::set<Display*> ownDisplays;
XIOErrorHandler previousIOHandler = nullptr;

int onBrokenConnection(Display* display) {
    {
        const std::lock_guard lock(ownDisplaysLock);
        if (ownDisplays.contains(display)) {
            return 0;
        }
    }
    return previousIOHandler ? previousIOHandler(display) : 0;
}

template <typename T>
using XData = Owned<T, XFree>;

}  // namespace

Connection openConnection() {
    // Xlib's default handler ends the process on any error; a window closing while we look at
    // it is an ordinary event here.
    static std::once_flag handlerSet;
    std::call_once(handlerSet, [] {
        XSetErrorHandler(ignoreError);
        previousIOHandler = XSetIOErrorHandler(onBrokenConnection);
    });
    connectionBroken = false;
    Connection connection(XOpenDisplay(nullptr));
    if (connection) {
        const std::lock_guard lock(ownDisplaysLock);
        ownDisplays.insert(connection.get());
        XSetIOErrorExitHandler(connection.get(), markBroken, nullptr);
    }
    return connection;
}

bool connectionLost() {
    return connectionBroken;
}

void closeDisplay(Display* display) {
    // Closing a broken connection raises its I/O error once more: it must still count as ours.
    const std::lock_guard lock(ownDisplaysLock);
    XCloseDisplay(display);
    ownDisplays.erase(display);
}

std::optional<XEvent> waitForEvent(Display* display, Clock::time_point deadline,
                                   const std::function<bool(const XEvent&)>& wanted) {
    XFlush(display);
    while (!connectionBroken) {
        while (!connectionBroken && XPending(display) > 0) {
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
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, static_cast<int>(left.count())) > 0 &&
            (connection.revents & (POLLHUP | POLLERR)) != 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

HelperWindow::HelperWindow(Display* display)
    : display_(display),
      window_(XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0)) {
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

namespace {

/// A property of 32-bit items of this type, as a list.
std::vector<unsigned long> longsProperty(Display* display, Window window, const char* name,
                                         Atom wantedType) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(display, window, atom(display, name), 0, 65536, False,
                                          wantedType, &type, &format, &count, &after, &raw);
    const XData<unsigned char> data(raw);
    if (status != Success || type != wantedType || format != 32 || !data) {
        return {};
    }
    // Format 32 properties arrive as longs, whatever the size of long.
    const auto* values = reinterpret_cast<const unsigned long*>(data.get());
    return std::vector<unsigned long>(values, values + count);
}

}  // namespace

std::vector<Window> windowsProperty(Display* display, Window window, const char* name) {
    const std::vector<unsigned long> values = longsProperty(display, window, name, XA_WINDOW);
    return std::vector<Window>(values.begin(), values.end());
}

std::vector<unsigned long> cardinalsProperty(Display* display, Window window, const char* name) {
    return longsProperty(display, window, name, XA_CARDINAL);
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
