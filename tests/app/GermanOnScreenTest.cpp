// The program in German, as a user whose desktop speaks German sees it: the real application
// under LANGUAGE=de on a private X display with openbox and a tray host. The wheel's labels,
// the tray menu and a failure's toast are read off the screen.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <memory>

#include "SessionBus.h"
#include "WindowsOnScreen.h"
#include "tests/platform/actions/ScreenText.h"
#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::visibleWindows;
using test::waitUntil;
using test::windowGeometry;
using test::XSession;

// Light ink alone, black on white: the wheel's labels without the wedges they stand on.
QImage lightInkOnly(const QImage& screen) {
    constexpr int inkLightness = 170;
    QImage ink = screen.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < ink.height(); ++y) {
        uchar* row = ink.scanLine(y);
        for (int x = 0; x < ink.width(); ++x) {
            row[x] = row[x] >= inkLightness ? 0 : 255;
        }
    }
    return ink;
}

// Reads `area` of the screen until a line holds `words`; what was read last otherwise. Light
// text on shapes is read as its ink alone.
struct Reading {
    bool found = false;
    QString text;
};
Reading readUntil(const XSession& session, const QString& shotName, const QRect& area,
                  test::TextLook look, const QString& words) {
    const QString shot = test::renderFile(shotName);
    Reading reading;
    waitUntil(
        [&] {
            session.screenshot(shot.toStdString());
            const auto lines =
                look == test::TextLook::lightOnDark
                    ? test::linesIn(lightInkOnly(QImage(shot)), area, test::TextLook::darkOnLight)
                    : test::linesIn(QImage(shot), area, look);
            reading.text = test::allText(lines);
            reading.found = test::lineWith(lines, words).has_value();
            return reading.found;
        },
        20);
    return reading;
}

QRect largestWindow() {
    QRect largest;
    for (const QString& window : visibleWindows()) {
        const QRect geometry = windowGeometry(window);
        if (geometry.width() * geometry.height() > largest.width() * largest.height()) {
            largest = geometry;
        }
    }
    return largest;
}

TEST(GermanOnScreen, TheWheelTheMenuAndAFailureSpeakGerman) {
    if (const auto missing = XSession::missingTool(
            {"Xvfb", "openbox", "trayer", "xdotool", "import", "tesseract"})) {
        GTEST_SKIP() << *missing << " is not installed; the screen test needs it";
    }
    const test::TempFolder home;
    const test::TempFolder photos;
    const auto photo = test::copyOfDataFile("images/libvips_sample.jpg", photos / "photo.jpg");
    const auto session = std::make_unique<XSession>(XSession::Parts{true, true});
    ASSERT_TRUE(session->ready()) << session->problem();
    const auto settings = home / ".config" / "Kelvo" / "Kelvo Convert.conf";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[General]\nconvert.welcomed=true\n";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    environment.insert("LANGUAGE", "de");
    environment.insert("LANG", "de_DE.UTF-8");
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    // A failure: handed a file of a kind it does not convert, the wheel says so in a toast.
    // Without a bus to hand the file to, the program becomes the tray application itself.
    const auto archive = photos.write("archive.zip", "bytes");
    QProcess& refusing =
        session->launch(KELVO_CONVERT_BINARY,
                        {"--open", "--", QString::fromStdString(archive.string())}, environment);
    // The toast shows for a few seconds: the screen is taken as soon as it is there.
    const QString toastShot = test::renderFile("german-failure-toast.png");
    QRect toast;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const QRect geometry = windowGeometry(window);
                if (geometry.height() < 100 && geometry.width() > 100) {
                    toast = geometry;
                }
            }
            return !toast.isEmpty() && session->screenshot(toastShot.toStdString());
        },
        20))
        << "the toast appeared; the application said: "
        << refusing.readAllStandardError().toStdString();
    // Read while it shows, once it has faded in.
    QString toastText;
    const bool toastGerman = waitUntil(
        [&] {
            session->screenshot(toastShot.toStdString());
            toastText =
                test::allText(test::linesIn(QImage(toastShot), toast, test::TextLook::lightOnDark));
            return toastText.contains("noch nicht umwandeln");
        },
        4);
    EXPECT_TRUE(toastGerman) << "the toast says in German that .zip files do not convert yet; "
                                "it reads:\n"
                             << toastText.toStdString();
    refusing.terminate();
    refusing.waitForFinished(test::scaledMilliseconds(5000));

    // The wheel for a photo.
    QProcess& app =
        session->launch(KELVO_CONVERT_BINARY,
                        {"--open", "--", QString::fromStdString(photo.string())}, environment);

    QRect wheel;
    ASSERT_TRUE(waitUntil(
        [&] {
            wheel = largestWindow();
            return wheel.width() > 200;
        },
        20))
        << "the wheel opened; the application said: " << app.readAllStandardError().toStdString();
    // The actions' labels, white capitals on the wheel's dark disc.
    const Reading labels =
        readUntil(*session, "german-wheel.png", wheel, test::TextLook::lightOnDark, "ERKENNEN");
    EXPECT_TRUE(labels.found) << "the wheel offers TEXT ERKENNEN; it reads:\n"
                              << labels.text.toStdString();
    ASSERT_TRUE(session->xdotool({"key", "Escape"}));
    ASSERT_TRUE(waitUntil([&] { return largestWindow().width() <= 200; }, 10))
        << "the wheel closed";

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
        << "the tray icon appeared";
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
    const Reading items = readUntil(*session, "german-tray-menu.png", menu,
                                    test::TextLook::darkOnLight, "Kelvo Convert beenden");
    EXPECT_TRUE(items.found) << "the menu ends in Kelvo Convert beenden; it reads:\n"
                             << items.text.toStdString();
    EXPECT_NE(items.text.indexOf("Einstellungen"), -1) << items.text.toStdString();

    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
}

}  // namespace
}  // namespace kelvo
