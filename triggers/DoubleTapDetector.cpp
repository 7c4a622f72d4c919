#include "DoubleTapDetector.h"

namespace kelvo {

namespace {

double secondsBetween(TapClock::time_point from, TapClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

bool DoubleTapDetector::flagsChanged(std::int64_t keyCode, std::uint64_t flagsRaw,
                                     TapClock::time_point now) {
    if (keyCode != keyCodeOf(key)) {
        spoil();
        return false;
    }
    if ((flagsRaw & deviceFlagOf(key)) != 0) {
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
