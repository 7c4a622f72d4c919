#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FreeWith.h"

namespace kelvo::x11 {

/// Closes a connection that openConnection made.
void closeDisplay(Display* display);
/// A connection of our own to the X display, closed with its owner.
using Connection = Owned<Display, closeDisplay>;

/// A connection to $DISPLAY, or none. X errors on it (a window that vanished) are not fatal.
Connection openConnection();

/// True when the X server went away from this thread's latest connection of ours.
bool connectionLost();

using Clock = std::chrono::steady_clock;

/// The next event that `wanted` accepts, waiting until `deadline`; other events are dropped.
std::optional<XEvent> waitForEvent(Display* display, Clock::time_point deadline,
                                   const std::function<bool(const XEvent&)>& wanted);

/// A hidden 1 x 1 window of our own, to receive selection data; destroyed with its owner.
class HelperWindow {
  public:
    explicit HelperWindow(Display* display);
    ~HelperWindow();
    HelperWindow(const HelperWindow&) = delete;
    HelperWindow& operator=(const HelperWindow&) = delete;
    Window id() const { return window_; }

  private:
    Display* display_;
    Window window_;
};

Atom atom(Display* display, const char* name);
std::string atomName(Display* display, Atom value);

/// A window-typed property of `window` (for example _NET_ACTIVE_WINDOW), as a list.
std::vector<Window> windowsProperty(Display* display, Window window, const char* name);

/// A number-typed property of `window` (for example _NET_WM_PID), as a list.
std::vector<unsigned long> cardinalsProperty(Display* display, Window window, const char* name);

/// Both parts of the window's WM_CLASS, empty when it has none.
std::vector<std::string> windowClass(Display* display, Window window);

/// True when `inner` is `outer` or lies inside it.
bool isWithin(Display* display, Window inner, Window outer);

}  // namespace kelvo::x11
