/*
 * Drives a KeyWatcher with signals from a fake input source and counts its double-tap callbacks.
 * The fixture replaces the watcher's clock with a time that only tap moves on, so the detector
 * sees exact intervals without waiting. Events reach the detector only between start and stop.
 */
#include <gtest/gtest.h>

#include "tests/support/FakeInputEvents.h"
#include "triggers/KeyWatcher.h"

#include <X11/keysym.h>

namespace kelvo {
namespace {

using FakeInput = test::FakeInputEvents;

// The X keycode of a key that is no modifier (A on a PC keyboard).
constexpr int otherKey = 38;

struct Watched : ::testing::Test {
    FakeInput input;
    // Holds on to input from construction, so input has to be declared before it.
    KeyWatcher watcher{input};
    int triggers = 0;
    TapClock::time_point now{std::chrono::seconds(100)};

    void SetUp() override {
        // Reads the fixture's time at each call, so what tap adds to now is seen at the next
        // event.
        watcher.clock = [this] { return now; };
        watcher.onDoubleTap = [this] { ++triggers; };
        watcher.detector = DoubleTapDetector(TapKey::leftCtrl);
    }
    // Held for 50 ms and followed by 50 ms of rest, so two calls in a row release 100 ms apart,
    // well inside the detector's limits.
    void tap() {
        emit input.modifierChanged(XK_Control_L, true);
        now += std::chrono::milliseconds(50);
        emit input.modifierChanged(XK_Control_L, false);
        now += std::chrono::milliseconds(50);
    }
};

TEST_F(Watched, StartWithoutXInputFailsAndSeesNothing) {
    input.available = false;
    EXPECT_FALSE(watcher.start());
    EXPECT_FALSE(watcher.watching());
    tap();
    tap();
    EXPECT_EQ(triggers, 0);
}

TEST_F(Watched, StartTwiceWatchesOnceAndRestartsAfterStop) {
    ASSERT_TRUE(watcher.start());
    EXPECT_TRUE(watcher.start());
    // The second start reports success without listening again.
    EXPECT_EQ(input.listens, 1);
    watcher.stop();
    watcher.stop();
    EXPECT_FALSE(watcher.watching());
    ASSERT_TRUE(watcher.start());
    tap();
    tap();
    EXPECT_EQ(triggers, 1) << "events are delivered once, not once per start";
}

TEST_F(Watched, StoppedWatcherSeesNothing) {
    ASSERT_TRUE(watcher.start());
    watcher.stop();
    tap();
    tap();
    EXPECT_EQ(triggers, 0);
}

TEST_F(Watched, TheDetectorKeepsItsStateAcrossStopAndStart) {
    ASSERT_TRUE(watcher.start());
    tap();
    watcher.stop();
    ASSERT_TRUE(watcher.start());
    // The fake time stood still while the watcher was stopped, so this release comes 100 ms after
    // the first and completes the pair.
    tap();
    EXPECT_EQ(triggers, 1);
}

TEST_F(Watched, ADoubleTapCallsBackOnlyWithADetectorOfThatKeyAndACallback) {
    struct Case {
        const char* what;
        std::optional<TapKey> key;
        bool callback;
        int triggers;
    };
    const Case cases[] = {{"Left Ctrl watched", TapKey::leftCtrl, true, 1},
                          {"Right Ctrl watched", TapKey::rightCtrl, true, 0},
                          {"no key chosen", std::nullopt, true, 0},
                          {"no callback", TapKey::leftCtrl, false, 0}};
    for (const auto& c : cases) {
        // The fixture's own watcher is not started in this test, so only this one hears the taps.
        // It ends with each round, before the next case listens on the same input.
        KeyWatcher own(input);
        own.clock = [this] { return now; };
        int fired = 0;
        if (c.callback) {
            own.onDoubleTap = [&] { ++fired; };
        }
        // Without a key the detector stays as the watcher was constructed, which must not fire.
        if (c.key) {
            own.detector = DoubleTapDetector(*c.key);
        }
        ASSERT_TRUE(own.start());
        tap();
        tap();
        EXPECT_EQ(fired, c.triggers) << c.what;
    }
}

TEST_F(Watched, PressesBetweenTapsCancel) {
    struct Case {
        const char* what;
        std::function<void(FakeInput&)> press;
        bool cancels;
    };
    const Case cases[] = {
        {"key press", [](FakeInput& in) { emit in.keyPressed(otherKey); }, true},
        {"left button", [](FakeInput& in) { emit in.mouseButtonPressed(1); }, true},
        {"right button", [](FakeInput& in) { emit in.mouseButtonPressed(3); }, true},
        {"middle button", [](FakeInput& in) { emit in.mouseButtonPressed(2); }, false},
        {"another modifier",
         [](FakeInput& in) {
             // Shift is released again before the second tap, so it is the change itself that
             // cancels, not a modifier still held.
             emit in.modifierChanged(XK_Shift_L, true);
             emit in.modifierChanged(XK_Shift_L, false);
         },
         true},
    };
    ASSERT_TRUE(watcher.start());
    for (const auto& c : cases) {
        // All cases share one watcher and one counter. After a cancelled case the second tap still
        // waits for a partner, and the next case's first tap would fire with it 100 ms later; the
        // key press at the end of the round drops it.
        triggers = 0;
        tap();
        c.press(input);
        tap();
        EXPECT_EQ(triggers, c.cancels ? 0 : 1) << c.what;
        // Leave the detector idle for the next case.
        emit input.keyPressed(otherKey);
    }
}

}  // namespace
}  // namespace kelvo
