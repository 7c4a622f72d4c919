/*
 * Checks hot keys from faked key strokes to the action they run, on an Xvfb display. A test
 * registers an action under an identifier, the keys are faked, and the waiting X events are handed
 * to the grabber, whose pressed signal leads to the action; counters show how often each ran. Some
 * tests emit that signal themselves, one of them with no display at all.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/FreeWith.h"
#include "platform/hotkey/HotKeyGrabber.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"
#include "triggers/HotKeys.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace kelvo {
namespace {

using test::fakeKeys;
using test::waitUntil;
using test::XSession;

// A grabber on a connection of the test's own, fed with that connection's events the way Qt
// feeds its native event filters.
class HotKeyOnXvfb : public ::testing::Test {
  protected:
    // The session comes first, because XOpenDisplay(nullptr) connects to whatever display the
    // environment names.
    void SetUp() override {
        if (const auto missing = XSession::missingTool({"Xvfb"})) {
            GTEST_SKIP() << *missing << " is not installed; the hot-key tests need it";
        }
        session = std::make_unique<XSession>();
        ASSERT_TRUE(session->ready()) << session->problem();
        display.reset(XOpenDisplay(nullptr));
        ASSERT_TRUE(display);
        // Has to come before any event is read: otherwise Xlib keeps events in its own queue and
        // xcb_poll_for_event never sees them.
        XSetEventQueueOwner(display.get(), XCBOwnsEventQueue);
        grabber = std::make_unique<HotKeyGrabber>(display.get());
    }

    // Sends the keys, then serves the grabber and the event loop until `done` or a moment passed.
    bool pressAndWait(const std::vector<std::string>& keys, const std::function<bool()>& done,
                      double seconds = 2) {
        if (!fakeKeys(keys)) {
            return false;
        }
        xcb_connection_t* connection = XGetXCBConnection(display.get());
        return waitUntil(
            [&] {
                // Drains every waiting event before asking done, so two presses already queued
                // both count. Each event is freed after its turn.
                while (const Owned<xcb_generic_event_t, std::free> event{
                    xcb_poll_for_event(connection)}) {
                    grabber->nativeEventFilter("xcb_generic_event_t", event.get(), nullptr);
                }
                return done();
            },
            seconds);
    }

    // Members are destroyed from the last up: the grabber goes before the display it points to,
    // and the connection closes before its server ends.
    std::unique_ptr<XSession> session;
    Owned<Display, XCloseDisplay> display;
    std::unique_ptr<HotKeyGrabber> grabber;
};

// "+" presses and "-" releases; both modifiers are down while c is struck.
const std::vector<std::string> ctrlAltCKeys = {"+Control_L", "+Alt_L", "+c",
                                               "-c",         "-Alt_L", "-Control_L"};

TEST_F(HotKeyOnXvfb, CtrlAltCRunsTheActionOncePerPressWhateverTheLocks) {
    int runs = 0;
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, [&] { ++runs; });
    struct Case {
        const char* locks;
        std::vector<std::string> toggle;
    };
    // X matches a grab against the exact modifier state, and a lock adds its own bit. Toggles last
    // from case to case, so the third runs with Num Lock and Caps Lock both on.
    const Case cases[] = {{"no lock", {}},
                          {"Num Lock", {"+Num_Lock", "-Num_Lock"}},
                          {"Caps Lock too", {"+Caps_Lock", "-Caps_Lock"}}};
    for (const auto& c : cases) {
        std::vector<std::string> keys = c.toggle;
        keys.insert(keys.end(), ctrlAltCKeys.begin(), ctrlAltCKeys.end());
        const int before = runs;
        EXPECT_TRUE(pressAndWait(keys, [&] { return runs > before; })) << c.locks;
        // Waiting stops at the first run, and the exact count then catches a double one: in the
        // third case before is 2 and runs must be 3.
        EXPECT_EQ(runs, before + 1) << c.locks;
    }
}

TEST_F(HotKeyOnXvfb, OtherCombinationsDoNothing) {
    int runs = 0;
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, [&] { ++runs; });
    // The last set contains Ctrl+Alt+C plus Shift, so a match that ignored extra modifiers would
    // show here.
    const std::vector<std::string> others[] = {
        {"+Control_L", "+c", "-c", "-Control_L"},
        {"+Alt_L", "+c", "-c", "-Alt_L"},
        {"+Control_L", "+Alt_L", "+Shift_L", "+c", "-c", "-Shift_L", "-Alt_L", "-Control_L"},
    };
    for (const auto& keys : others) {
        // The condition is never met, so each set gets its full 0.3 seconds in which a wrong run
        // could appear.
        pressAndWait(
            keys, [] { return false; }, 0.3);
    }
    EXPECT_EQ(runs, 0);
}

// Same key and same identifier twice: the second action replaces the first instead of running
// beside it.
TEST_F(HotKeyOnXvfb, TheLaterActionOfAnIdentifierWins) {
    int first = 0;
    int later = 0;
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 7, [&] { ++first; });
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 7, [&] { ++later; });
    EXPECT_TRUE(pressAndWait(ctrlAltCKeys, [&] { return later > 0; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(HotKeyOnXvfb, TwoIdentifiersRunTheirOwnActionOnce) {
    int c = 0;
    int v = 0;
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, [&] { ++c; });
    // Shares the modifiers with the first hot key, so only the letter and the identifier keep the
    // two apart.
    HotKeys::registerHotKey(*grabber, {XK_v, ControlMask | Mod1Mask}, 2, [&] { ++v; });
    EXPECT_TRUE(pressAndWait({"+Control_L", "+Alt_L", "+v", "-v", "-Alt_L", "-Control_L"},
                             [&] { return v > 0; }));
    EXPECT_TRUE(pressAndWait(ctrlAltCKeys, [&] { return c > 0; }));
    // Time for a second run of either action, should one press run it twice.
    waitUntil([] { return false; }, 0.2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(HotKeyOnXvfb, AnIdentifierWithoutActionDoesNothing) {
    int runs = 0;
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, [&] { ++runs; });
    // Emitted by hand, without a key press, to bring an identifier nobody registered.
    emit grabber->pressed(99);
    waitUntil([] { return false; }, 0.1);
    EXPECT_EQ(runs, 0);
}

// A null display makes grab return false, yet the action is still stored: the signal emitted by
// hand runs it once.
TEST(HotKeyWithoutDisplay, RegisteringGrabsNothingAndKeepsTheAction) {
    HotKeyGrabber grabber(nullptr);
    EXPECT_FALSE(grabber.grab(1, XK_c, 0));
    int runs = 0;
    HotKeys::registerHotKey(grabber, HotKeys::ctrlAltC(), 3, [&] { ++runs; });
    emit grabber.pressed(3);
    waitUntil([&] { return runs > 0; }, 1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kelvo
