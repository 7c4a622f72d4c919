// What an X11 client learns of the pointer under sway: over an XWayland window its position,
// over a Wayland window (Nautilus) only the bare root window at a stale position.

#include <gtest/gtest.h>

#include "SwaySession.h"
#include "platform/session/PointerPosition.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::SwaySession;
using test::waitUntil;

TEST(SwayPointer, OverAWaylandWindowThePointerIsUnknownOverAnXWindowItIsKnown) {
    if (const auto missing = SwaySession::missingTool({"nautilus", "xmessage", "xdotool"})) {
        GTEST_SKIP() << *missing << " is not installed; the pointer test under sway needs it";
    }
    SwaySession sway;
    ASSERT_TRUE(sway.ready()) << sway.problem();

    const test::TempFolder home;
    QProcessEnvironment environment = sway.environment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("GDK_BACKEND", "wayland");
    const QString bus = sway.startBus(environment);
    ASSERT_FALSE(bus.isEmpty()) << "the test's bus started";
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    sway.launch("nautilus", {"--new-window", QString::fromStdString(home.path().string())},
                environment);
    std::optional<QRect> nautilus;
    ASSERT_TRUE(waitUntil(
        [&] { return (nautilus = sway.windowFrame("org.gnome.Nautilus")).has_value(); }, 60))
        << "Nautilus opened a Wayland window";
    ASSERT_TRUE(sway.movePointer(nautilus->center()));
    // Give XWayland time to hear of it: the answer must stay "over no X window".
    waitUntil([] { return false; }, 0.5);
    EXPECT_EQ(pointerOverXWindow(), false) << "XWayland sees the root window under the pointer";
    EXPECT_FALSE(pointerPositionKnown(pointerOverXWindow(), true));

    // The headless seat has no pointer device, so sway's cursor commands reach no client's
    // pointer; XTest moves XWayland's own pointer onto its window, as a click on the wheel does.
    sway.launch("xmessage", {"-geometry", "+900+400", "an X window"}, environment);
    ASSERT_TRUE(waitUntil([&] { return sway.windowFrame("Xmessage").has_value(); }, 30))
        << "xmessage opened a window on XWayland";
    QProcess xdotool;
    xdotool.start("xdotool", {"search", "--sync", "--class", "Xmessage", "mousemove", "--window",
                              "%1", "5", "5"});
    ASSERT_TRUE(xdotool.waitForFinished(30000));
    EXPECT_TRUE(waitUntil([] { return pointerOverXWindow() == true; }, 10))
        << "over an X window XWayland knows the pointer";
    EXPECT_TRUE(pointerPositionKnown(pointerOverXWindow(), true));
}

}  // namespace
}  // namespace kelvo
