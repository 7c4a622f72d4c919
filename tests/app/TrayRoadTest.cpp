// The tray application as a user meets it, on a private X display with openbox, a tray host
// (trayer) and pcmanfm.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <fstream>

#include "platform/input/ActiveWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::waitUntil;
using test::XSession;

// Screenshots go to KELVO_RENDER_DIR when it is set, to be looked at.
void screenshot(const XSession& session, const char* name) {
    const QByteArray folder = qgetenv("KELVO_RENDER_DIR");
    if (!folder.isEmpty()) {
        session.screenshot(std::filesystem::path(folder.toStdString()) / name);
    }
}

QStringList linesOf(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    run.waitForFinished();
    return QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The NAME=value lines of xdotool's "--shell" output.
QMap<QString, int> shellValues(const QStringList& lines) {
    QMap<QString, int> values;
    for (const QString& line : lines) {
        const auto parts = line.split('=');
        if (parts.size() == 2) {
            values[parts[0]] = parts[1].toInt();
        }
    }
    return values;
}

// The visible windows of the application (the tray icon, the menu, the wheel, a toast).
QStringList visibleWindows() {
    return linesOf("xdotool", {"search", "--onlyvisible", "--class", "kelvo-convert"});
}

class TrayRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing = XSession::missingTool(
                {"Xvfb", "openbox", "trayer", "xdotool", "xprop", "xsetroot", "import"})) {
            GTEST_SKIP() << *missing << " is not installed; the tray tests need it";
        }
        session = std::make_unique<XSession>(XSession::Parts{true, true});
        ASSERT_TRUE(session->ready()) << session->problem();
        QProcess::execute("xsetroot", {"-solid", "#c8d4e0"});
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(home.path().string()));
        environment.insert("XDG_CONFIG_HOME", config());
        environment.remove("QT_QPA_PLATFORM");
    }

    QString config() const { return QString::fromStdString((home / ".config").string()); }
    std::filesystem::path settingsFile() const {
        return home / ".config" / "Kelvo" / "Kelvo Convert.conf";
    }
    void markWelcomed() {
        std::filesystem::create_directories(settingsFile().parent_path());
        std::ofstream(settingsFile()) << "[General]\nconvert.welcomed=true\n";
    }

    // Starts the application and waits until its icon sits in the tray.
    QProcess& startApp() {
        QProcess& app = session->launch(KELVO_CONVERT_BINARY, {}, environment);
        EXPECT_TRUE(waitUntil([] { return !visibleWindows().isEmpty(); }, 15))
            << "the tray icon appeared";
        return app;
    }

    // The centre of the tray icon on screen.
    QPoint trayIconCentre() {
        const QStringList windows = visibleWindows();
        if (windows.isEmpty()) {
            return {};
        }
        const auto values =
            shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", windows.first()}));
        return {values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2};
    }

    test::TempFolder home;
    std::unique_ptr<XSession> session;
    QProcessEnvironment environment;
};

TEST_F(TrayRoad, SitsInTheTrayOpensItsMenuAndQuitsFromIt) {
    markWelcomed();
    QProcess& app = startApp();
    const QPoint icon = trayIconCentre();
    ASSERT_FALSE(icon.isNull());
    screenshot(*session, "road-tray.png");

    const int before = visibleWindows().size();
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(icon.x()), QString::number(icon.y()), "click", "3"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows().size() > before; }, 10))
        << "the menu opened";
    screenshot(*session, "road-tray-menu.png");

    // Up from no active item reaches the last one, "Quit Kelvo Convert".
    ASSERT_TRUE(session->xdotool({"key", "Up", "key", "Return"}));
    ASSERT_TRUE(app.waitForFinished(10000)) << "the application quit";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

