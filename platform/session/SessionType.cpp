/*
 * Derives the session's kind from environment variables alone, with an unset variable read as an
 * empty one.
 */
#include "SessionType.h"

#include <cstdlib>

namespace kelvo {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

bool isWaylandSession(std::string_view sessionType, std::string_view waylandDisplay) {
    return sessionType == "wayland" || !waylandDisplay.empty();
}

SessionType SessionType::current() {
    const bool wayland =
        isWaylandSession(environment("XDG_SESSION_TYPE"), environment("WAYLAND_DISPLAY"));
    // SWAYSOCK counts only in a Wayland session, so sway can't be true while wayland is false.
    return {wayland, wayland && !environment("SWAYSOCK").empty()};
}

}  // namespace kelvo
