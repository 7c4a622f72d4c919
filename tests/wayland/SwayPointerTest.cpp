// What an X11 client learns of the pointer under sway: over an XWayland window its position,
// over a Wayland window (Nautilus) only the bare root window at a stale position; and the
// wheel, on XWayland, opening at the pointer over a Wayland window all the same.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <algorithm>
#include <fstream>

#include "SwaySession.h"
#include "platform/session/PointerPosition.h"
#include "tests/app/WindowsOnScreen.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::SwaySession;
using test::waitUntil;

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

bool nameOwned(const QString& address, const QString& name) {
    bool owned = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "sway-pointer-look");
        owned = bus.isConnected() && bus.interface()->isServiceRegistered(name).value();
    }
    QDBusConnection::disconnectFromBus("sway-pointer-look");
    return owned;
}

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

// The wheel's 480-point canvas on sway's 1280 x 800 output (no bar): its centre stays 240
// points inside every edge, as on X11.
constexpr int half = 240;
constexpr QSize output(1280, 800);

struct AtPointerCase {
    const char* name;
    QPoint pointer;
};

TEST(SwayPointer, TheWheelOpensAtThePointerOverAWaylandWindowMovedInAtTheEdges) {
    if (const auto missing = SwaySession::missingTool({"nautilus", "xdotool"})) {
        GTEST_SKIP() << *missing << " is not installed; the wheel under sway needs it";
    }
    SwaySession sway;
    ASSERT_TRUE(sway.ready()) << sway.problem();
    ASSERT_TRUE(sway.addPointer()) << sway.problem();

    const test::TempFolder home;
    const test::TempFolder photos;
    const std::filesystem::path photo =
        test::copyOfDataFile("images/libvips_sample.jpg", photos / "photo.jpg");
    QProcessEnvironment environment = sway.environment();
    environment.insert("HOME", text(home.path()));
    environment.insert("XDG_CONFIG_HOME", text(home / ".config"));
    environment.insert("XDG_DATA_HOME", text(home / ".local/share"));
    environment.remove("QT_QPA_PLATFORM");
    const auto settings = home / ".config" / "Kelvo" / "Kelvo Convert.conf";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[General]\nconvert.welcomed=true\n";
    const QString bus = sway.startBus(environment);
    ASSERT_FALSE(bus.isEmpty()) << "the test's bus started";
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus);

    // Nautilus, a Wayland client, fills the output: every point below lies over it.
    QProcessEnvironment nautilusEnvironment = environment;
    nautilusEnvironment.insert("GDK_BACKEND", "wayland");
    sway.launch("nautilus", {"--new-window", text(photos.path())}, nautilusEnvironment);
    // Its first frame may come before sway has laid it out over the whole output.
    std::optional<QRect> nautilus;
    ASSERT_TRUE(waitUntil(
        [&] {
            nautilus = sway.windowFrame("org.gnome.Nautilus");
            return nautilus && nautilus->contains(QPoint(40, 30)) &&
                   nautilus->contains(QPoint(1230, 770));
        },
        60))
        << "Nautilus opened a Wayland window over the output";

    sway.launch(KELVO_CONVERT_BINARY, {}, environment);
    ASSERT_TRUE(waitUntil([&] { return nameOwned(bus, "org.kelvo.Convert"); }, 30))
        << "the tray application owns its name";
    // Sway here has no tray: the application says so in a toast at its start, then nothing of
    // it shows until the wheel does.
    waitUntil([] { return !test::visibleWindows().isEmpty(); }, 20);
    ASSERT_TRUE(waitUntil([] { return test::visibleWindows().isEmpty(); }, 60))
        << "the toast that there is no tray went away";

    // Each point lies outside the wheel before it, so that no X window is under the pointer
    // when the wheel is asked for; the middle one is far from the output's centre, where the
    // wheel would open if the pointer were not found.
    const AtPointerCase cases[] = {
        {"in the middle", {400, 330}},
        {"near the bottom right corner", {1230, 770}},
        {"near the top left corner", {40, 30}},
    };
    int shot = 0;
    for (const AtPointerCase& c : cases) {
        ASSERT_TRUE(nautilus->contains(c.pointer)) << c.name;
        ASSERT_TRUE(sway.movePointer(c.pointer)) << c.name;
        waitUntil([] { return false; }, 0.3);
        EXPECT_EQ(pointerOverXWindow(), false) << c.name << ": the pointer is over Nautilus";

        QProcess open;
        open.setProcessEnvironment(environment);
        open.start(KELVO_CONVERT_BINARY, {"--open", "--", text(photo)});
        ASSERT_TRUE(open.waitForFinished(test::scaledMilliseconds(60000))) << c.name;
        const QPoint expected(std::clamp(c.pointer.x(), half, output.width() - half),
                              std::clamp(c.pointer.y(), half, output.height() - half));
        QPoint centre;
        const bool placed = waitUntil(
            [&] {
                for (const QString& window : test::visibleWindows()) {
                    const QRect frame = test::windowGeometry(window);
                    if (frame.width() >= 400 && frame.height() >= 400) {
                        centre = frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2);
                        if ((centre - expected).manhattanLength() <= 2) {
                            return true;
                        }
                    }
                }
                return false;
            },
            30);
        waitUntil([] { return false; }, 1);  // the opening animation settles
        sway.screenshot(QString("sway-wheel-at-pointer-%1.png").arg(++shot), true);
        EXPECT_TRUE(placed) << c.name << ": the wheel's centre is at " << centre.x() << ", "
                            << centre.y() << ", not within 2 px of " << expected.x() << ", "
                            << expected.y();
    }
}

}  // namespace
}  // namespace kelvo
