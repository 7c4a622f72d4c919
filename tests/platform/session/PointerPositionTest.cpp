/*
 * Checks where the pointer is believed to lie, first as pure logic and then against a live X
 * server. The table test feeds pointerPositionKnown every combination of hit result and session
 * type, while the second test moves a real pointer with xdotool and polls pointerOverXWindow until
 * the answer changes.
 */
#include <gtest/gtest.h>

#include "platform/session/PointerPosition.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::waitUntil;
using test::XSession;

TEST(PointerPosition, KnownUnlessXWaylandLostItToAWaylandWindow) {
    struct Case {
        // Empty stands for no display to ask, which makes the position unknown in both session
        // types.
        std::optional<bool> overXWindow;
        bool wayland;
        bool known;
    };
    const Case cases[] = {
        {true, false, true},
        // On the desktop of an X11 session.
        {false, false, true},
        {true, true, true},
        // Over a Wayland window: XWayland shows the bare root at the last position it saw.
        {false, true, false},
        {std::nullopt, false, false},
        {std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointerPositionKnown(c.overXWindow, c.wayland), c.known)
            << (c.overXWindow ? (*c.overXWindow ? "over a window" : "over the root") : "no display")
            << (c.wayland ? ", Wayland" : ", X11");
    }
}

TEST(PointerPosition, TheXServerSaysWhetherThePointerIsOverAWindow) {
    if (const auto missing = XSession::missingTool({"Xvfb", "xmessage", "xdotool"})) {
        GTEST_SKIP() << *missing << " is not installed; the pointer test needs it";
    }
    XSession session;
    ASSERT_TRUE(session.ready()) << session.problem();
    session.launch("xmessage", {"-geometry", "+0+0", "a window at the top left"});
    ASSERT_TRUE(session.xdotool({"search", "--sync", "--class", "Xmessage"}));
    ASSERT_TRUE(session.xdotool({"mousemove", "10", "10"}));
    // Comparing the optional with true, and with false below, makes an empty result fail both
    // checks, so a lost display cannot pass for "over the root".
    EXPECT_TRUE(waitUntil([] { return pointerOverXWindow() == true; }, 10));
    ASSERT_TRUE(session.xdotool({"mousemove", "900", "700"}));
    EXPECT_TRUE(waitUntil([] { return pointerOverXWindow() == false; }, 10))
        << "the pointer lies over the root window alone";
}

}  // namespace
}  // namespace kelvo
