/*
 * Replays scripted key sequences into a DoubleTapDetector and checks at each step whether it
 * reports a double tap, then checks the tables that describe the tap keys. Every Sequence becomes
 * one parameterized test. Its steps pass through the changes table, which turns a kind into the
 * keysym and held flag for modifierChanged, while a key press goes to spoil instead. Times come
 * from instant, so no test waits. The sequences pin both limits: a hold of 0.35 s still counts,
 * and releases 0.45 s apart still pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "triggers/DoubleTapDetector.h"

#include <X11/keysym.h>

namespace kelvo {
namespace {

// One input of a sequence: a change of the watched key (Left Ctrl), of Shift or of Right Ctrl,
// or a key press.
struct Step {
    // A kind without a row in changes is fed as a key press, so a new modifier kind needs its row
    // there too.
    enum Kind { down, up, otherDown, otherUp, keyPress, rightCtrlDown, rightCtrlUp } kind;
    // Seconds on the sequence's own scale, which may be negative. For a keyPress it is not read,
    // since spoil takes no time; there the place in the list decides.
    double at;
    bool fires = false;
};

struct Sequence {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only, as GoogleTest demands.
    std::string name;
    // Steps after a failed tap show what the detector kept of it. After a hold of 0.36 s, the
    // release at 0.7 stays silent because the long hold left no tap to pair with, and the one at
    // 0.9 fires with that of 0.7.
    std::vector<Step> steps;
};

class DoubleTapSequence : public ::testing::TestWithParam<Sequence> {};

// Whole milliseconds, so that a difference of 0.35 s is exactly the double 0.35.
TapClock::time_point instant(double seconds) {
    // Starting at 1000 s keeps negative step times after the clock's epoch: -0.1 becomes 999.9 s.
    // Rounding, not truncating, keeps a product that lands just below a whole number from losing a
    // millisecond.
    return TapClock::time_point(std::chrono::seconds(1000)) +
           std::chrono::milliseconds(std::llround(seconds * 1000));
}

// The modifier change that each kind of step reports, as the input watcher would.
struct KindChange {
    Step::Kind kind;
    unsigned long keysym;
    bool held;
};

constexpr KindChange changes[] = {
    {Step::down, XK_Control_L, true},          {Step::up, XK_Control_L, false},
    {Step::otherDown, XK_Shift_L, true},       {Step::otherUp, XK_Shift_L, false},
    {Step::rightCtrlDown, XK_Control_R, true}, {Step::rightCtrlUp, XK_Control_R, false},
};

// Feeds each step to a Left Ctrl detector.
TEST_P(DoubleTapSequence, FiresExactlyWhereExpected) {
    // A fresh detector for each sequence, so no waiting tap carries over from another one.
    DoubleTapDetector detector(TapKey::leftCtrl);
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        bool fired = false;
        const auto change = std::find_if(std::begin(changes), std::end(changes),
                                         [&](const KindChange& c) { return c.kind == step.kind; });
        // A key press is the one kind of step without a modifier change.
        if (change == std::end(changes)) {
            detector.spoil();
        } else {
            fired = detector.modifierChanged(change->keysym, change->held, instant(step.at));
        }
        // Checked on every step, so a trigger that comes on a press, or one step early, fails as
        // much as a missing one.
        EXPECT_EQ(fired, step.fires) << "step " << i;
    }
}

using S = Step;
// The gap runs from release to release: releases at 0.1 and 0.55 pair, those at 0.0 and 0.5 do
// not, although the second press came after only 0.2 s. A tap that comes too late starts a new
// pair, so releases at 0.1, 0.6 and 0.8 fire at 0.8. Firing uses up both taps: of releases at
// 0.15, 0.25 and 0.35 the middle one stays silent. Shift inside the second press also drops the
// first tap, or the release at 0.5 would pair with the one at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DoubleTapSequence,
    ::testing::Values(
        Sequence{"TwoQuickTaps",
                 {{S::down, 0.0}, {S::up, 0.1}, {S::down, 0.3}, {S::up, 0.4, true}}},
        Sequence{"HoldOfExactlyMaxHoldCounts",
                 {{S::down, 0.0}, {S::up, 0.35}, {S::down, 0.4}, {S::up, 0.75, true}}},
        Sequence{"HoldTooLongIsNoTapAndDropsTheWaitingOne",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::down, 0.2},
                  {S::up, 0.56},
                  {S::down, 0.6},
                  {S::up, 0.7},
                  {S::down, 0.8},
                  {S::up, 0.9, true}}},
        Sequence{"GapIsReleaseToRelease",
                 {{S::down, -0.1},
                  {S::up, 0.0},
                  {S::down, 0.2},
                  {S::up, 0.5},
                  {S::down, 0.6},
                  {S::up, 0.7, true}}},
        Sequence{"GapOfExactlyMaxGapCounts",
                 {{S::down, 0.0}, {S::up, 0.1}, {S::down, 0.4}, {S::up, 0.55, true}}},
        Sequence{"ThreeTapsFireOnceFourFireTwice",
                 {{S::down, 0.0},
                  {S::up, 0.05},
                  {S::down, 0.1},
                  {S::up, 0.15, true},
                  {S::down, 0.2},
                  {S::up, 0.25},
                  {S::down, 0.3},
                  {S::up, 0.35, true}}},
        Sequence{"CtrlCIsNoTap",
                 {{S::down, 0.0},
                  {S::keyPress, 0.05},
                  {S::up, 0.1},
                  {S::down, 0.2},
                  {S::up, 0.3},
                  {S::down, 0.4},
                  {S::up, 0.5, true}}},
        Sequence{"KeyPressBetweenTapsCancels",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::keyPress, 0.15},
                  {S::down, 0.2},
                  {S::up, 0.3},
                  {S::down, 0.4},
                  {S::up, 0.5, true}}},
        Sequence{"ShiftBetweenTapsCancels",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::otherDown, 0.12},
                  {S::otherUp, 0.15},
                  {S::down, 0.2},
                  {S::up, 0.3},
                  {S::down, 0.4},
                  {S::up, 0.5, true}}},
        Sequence{"ShiftDuringThePressSpoilsIt",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::down, 0.2},
                  {S::otherDown, 0.22},
                  {S::otherUp, 0.24},
                  {S::up, 0.3},
                  {S::down, 0.4},
                  {S::up, 0.5}}},
        Sequence{"RightCtrlIsAnotherModifierForLeftCtrl",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::rightCtrlDown, 0.15},
                  {S::rightCtrlUp, 0.18},
                  {S::down, 0.2},
                  {S::up, 0.3}}},
        Sequence{"ReleaseWithoutPressIsNoTap",
                 {{S::up, 0.0}, {S::down, 0.1}, {S::up, 0.2}, {S::down, 0.3}, {S::up, 0.4, true}}},
        Sequence{"SlowSecondTapWaitsForItsOwnPartner",
                 {{S::down, 0.0},
                  {S::up, 0.1},
                  {S::down, 0.5},
                  {S::up, 0.6},
                  {S::down, 0.7},
                  {S::up, 0.8, true}}}),
    [](const auto& info) { return info.param.name; });

// The match is by exact text: another case or a leading space gives no key, just as "off" and
// unknown words do.
TEST(TapKey, OnlyExactRawValuesMakeAKey) {
    struct Case {
        const char* raw;
        std::optional<TapKey> key;
    };
    const Case cases[] = {
        {"rcmd", TapKey::rightCtrl}, {"lcmd", TapKey::leftCtrl}, {"ropt", TapKey::rightAlt},
        {"off", std::nullopt},       {"", std::nullopt},         {"LCMD", std::nullopt},
        {" lcmd", std::nullopt},     {"junk", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes make a leading space visible in the failure message.
        EXPECT_EQ(tapKeyFrom(c.raw), c.key) << '"' << c.raw << '"';
    }
}

TEST(TapKey, RawValuesKeysymsAndLabelsInMenuOrder) {
    struct Expected {
        const char* raw;
        unsigned long keysym;
        const char* label;
    };
    const Expected expected[] = {{"rcmd", XK_Control_R, "Right Ctrl"},
                                 {"lcmd", XK_Control_L, "Left Ctrl"},
                                 {"ropt", XK_Alt_R, "Right Alt"}};
    // Must stop the test on a mismatch, because the loop uses the index of allTapKeys to read
    // expected.
    ASSERT_EQ(allTapKeys.size(), std::size(expected));
    for (std::size_t i = 0; i < allTapKeys.size(); ++i) {
        EXPECT_EQ(rawValueOf(allTapKeys[i]), expected[i].raw);
        EXPECT_EQ(keysymOf(allTapKeys[i]), expected[i].keysym);
        EXPECT_STREQ(labelOf(allTapKeys[i]), expected[i].label);
    }
}

}  // namespace
}  // namespace kelvo
