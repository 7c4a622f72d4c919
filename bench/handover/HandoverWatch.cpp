// Times a hand-over to the running tray application: runs the command it is given (a
// `kelvo-convert --open FILE`), watches the X server until the wheel's window (528 x 528, class
// kelvo-convert) is on screen, and prints the milliseconds from the start of the command; then
// presses Escape and waits until the wheel is gone again, so that the next hand-over starts
// from a closed wheel. Exit status 1 when no wheel came within the limit. With --close it only
// closes a wheel that is shown.
//   handover_watch COMMAND [ARGUMENT...]
//   handover_watch --close

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int wheelSide = 528;
constexpr auto shownWithin = std::chrono::seconds(20);
constexpr auto pollEvery = std::chrono::microseconds(500);

int ignoreError(Display*, XErrorEvent*) {
    return 0;  // a window may go between the listing and the look
}

bool isWheel(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.width != wheelSide ||
        attributes.height != wheelSide) {
        return false;
    }
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        return false;
    }
    const bool ours = hint.res_name && std::strcmp(hint.res_name, "kelvo-convert") == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return ours;
}

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// The wheel among the top-level windows and their children (a window manager's frames).
bool wheelShown(Display* display) {
    for (Window top : childrenOf(display, DefaultRootWindow(display))) {
        if (isWheel(display, top)) {
            return true;
        }
        for (Window child : childrenOf(display, top)) {
            if (isWheel(display, child)) {
                return true;
            }
        }
    }
    return false;
}

template <typename Condition>
bool waitFor(Condition condition) {
    const auto deadline = Clock::now() + shownWithin;
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollEvery);
    }
    return true;
}

// Escape, then the wheel gone.
bool closeWheel(Display* display) {
    const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
    return waitFor([&] { return !wheelShown(display); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: handover_watch COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "handover_watch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    Display* x = display.get();
    if (std::strcmp(argv[1], "--close") == 0) {
        return closeWheel(x) ? 0 : 1;
    }
    if (!waitFor([&] { return !wheelShown(x); })) {
        std::fprintf(stderr, "handover_watch: a wheel is already shown\n");
        return 1;
    }
    const auto started = Clock::now();
    pid_t client = 0;
    if (posix_spawnp(&client, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("handover_watch");
        return 2;
    }
    const bool shown = waitFor([&] { return wheelShown(x); });
    const auto elapsed = Clock::now() - started;
    int status = 0;
    waitpid(client, &status, 0);
    if (!shown) {
        std::printf("no wheel\n");
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    std::fflush(stdout);
    return closeWheel(x) ? 0 : 1;
}
