#include <gtest/gtest.h>

#include "platform/session/SessionType.h"

namespace kelvo {
namespace {

TEST(SessionType, WaylandWhenTheSessionTypeOrTheCompositorSaysSo) {
    struct Case {
        const char* sessionType;
        const char* waylandDisplay;
        bool wayland;
    };
    const Case cases[] = {
        {"wayland", "wayland-0", true},
        {"wayland", "", true},
        // A compositor started from a console or by a test sets only its socket.
        {"tty", "wayland-1", true},
        {"", "wayland-1", true},
        {"x11", "", false},
        {"", "", false},
        {"Wayland", "", false},  // the value is lower case by the login manager's own rule
        {"tty", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWaylandSession(c.sessionType, c.waylandDisplay), c.wayland)
            << '"' << c.sessionType << "\", \"" << c.waylandDisplay << '"';
    }
}

}  // namespace
}  // namespace kelvo