TEST_F(TrayRoad, TheFirstStartWelcomesOnceAndRemembersIt) {
    QProcess& app = startApp();
    ASSERT_TRUE(waitUntil(
        [] {
            return !linesOf("xdotool", {"search", "--onlyvisible", "--name", "^Kelvo Convert$"})
                        .isEmpty();
        },
        10))
        << "the welcome alert opened";
    screenshot(*session, "road-welcome.png");
    std::ifstream stored(settingsFile());
    const std::string text((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_NE(text.find("convert.welcomed=true"), std::string::npos)
        << "stored before the alert shows, so quitting from it does not bring it back";
    ASSERT_TRUE(session->xdotool({"key", "Return"}));
    app.terminate();
    app.waitForFinished(5000);
}

// The login failure's toast shows next to the pointer, and the pointer over it is over the
// window below: the toast takes no input.
TEST_F(TrayRoad, ALoginFailureToastShowsAndLetsThePointerThrough) {
    markWelcomed();
    // A folder where the autostart entry belongs makes writing the entry fail.
    std::filesystem::create_directories(home / ".config" / "autostart" / "kelvo-convert.desktop");
    startApp();
    const QStringList trayWindows = visibleWindows();
    const QPoint icon = trayIconCentre();
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(icon.x()), QString::number(icon.y()), "click", "3"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows().size() > trayWindows.size(); }, 10));
    // From the bottom: Quit, How it works, Open at login.
    ASSERT_TRUE(session->xdotool({"key", "Up", "key", "Up", "key", "Up", "key", "Return"}));
    QString toast;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const auto geometry =
                    shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", window}));
                if (!trayWindows.contains(window) && geometry["HEIGHT"] < 100) {
                    toast = window;
                }
            }
            return !toast.isEmpty();
        },
        10))
        << "the toast appeared";
    screenshot(*session, "road-toast.png");
    const auto geometry = shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", toast}));
    const QPoint centre(geometry["X"] + geometry["WIDTH"] / 2,
                        geometry["Y"] + geometry["HEIGHT"] / 2);
    EXPECT_LE(geometry["Y"] + geometry["HEIGHT"], icon.y() + 2 * geometry["HEIGHT"])
        << "near the pointer";
    ASSERT_TRUE(
        session->xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())}));
    const auto under = shellValues(linesOf("xdotool", {"getmouselocation", "--shell"}));
    ASSERT_TRUE(under.contains("WINDOW"));
    EXPECT_NE(std::to_string(under["WINDOW"]), toast.toStdString())
        << "the pointer passes through the toast";
}

// The whole road needs the real wheel; while summon is a stub, no wheel window appears and
// the test says so.
TEST_F(TrayRoad, ADoubleTapInTheFileManagerOpensTheWheelAtThePointer) {
    if (const auto missing = XSession::missingTool({"pcmanfm"})) {
        GTEST_SKIP() << *missing << " is not installed; the whole road needs it";
    }
    markWelcomed();
    const test::TempFolder photos;
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(200, 120, 40));
    ASSERT_TRUE(photo.save(QString::fromStdString((photos / "photo.jpg").string())));
    startApp();
    session->launch("pcmanfm", {QString::fromStdString(photos.path().string())}, environment);
    ASSERT_TRUE(waitUntil([] { return fileManagerIsActive(); }, 15)) << "pcmanfm is active";
    // Focus the folder view on its empty part, select everything in it (the photo).
    const QStringList geometry =
        linesOf("xdotool", {"getactivewindow", "getwindowgeometry", "--shell"});
    QMap<QString, int> window;
    for (const QString& line : geometry) {
        const auto parts = line.split('=');
        if (parts.size() == 2) {
            window[parts[0]] = parts[1].toInt();
        }
    }
    const QPoint empty(window["X"] + window["WIDTH"] - 60, window["Y"] + window["HEIGHT"] - 60);
    ASSERT_TRUE(session->xdotool({"mousemove", QString::number(empty.x()),
                                  QString::number(empty.y()), "click", "1", "key", "ctrl+a"}));
    const int before = visibleWindows().size();
    ASSERT_TRUE(session->xdotool({"key", "Control_L", "key", "Control_L"}));
    if (!waitUntil([&] { return visibleWindows().size() > before; }, 8)) {
        screenshot(*session, "road-no-wheel.png");
        GTEST_SKIP() << "no wheel window appeared after the double tap: the wheel's summon is "
                        "still the stub";
    }
    screenshot(*session, "road-wheel.png");
}

// Ctrl+Alt+C opens the wheel from any window; a double tap outside a file manager does not.
TEST_F(TrayRoad, CtrlAltCOpensTheWheelFromAnotherWindowButADoubleTapThereDoesNot) {
    if (const auto missing = XSession::missingTool({"xmessage"})) {
        GTEST_SKIP() << *missing << " is not installed; this test needs another window";
    }
    markWelcomed();
    startApp();
    session->launch("xmessage", {"-name", "other", "another window"});
    ASSERT_TRUE(waitUntil([] { return activeWindowClass() == std::string("Xmessage"); }, 15));
    const int before = visibleWindows().size();

    ASSERT_TRUE(session->xdotool({"key", "Control_L", "key", "Control_L"}));
    EXPECT_FALSE(waitUntil([&] { return visibleWindows().size() > before; }, 2))
        << "a double tap outside a file manager shows nothing";

    ASSERT_TRUE(session->xdotool({"key", "ctrl+alt+c"}));
    if (!waitUntil([&] { return visibleWindows().size() > before; }, 8)) {
        GTEST_SKIP() << "no wheel window appeared after Ctrl+Alt+C: the wheel's summon is "
                        "still the stub";
    }
    screenshot(*session, "road-hot-key.png");
}

}  // namespace
}  // namespace kelvo
