#include "DoubleTapDetector.h"

namespace kelvo {

namespace {

double secondsBetween(TapClock::time_point from, TapClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

bool DoubleTapDetector::modifierChanged(unsigned long keysym, bool held, TapClock::time_point now) {
    // Another modifier changed: the same as a key press between or during the taps.
    if (keysym != keysymOf(key)) {
        spoil();
        return false;
    }
    if (held) {
        downAt = now;
        dirty = false;
        return false;
    }
    // Written as "not <=" so that a hold that is not a number is no tap either.
    if (!downAt || dirty || !(secondsBetween(*downAt, now) <= maxHold)) {
        lastTapEnd.reset();
        downAt.reset();
        return false;
    }
    if (lastTapEnd && secondsBetween(*lastTapEnd, now) <= maxGap) {
        lastTapEnd.reset();
        downAt.reset();
        return true;
    }
    lastTapEnd = now;
    downAt.reset();
    return false;
}

void DoubleTapDetector::spoil() {
    dirty = true;
    lastTapEnd.reset();
}

}  // namespace kelvo
