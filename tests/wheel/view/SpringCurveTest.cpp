/*
 * Samples the spring's value over time to check its peak, its end value and its settling time,
 * with and without overshoot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "wheel/view/SpringCurve.h"

namespace kelvo {
namespace {

TEST(SpringCurve, StartsAtRestOvershootsALittleAndSettles) {
    const SpringCurve spring;  // response 0.28 s, damping 0.78
    EXPECT_DOUBLE_EQ(spring.valueAt(0), 0);
    double highest = 0;
    // Steps of 1 ms can miss the exact peak, but by far less than the tolerance below.
    for (double t = 0; t <= spring.settleTime(); t += 0.001) {
        highest = std::max(highest, spring.valueAt(t));
    }
    // A damping fraction of 0.78 overshoots by about 2%.
    EXPECT_NEAR(highest, 1.02, 0.005);
    EXPECT_NEAR(spring.valueAt(spring.settleTime()), 1, 0.001);
    EXPECT_NEAR(spring.settleTime(), 0.395, 0.005);
}

TEST(SpringCurve, CriticalDampingNeverOvershoots) {
    const SpringCurve spring{0.28, 1.0};
    for (double t = 0; t <= 1; t += 0.01) {
        EXPECT_LE(spring.valueAt(t), 1.0) << t;
    }
    // A curve stuck at 0 would pass the loop too, so arrival is checked separately.
    EXPECT_NEAR(spring.valueAt(1), 1, 0.001);
}

}  // namespace
}  // namespace kelvo
