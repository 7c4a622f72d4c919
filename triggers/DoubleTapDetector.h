#pragma once

#include <chrono>
#include <optional>

#include "TapKey.h"

namespace kelvo {

/// The clock of the double-tap logic; callers pass its readings in, so tests choose the time.
using TapClock = std::chrono::steady_clock;

/// The double-tap state of one watched key: two quick clean taps, nothing pressed in between.
struct DoubleTapDetector {
    static constexpr double standardMaxHold = 0.35;
    static constexpr double standardMaxGap = 0.45;

    TapKey key;
    /// Longest press, in seconds, that still counts as a tap.
    double maxHold = standardMaxHold;
    /// Longest time, in seconds, from the release ending the first tap to the one ending the
    /// second.
    double maxGap = standardMaxGap;
    std::optional<TapClock::time_point> downAt;
    bool dirty = false;
    std::optional<TapClock::time_point> lastTapEnd;

    explicit DoubleTapDetector(TapKey watched) : key(watched) {}

    /// A modifier key went down or up: `keysym` names it as the input watcher reports it, `held`
    /// says whether it is down after the change. Returns true exactly when this change completes
    /// a double tap.
    bool modifierChanged(unsigned long keysym, bool held, TapClock::time_point now);

    /// Another key or a mouse button went down: spoils the current press and any waiting tap.
    void spoil();
};

}  // namespace kelvo
