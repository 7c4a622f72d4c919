#pragma once

namespace kelvo::test {

/// Maps a small window of its own on DISPLAY until the window manager has put it on screen, or
/// `seconds` (stretched by the time scale) pass; returns whether it did. A window manager names
/// itself on the root window before it has finished starting, and openbox loses a map request
/// made meanwhile: a test's first window would then never show.
bool windowManagerMapsWindows(double seconds);

}  // namespace kelvo::test
