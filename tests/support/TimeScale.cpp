/*
 * Reads the time factor from the environment once and multiplies the tests' waits by it.
 */
#include "TimeScale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelvo::test {

namespace {

double readScale() {
    const char* text = std::getenv("KELVO_TEST_TIME_SCALE");
    if (text == nullptr || *text == '\0') {
        return 1;
    }
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // `*end` must be the terminator, so "2x" is refused although strtod reads 2 from it.
    if (end == text || *end != '\0' || !std::isfinite(value) || value <= 0) {
        // A typo must not shorten every wait to nothing, nor pass unnoticed.
        std::fprintf(stderr, "KELVO_TEST_TIME_SCALE=%s is not a positive number; using 1\n", text);
        return 1;
    }
    return value;
}

}  // namespace

double timeScale() {
    // Set on the first call; later changes to the environment have no effect.
    static const double scale = readScale();
    return scale;
}

double scaledSeconds(double seconds) {
    return seconds * timeScale();
}

int scaledMilliseconds(int milliseconds) {
    // Rounds to the nearest: 10 ms at a scale of 1.25 is 12.5 and becomes 13.
    return static_cast<int>(std::lround(milliseconds * timeScale()));
}

}  // namespace kelvo::test
