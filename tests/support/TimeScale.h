#pragma once

#include <chrono>

namespace kelvo::test {

/// How much longer than on an idle machine the tests wait: KELVO_TEST_TIME_SCALE from the
/// environment (a positive number, 1 when unset). Every wait and time limit of the tests is
/// multiplied by it, so that a loaded machine or a sanitizer build gets the time it needs.
double timeScale();

/// `seconds` stretched by the time scale.
double scaledSeconds(double seconds);

/// `milliseconds` stretched by the time scale, as whole milliseconds.
int scaledMilliseconds(int milliseconds);

/// A duration stretched by the time scale.
inline std::chrono::milliseconds scaled(std::chrono::milliseconds duration) {
    return std::chrono::milliseconds(scaledMilliseconds(static_cast<int>(duration.count())));
}

}  // namespace kelvo::test
