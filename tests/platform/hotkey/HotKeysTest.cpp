#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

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

const std::vector<std::string> ctrlAltCKeys = {"+Control_L", "+Alt_L", "+c",
                                               "-c",         "-Alt_L", "-Control_L"};
const std::vector<std::string> ctrlAltVKeys = {"+Control_L", "+Alt_L", "+v",
                                               "-v",         "-Alt_L", "-Control_L"};
constexpr HotKeys::KeyCombination ctrlAltV{XK_v, ControlMask | Mod1Mask};

// How often an action ran. The registry keeps every action after its test, and a run it queued
// may come in a later test: each action owns a share of its count.
using Count = std::shared_ptr<int>;
Count newCount() {
    return std::make_shared<int>(0);
}
std::function<void()> counting(const Count& count) {
    return [count] { ++*count; };
}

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

    // Sends the keys, then serves the grabber and the event loop until `done` or the limit.
    bool pressAndWait(const std::vector<std::string>& keys, const std::function<bool()>& done,
                      double seconds = 10) {
        if (!fakeKeys(keys)) {
            return false;
        }
        xcb_connection_t* connection = XGetXCBConnection(display.get());
        return waitUntil(
            [&] {
                while (const Owned<xcb_generic_event_t, std::free> event{
                    xcb_poll_for_event(connection)}) {
                    grabber->nativeEventFilter("xcb_generic_event_t", event.get(), nullptr);
                }
                return done();
            },
            seconds);
    }

    // Ctrl+Alt+V under an identifier of its own marks the end of the keys sent before it.
    void useMark() { HotKeys::registerHotKey(*grabber, ctrlAltV, markId, counting(marks)); }

    // Sends the keys and then the mark, and serves until the mark has run. X delivers keys in
    // order and the actions run in the order of their presses: whatever the keys ran has run.
    bool pressThenMark(std::vector<std::string> keys) {
        keys.insert(keys.end(), ctrlAltVKeys.begin(), ctrlAltVKeys.end());
        const int marked = *marks;
        return pressAndWait(keys, [&] { return *marks > marked; });
    }

    static constexpr std::uint32_t markId = 9;
    const Count marks = newCount();
    std::unique_ptr<XSession> session;
    Owned<Display, XCloseDisplay> display;
    std::unique_ptr<HotKeyGrabber> grabber;
};

TEST_F(HotKeyOnXvfb, CtrlAltCRunsTheActionOncePerPressWhateverTheLocks) {
    const Count runs = newCount();
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, counting(runs));
    useMark();  // after each press: a second run of that press would come before it
    struct Case {
        const char* locks;
        std::vector<std::string> toggle;
    };
    const Case cases[] = {{"no lock", {}},
                          {"Num Lock", {"+Num_Lock", "-Num_Lock"}},
                          {"Caps Lock too", {"+Caps_Lock", "-Caps_Lock"}}};
    for (const auto& c : cases) {
        std::vector<std::string> keys = c.toggle;
        keys.insert(keys.end(), ctrlAltCKeys.begin(), ctrlAltCKeys.end());
        const int before = *runs;
        EXPECT_TRUE(pressThenMark(keys)) << c.locks;
        EXPECT_EQ(*runs, before + 1) << c.locks;
    }
}

TEST_F(HotKeyOnXvfb, OtherCombinationsDoNothing) {
    const Count runs = newCount();
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, counting(runs));
    useMark();  // after each combination: what it ran has run by then
    const std::vector<std::string> others[] = {
        {"+Control_L", "+c", "-c", "-Control_L"},
        {"+Alt_L", "+c", "-c", "-Alt_L"},
        {"+Control_L", "+Alt_L", "+Shift_L", "+c", "-c", "-Shift_L", "-Alt_L", "-Control_L"},
    };
    for (const auto& keys : others) {
        EXPECT_TRUE(pressThenMark(keys));
    }
    EXPECT_EQ(*runs, 0);
}

TEST_F(HotKeyOnXvfb, TheLaterActionOfAnIdentifierWins) {
    const Count first = newCount();
    const Count later = newCount();
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 7, counting(first));
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 7, counting(later));
    EXPECT_TRUE(pressAndWait(ctrlAltCKeys, [&] { return *later > 0; }));
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*later, 1);
}

TEST_F(HotKeyOnXvfb, TwoIdentifiersRunTheirOwnActionOnce) {
    const Count c = newCount();
    const Count v = newCount();
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, counting(c));
    HotKeys::registerHotKey(*grabber, ctrlAltV, 2, counting(v));
    EXPECT_TRUE(pressAndWait(ctrlAltVKeys, [&] { return *v > 0; }));
    EXPECT_TRUE(pressAndWait(ctrlAltCKeys, [&] { return *c > 0; }));
    // Ctrl+Alt+V once more marks the end: a second run of either, should one press run it
    // twice, comes before the mark's own.
    const int marked = *v;
    EXPECT_TRUE(pressAndWait(ctrlAltVKeys, [&] { return *v > marked; }));
    EXPECT_EQ(*c, 1);
    EXPECT_EQ(*v, 2);
}

TEST_F(HotKeyOnXvfb, AnIdentifierWithoutActionDoesNothing) {
    // Each action writes its letter; they run in the order of their presses.
    const auto ran = std::make_shared<std::string>();
    HotKeys::registerHotKey(*grabber, HotKeys::ctrlAltC(), 1, [ran] { *ran += 'c'; });
    HotKeys::registerHotKey(*grabber, ctrlAltV, 2, [ran] { *ran += 'v'; });
    emit grabber->pressed(99);
    emit grabber->pressed(1);
    emit grabber->pressed(2);
    // Once a v follows a c, the last press has run, and whatever the first one ran before it.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::size_t c = ran->find('c');
            return c != std::string::npos && ran->find('v', c) != std::string::npos;
        },
        10));
    EXPECT_EQ(*ran, "cv");
}

TEST(HotKeyWithoutDisplay, RegisteringGrabsNothingAndKeepsTheAction) {
    HotKeyGrabber grabber(nullptr);
    EXPECT_FALSE(grabber.grab(1, XK_c, 0));
    const Count runs = newCount();
    HotKeys::registerHotKey(grabber, HotKeys::ctrlAltC(), 3, counting(runs));
    emit grabber.pressed(3);
    waitUntil([&] { return *runs > 0; }, 1);
    EXPECT_EQ(*runs, 1);
}

}  // namespace
}  // namespace kelvo
