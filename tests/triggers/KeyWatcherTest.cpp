#include <gtest/gtest.h>

#include "tests/support/FakeInputEvents.h"
#include "triggers/KeyWatcher.h"

namespace kelvo {
namespace {

using FakeInput = test::FakeInputEvents;

constexpr std::int64_t leftCtrl = 55;
constexpr std::uint64_t leftCtrlFlag = 0x08;

struct Watched : ::testing::Test {
    FakeInput input;
    KeyWatcher watcher{input};
    int triggers = 0;
    int seconds = 0;
    TapClock::time_point now{std::chrono::seconds(100)};

    void SetUp() override {
        watcher.clock = [this] { return now; };
        watcher.onTrigger = [this] { ++triggers; };
        watcher.onSecond = [this] { ++seconds; };
    }
    void tap() {
        emit input.modifierChanged(leftCtrl, leftCtrlFlag);
        now += std::chrono::milliseconds(50);
        emit input.modifierChanged(leftCtrl, 0);
        now += std::chrono::milliseconds(50);
    }
};

TEST_F(Watched, StartWithoutXInputFailsButPointsTheDetector) {
    input.available = false;
    EXPECT_FALSE(watcher.start(LookKey::leftCommand));
    EXPECT_EQ(watcher.detector.key, LookKey::leftCommand);
    EXPECT_FALSE(watcher.watching());
    tap();
    tap();
    EXPECT_EQ(triggers, 0);
}

TEST_F(Watched, StartTwiceWatchesOnceAndRestartsAfterStop) {
    ASSERT_TRUE(watcher.start(LookKey::leftCommand));
    EXPECT_TRUE(watcher.start(LookKey::rightCommand));
    EXPECT_EQ(input.listens, 1);
    EXPECT_EQ(watcher.detector.key, LookKey::rightCommand);
    watcher.stop();
    watcher.stop();
    EXPECT_FALSE(watcher.watching());
    ASSERT_TRUE(watcher.start(LookKey::leftCommand));
    tap();
    tap();
    EXPECT_EQ(triggers, 1) << "events are delivered once, not once per start";
}

TEST_F(Watched, StoppedWatcherSeesNothing) {
    ASSERT_TRUE(watcher.start(LookKey::leftCommand));
    watcher.stop();
    tap();
    tap();
    EXPECT_EQ(triggers, 0);
}

TEST_F(Watched, CallbacksFollowFirstEnabledAndTheSecondDetector) {
    struct Case {
        bool firstEnabled;
        bool second;
        int triggers;
        int seconds;
    };
    const Case cases[] = {
        {true, false, 1, 0}, {false, false, 0, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
    for (const auto& c : cases) {
        KeyWatcher own(input);
        own.clock = [this] { return now; };
        int fired = 0;
        int firedSecond = 0;
        own.onTrigger = [&] { ++fired; };
        own.onSecond = [&] { ++firedSecond; };
        own.firstEnabled = c.firstEnabled;
        if (c.second) {
            own.secondDetector = DoubleTapDetector(LookKey::leftCommand);
        }
        ASSERT_TRUE(own.start(LookKey::leftCommand));
        tap();
        tap();
        EXPECT_EQ(fired, c.triggers) << c.firstEnabled << c.second;
        EXPECT_EQ(firedSecond, c.seconds) << c.firstEnabled << c.second;
    }
}

TEST_F(Watched, PressesBetweenTapsCancelInBothDetectors) {
    struct Case {
        const char* what;
        std::function<void(FakeInput&)> press;
        bool cancels;
    };
    const Case cases[] = {
        {"key press", [](FakeInput& in) { emit in.keyPressed(54); }, true},
        {"left button", [](FakeInput& in) { emit in.mouseButtonPressed(1); }, true},
        {"right button", [](FakeInput& in) { emit in.mouseButtonPressed(3); }, true},
        {"middle button", [](FakeInput& in) { emit in.mouseButtonPressed(2); }, false},
        {"key release", [](FakeInput& in) { emit in.keyReleased(54); }, false},
    };
    watcher.secondDetector = DoubleTapDetector(LookKey::leftCommand);
    ASSERT_TRUE(watcher.start(LookKey::leftCommand));
    for (const auto& c : cases) {
        triggers = 0;
        seconds = 0;
        tap();
        c.press(input);
        tap();
        EXPECT_EQ(triggers, c.cancels ? 0 : 1) << c.what;
        EXPECT_EQ(seconds, c.cancels ? 0 : 1) << c.what;
        // Leave both detectors idle for the next case.
        watcher.handleOtherPress();
    }
}

}  // namespace
}  // namespace kelvo
