// The tray menu as it opens from the tray in a Wayland session: the real application on a
// private X display with openbox and a tray host, told by XDG_SESSION_TYPE that the session is
// Wayland (as under XWayland). Its first line, read off the screen, says the whole of how to
// convert there, and the menu lies within the screen.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <memory>

#include "SessionBus.h"
#include "WindowsOnScreen.h"
#include "platform/DesktopWords.h"
#include "tests/platform/actions/ScreenText.h"
#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::visibleWindows;
using test::waitUntil;
using test::windowGeometry;
using test::XSession;

const QRect screenArea(0, 0, 1280, 800);

TEST(TrayMenuOnScreen, InAWaylandSessionItsFirstLineShowsWhole) {
    if (const auto missing = XSession::missingTool(
            {"Xvfb", "openbox", "trayer", "xdotool", "import", "tesseract"})) {
        GTEST_SKIP() << *missing << " is not installed; the menu's screen test needs it";
    }
    const test::TempFolder home;
    const auto session = std::make_unique<XSession>(XSession::Parts{true, true});
    ASSERT_TRUE(session->ready()) << session->problem();
    const auto settings = home / ".config" / "Kelvo" / "Kelvo Convert.conf";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[General]\nconvert.welcomed=true\n";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    QProcess& app = session->launch(KELVO_CONVERT_BINARY, {}, environment);

    QString icon;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const QRect geometry = windowGeometry(window);
                if (geometry.width() <= 64 && geometry.height() <= 64) {
                    icon = window;
                }
            }
            return !icon.isEmpty();
        },
        20))
        << "the tray icon appeared; the application said: "
        << app.readAllStandardError().toStdString();
    const QPoint centre = windowGeometry(icon).center();
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "3"}));
    QRect menu;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                if (window != icon) {
                    menu = windowGeometry(window);
                }
            }
            return !menu.isEmpty();
        },
        10))
        << "the menu opened";
    EXPECT_TRUE(screenArea.contains(menu)) << "the menu lies within the screen";

    // The first line, grey on the menu's ground, as it reads once the menu is drawn.
    const QString shot = test::renderFile("tray-menu-wayland-on-screen.png");
    const QString line = DesktopWords::onWaylandMenuLine;
    std::optional<test::ScreenLine> first;
    QString read;
    waitUntil(
        [&] {
            session->screenshot(shot.toStdString());
            const auto lines = test::linesIn(QImage(shot), menu, test::TextLook::greyOnLight);
            read = test::allText(lines);
            first = test::lineWith(lines, "On Wayland");
            return first && first->text.endsWith(line.section(' ', -2));
        },
        20);
    ASSERT_TRUE(first) << "the menu starts with the Wayland line; it reads:\n"
                       << read.toStdString();
    EXPECT_TRUE(first->text.endsWith(line.section(' ', -2)))
        << "the line ends as it is written (\"" << line.section(' ', -2).toStdString()
        << "\"), not cut off: " << first->text.toStdString();
    EXPECT_LT(first->box.right(), menu.right()) << "the line ends inside the menu";
    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
}

}  // namespace
}  // namespace kelvo
