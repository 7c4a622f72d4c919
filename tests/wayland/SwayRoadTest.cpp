// The whole road on a Wayland desktop: sway headless with a Wayland-native Nautilus and the
// tray application on sway's XWayland, on a session bus of the test's own. The Nautilus script
// entry, run as Nautilus runs it, hands the selected photo over with "--open"; the running
// application opens the wheel, a click on a wedge converts, the toast shows, and Nautilus,
// which owns FileManager1 there, is asked to show the new file.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QUrl>
#include <fstream>

#include "SwaySession.h"
#include "platform/actions/FileManagerActions.h"
#include "tests/app/WindowsOnScreen.h"
#include "tests/support/ScriptLaunch.h"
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

/// The unique name of the connection that owns `name` on the bus at `address`; empty when
/// nobody owns it.
QString ownerOf(const QString& address, const QString& name) {
    QString owner;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "sway-road-look");
        if (bus.isConnected() && bus.interface()->isServiceRegistered(name).value()) {
            owner = bus.interface()->serviceOwner(name).value();
        }
    }
    QDBusConnection::disconnectFromBus("sway-road-look");
    return owner;
}

TEST(SwayRoad, TheNautilusEntryOpensTheWheelAClickConvertsTheToastShowsAndNautilusReveals) {
    if (const auto missing = SwaySession::missingTool({"nautilus", "xdotool", "dbus-monitor"})) {
        GTEST_SKIP() << *missing << " is not installed; the road under sway needs it";
    }
    SwaySession sway;
    ASSERT_TRUE(sway.ready()) << sway.problem();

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

    // The real Nautilus, a Wayland client, showing the photo's folder; it owns its own name
    // and org.freedesktop.FileManager1 on the bus.
    QProcessEnvironment nautilusEnvironment = environment;
    nautilusEnvironment.insert("GDK_BACKEND", "wayland");
    sway.launch("nautilus", {"--new-window", text(photos.path())}, nautilusEnvironment);
    ASSERT_TRUE(waitUntil([&] { return sway.windowFrame("org.gnome.Nautilus").has_value(); }, 60))
        << "Nautilus opened a Wayland window";
    QString nautilus;
    ASSERT_TRUE(waitUntil(
        [&] {
            nautilus = ownerOf(bus, "org.gnome.Nautilus");
            return !nautilus.isEmpty() && ownerOf(bus, "org.freedesktop.FileManager1") == nautilus;
        },
        30))
        << "Nautilus took its own name and FileManager1's on the bus";
    // Every ShowItems call on the bus, whoever it goes to.
    QProcess& monitor = sway.launch(
        "dbus-monitor",
        {"--address", bus,
         "type='method_call',interface='org.freedesktop.FileManager1',member='ShowItems'"},
        environment);

    sway.launch(KELVO_CONVERT_BINARY, {}, environment);
    ASSERT_TRUE(waitUntil([&] { return !ownerOf(bus, "org.kelvo.Convert").isEmpty(); }, 30))
        << "the tray application owns its name";
    // Sway here has no tray: the application says so in a toast at its start. Once that has
    // gone, a window of the application that shows up is the wheel or the conversion's toast.
    waitUntil([] { return !test::visibleWindows().isEmpty(); }, 20);
    ASSERT_TRUE(waitUntil([] { return test::visibleWindows().isEmpty(); }, 60))
        << "the toast that there is no tray went away";

    // The entries as the application writes them for this home.
    const ActionPlaces places{text(home / ".local/share"), text(home / ".config"), {}};
    ASSERT_FALSE(FileManagerActions::add(places, KELVO_CONVERT_BINARY));
    const QString script = places.dataHome + "/nautilus/scripts/Convert with Kelvo Convert…";

    const QStringList before = test::visibleWindows();
    std::optional<QRect> wheel;
    const auto failure =
        test::launchScript(script, text(photos.path()), {text(photo)}, "NAUTILUS", environment);
    ASSERT_FALSE(failure) << failure->toStdString();
    wheel = test::newWheel(before, 30);
    ASSERT_TRUE(wheel) << "the running application opened the wheel on XWayland";

    // Once the opening animation has settled, a click on the PNG wedge, through XTest on
    // XWayland: the headless seat has no pointer device that sway's commands would move.
    const auto offset = test::wedgeOffset(photo, "png");
    ASSERT_TRUE(offset) << "the wheel offers PNG";
    test::serveEvents(800);
    sway.screenshot("sway-road-wheel.png");
    const QStringList shown = test::visibleWindows();
    const QPoint at = wheel->center() + QPoint(1, 1) + *offset;
    QProcess click;
    click.start("xdotool",
                {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    ASSERT_TRUE(click.waitForFinished(test::scaledMilliseconds(30000)));

    // The toast: a window of the application, wide and low, that was not up with the wheel.
    std::optional<QRect> toast;
    const bool toasted = waitUntil(
        [&] {
            for (const QString& window : test::visibleWindows()) {
                const QRect geometry = test::windowGeometry(window);
                if (!shown.contains(window) && geometry.width() > geometry.height()) {
                    toast = geometry;
                }
            }
            return toast.has_value();
        },
        60);
    sway.screenshot("sway-road-toast.png");
    EXPECT_TRUE(std::filesystem::exists(photos / "photo.png")) << "the photo became a PNG";
    EXPECT_TRUE(toasted) << "the toast showed on XWayland";

    // Reveal: ShowItems with the new file, sent to Nautilus. GLib's launcher starts a script
    // detached (its parent is the init process), so "--open" cannot tell which program ran
    // it, and the call goes to the FileManager1 owner, here Nautilus too.
    const QString made =
        QUrl::fromLocalFile(text(photos / "photo.png")).toString(QUrl::FullyEncoded);
    QString calls;
    const bool revealed = waitUntil(
        [&] {
            calls += QString::fromUtf8(monitor.readAllStandardOutput());
            return (calls.contains("destination=org.gnome.Nautilus") ||
                    calls.contains("destination=org.freedesktop.FileManager1") ||
                    calls.contains("destination=" + nautilus)) &&
                   calls.contains(made);
        },
        60);
    EXPECT_TRUE(revealed) << "Nautilus was asked to show " << made.toStdString()
                          << "; the bus saw: " << calls.toStdString();
    waitUntil([] { return false; }, 2);
    sway.screenshot("sway-road-revealed.png");
}

}  // namespace
}  // namespace kelvo
