#pragma once

#include <string_view>

namespace kelvo {

/// What the desktop session lets an X11 client see of the user's input.
struct SessionType {
    /// A Wayland session: this program runs under XWayland, which passes it no keys and no
    /// pointer motion while a Wayland window has the focus or the pointer.
    bool wayland = false;
    /// A sway session (SWAYSOCK names its IPC socket): sway centres every floating X11 window
    /// whatever position it asks for, and resends the pointer's position only when asked.
    bool sway = false;

    /// The session as the environment describes it (XDG_SESSION_TYPE, WAYLAND_DISPLAY,
    /// SWAYSOCK).
    static SessionType current();
};

/// True when these environment values name a Wayland session: XDG_SESSION_TYPE is "wayland",
/// or WAYLAND_DISPLAY is set (a compositor started without a login manager sets only that).
bool isWaylandSession(std::string_view sessionType, std::string_view waylandDisplay);

}  // namespace kelvo
