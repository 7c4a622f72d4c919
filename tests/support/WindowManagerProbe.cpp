/*
 * Opens its own X connection, creates a small window and asks for it to be mapped until the server
 * reports that it was. An outer loop repeats the request and an inner one collects events, both
 * bound by one deadline.
 */
#include "WindowManagerProbe.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "TimeScale.h"
#include "engine/core/FreeWith.h"

#include <X11/Xlib.h>

namespace kelvo::test {

bool windowManagerMapsWindows(double seconds) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    // The probe window goes with the connection.
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    Display* x = display.get();
    const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 16, 16, 0, 0, 0);
    // Selected before the first map request, or the MapNotify could be missed.
    XSelectInput(x, probe, StructureNotifyMask);
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(scaledSeconds(seconds) * 1000));
    bool mapped = false;
    while (!mapped && Clock::now() < deadline) {
        // While the window is unmapped, every request reaches the window manager anew.
        XMapWindow(x, probe);
        XFlush(x);
        // Each request gets up to 500 ms to take effect, less when the deadline is nearer.
        const auto retry = std::min(deadline, Clock::now() + 500ms);
        while (!mapped && Clock::now() < retry) {
            while (!mapped && XPending(x) > 0) {
                XEvent event;
                XNextEvent(x, &event);
                // Other structure events, such as a move or a reparenting, are read and dropped.
                mapped = event.type == MapNotify;
            }
            if (!mapped) {
                std::this_thread::sleep_for(20ms);
            }
        }
    }
    return mapped;
}

}  // namespace kelvo::test
