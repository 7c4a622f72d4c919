// What an X11 client learns of the pointer under sway: over an XWayland window its position,
// over a Wayland window (Nautilus) only the bare root window at a stale position.

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "SwaySession.h"
#include "platform/session/PointerPosition.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::SwaySession;
using test::waitUntil;

TEST(SwayPointer, OverAWaylandWindowThePointerIsUnknownOverAnXWindowItIsKnown) {
    if (const auto missing = SwaySession::missingTool()) {
        GTEST_SKIP() << *missing << " is not installed; the Wayland tests need it";
    }
    for (const char* tool : {"nautilus", "xmessage", "xdotool"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            GTEST_SKIP() << tool << " is not installed; the pointer test under sway needs it";
        }
    }
    SwaySession sway;
    ASSERT_TRUE(sway.ready()) << sway.problem();

    const test::TempFolder home;
    QProcessEnvironment environment = sway.environment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("GDK_BACKEND", "wayland");
    // A bus of the test's own that starts no services, so that nothing outlives the test.
    const auto busConfig = home.write(
        "bus.conf",
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    QProcess& bus = sway.launch("dbus-daemon",
                                {"--config-file=" + QString::fromStdString(busConfig.string()),
                                 "--nofork", "--print-address=1"},
                                environment);
    QByteArray address;
    ASSERT_TRUE(waitUntil(
        [&] {
            address += bus.readAllStandardOutput();
            return address.contains('\n');
        },
        20))
        << "the test's bus started";
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address.trimmed()));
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
