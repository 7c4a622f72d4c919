#pragma once

#include <functional>

namespace kelvo::test {

/// Serves the Qt event loop until `done` holds or `seconds` (stretched by the time scale)
/// pass; returns `done()`. The limit is only an upper bound: a fast machine returns at once.
bool waitUntil(const std::function<bool()>& done, double seconds);

/// Serves the Qt event loop for `milliseconds` (stretched by the time scale), for things that
/// give no sign when they are done (a window manager moving the focus, a queued call).
void serveEvents(int milliseconds);

}  // namespace kelvo::test
