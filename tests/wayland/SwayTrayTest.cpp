// The tray icon in sway's own bar (swaybar, a StatusNotifierItem host on the session bus) on a
// headless sway: a left and a right click on it each open the tray menu at the pointer, where
// the bar is, although the bar is a Wayland window over which XWayland's pointer is stale.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <fstream>

#include "SwaySession.h"
#include "tests/app/WindowsOnScreen.h"
#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::SwaySession;
using test::waitUntil;

// Sway starts no bar of its own (its command does nothing); the test starts swaybar on its
// bus instead, at the bottom, with the tray on every output.
constexpr const char* barConfig =
    "bar {\n"
    "  id tray-bar\n"
    "  swaybar_command true\n"
    "  position bottom\n"
    "  tray_output *\n"
    "}\n";

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

/// The items registered with the bus's StatusNotifierWatcher (swaybar's own).
QStringList trayItems(const QString& address) {
    QStringList items;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "sway-tray-look");
        QDBusInterface watcher("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                               "org.kde.StatusNotifierWatcher", bus);
        if (watcher.isValid()) {
            items = watcher.property("RegisteredStatusNotifierItems").toStringList();
        }
    }
    QDBusConnection::disconnectFromBus("sway-tray-look");
    return items;
}

/// The middle of the most colourful column run in the bar's strip at the bottom right: the
/// tray icon (two pages in colour), which the bar's grey text and black ground are not.
std::optional<QPoint> colouredSpotNearBottomRight(const QImage& shot) {
    const int strip = 40;
    int left = shot.width();
    int right = -1;
    int top = shot.height();
    int bottom = -1;
    for (int y = shot.height() - strip; y < shot.height(); ++y) {
        for (int x = shot.width() / 2; x < shot.width(); ++x) {
            if (QColor(shot.pixel(x, y)).hsvSaturation() > 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return QPoint((left + right) / 2, (top + bottom) / 2);
}

TEST(SwayTray, EitherClickOnTheIconOpensTheMenuAtThePointer) {
    if (const auto missing = SwaySession::missingTool({"swaybar", "grim", "xdotool"})) {
        GTEST_SKIP() << *missing << " is not installed; the tray under sway needs it";
    }
    SwaySession sway(barConfig);
    ASSERT_TRUE(sway.ready()) << sway.problem();
    ASSERT_TRUE(sway.addPointer()) << sway.problem();

    const test::TempFolder home;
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

    sway.launch("swaybar", {"--socket", environment.value("SWAYSOCK"), "--bar_id", "tray-bar"},
                environment);
    sway.launch(KELVO_CONVERT_BINARY, {}, environment);
    ASSERT_TRUE(waitUntil([&] { return !trayItems(bus).isEmpty(); }, 60))
        << "the application's icon joined swaybar's tray";

    // Where the icon is drawn: the bar places tray icons at its right end.
    std::optional<QPoint> icon;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!sway.screenshot("sway-tray-bar.png")) {
                return false;
            }
            icon = colouredSpotNearBottomRight(QImage(test::renderFile("sway-tray-bar.png")));
            return icon.has_value();
        },
        30))
        << "the icon shows in the bar";

    struct Click {
        const char* name;
        const char* button;
    };
    const Click clicks[] = {{"a left click", "button1"}, {"a right click", "button3"}};
    int shot = 0;
    for (const Click& c : clicks) {
        // Away first, so that a menu left at a stale position cannot pass for this one.
        ASSERT_TRUE(sway.movePointer({300, 200})) << c.name;
        ASSERT_TRUE(sway.movePointer(*icon)) << c.name;
        const QStringList before = test::visibleWindows();
        ASSERT_TRUE(sway.click(c.button)) << c.name;
        std::optional<QRect> menu;
        const bool shown = waitUntil(
            [&] {
                for (const QString& window : test::visibleWindows()) {
                    if (!before.contains(window)) {
                        menu = test::windowGeometry(window);
                    }
                }
                return menu.has_value();
            },
            20);
        test::serveEvents(300);
        sway.screenshot(QString("sway-tray-menu-%1.png").arg(++shot), true);
        ASSERT_TRUE(shown) << c.name << " opened the menu";
        // Qt puts a corner of the menu at the pointer, moved in where it would run off.
        EXPECT_TRUE(menu->adjusted(-3, -3, 3, 3).contains(*icon))
            << c.name << ": the menu at " << menu->x() << ", " << menu->y() << " (" << menu->width()
            << " x " << menu->height() << ") is not at the icon, " << icon->x() << ", "
            << icon->y();
        QProcess escape;
        escape.start("xdotool", {"key", "Escape"});
        escape.waitForFinished(test::scaledMilliseconds(10000));
        EXPECT_TRUE(waitUntil(
            [&] {
                const QStringList now = test::visibleWindows();
                return std::all_of(now.begin(), now.end(),
                                   [&](const QString& window) { return before.contains(window); });
            },
            20))
            << c.name << ": Escape closed the menu";
    }
}

}  // namespace
}  // namespace kelvo
