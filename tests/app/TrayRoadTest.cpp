// The tray application as a user meets it, on a private X display with openbox, a tray host
// (trayer) and pcmanfm.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <fstream>

#include "SessionBus.h"
#include "WindowsOnScreen.h"
#include "platform/input/ActiveWindow.h"
#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::linesOf;
using test::screenshot;
using test::shellValues;
using test::visibleWindows;
using test::waitUntil;
using test::wedgeOffset;
using test::XSession;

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
        // A bus of its own: the application owns its name there, apart from other tests'.
        bus = std::make_unique<test::SessionBus>(environment);
        environment.insert("DBUS_SESSION_BUS_ADDRESS",
                           bus->address().isEmpty() ? test::noBusAddress : bus->address());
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

    // The centre of the tray icon on screen: the application's window of icon size (an
    // alert may be up beside it).
    QPoint trayIconCentre() {
        for (const QString& window : visibleWindows()) {
            const auto values =
                shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", window}));
            if (values["WIDTH"] <= 64 && values["HEIGHT"] <= 64) {
                return {values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2};
            }
        }
        return {};
    }

    void selectInFileManager(const std::filesystem::path& folder);
    std::optional<QRect> wheelAfter(const QStringList& trigger);
    std::string noWheel() const;
    void pick(const QRect& wheel, const std::filesystem::path& file, const std::string& id);

    test::TempFolder home;
    // Declared before the session, so that the application ends before its bus does.
    std::unique_ptr<test::SessionBus> bus;
    std::unique_ptr<XSession> session;
    QProcessEnvironment environment;
};

TEST_F(TrayRoad, SitsInTheTrayOpensItsMenuAndQuitsFromIt) {
    markWelcomed();
    QProcess& app = startApp();
    const QPoint icon = trayIconCentre();
    ASSERT_FALSE(icon.isNull());
    screenshot(*session, "road-tray.png");

    const qsizetype before = visibleWindows().size();
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(icon.x()), QString::number(icon.y()), "click", "3"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows().size() > before; }, 10))
        << "the menu opened";
    screenshot(*session, "road-tray-menu.png");

    // Up from no active item reaches the last one, "Quit Kelvo Convert".
    ASSERT_TRUE(session->xdotool({"key", "Up", "key", "Return"}));
    ASSERT_TRUE(app.waitForFinished(test::scaledMilliseconds(10000))) << "the application quit";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

TEST_F(TrayRoad, TheFirstStartWelcomesOnceAndRemembersIt) {
    QProcess& app = startApp();
    QStringList alerts;
    ASSERT_TRUE(waitUntil(
        [&] {
            alerts = linesOf("xdotool", {"search", "--onlyvisible", "--name", "^Kelvo Convert$"});
            return !alerts.isEmpty();
        },
        10))
        << "the welcome alert opened";
    screenshot(*session, "road-welcome.png");
    std::ifstream stored(settingsFile());
    const std::string text((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_NE(text.find("convert.welcomed=true"), std::string::npos)
        << "stored before the alert shows, so quitting from it does not bring it back";
    // What the window manager offers for the alert: closing it, not maximising it.
    const QString actions =
        linesOf("xprop", {"-id", alerts.first(), "_NET_WM_ALLOWED_ACTIONS"}).join(' ');
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << actions.toStdString();
    EXPECT_FALSE(actions.contains("MAXIMIZE")) << actions.toStdString();

    // The tray menu opens while the alert is up.
    const qsizetype before = visibleWindows().size();
    const QPoint icon = trayIconCentre();
    ASSERT_FALSE(icon.isNull());
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(icon.x()), QString::number(icon.y()), "click", "3"}));
    EXPECT_TRUE(waitUntil([&] { return visibleWindows().size() > before; }, 10))
        << "the menu opened over the alert";
    screenshot(*session, "road-welcome-menu.png");
    ASSERT_TRUE(session->xdotool({"key", "Escape"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows().size() == before; }, 10));
    ASSERT_TRUE(session->xdotool({"windowactivate", "--sync", alerts.first(), "key", "Return"}));
    EXPECT_TRUE(waitUntil(
        [] {
            return linesOf("xdotool", {"search", "--onlyvisible", "--name", "^Kelvo Convert$"})
                .isEmpty();
        },
        10))
        << "Return answered the alert";
    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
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
    // From the bottom: Quit, Settings, How it works, Add to file managers, Open at login.
    ASSERT_TRUE(session->xdotool(
        {"key", "Up", "key", "Up", "key", "Up", "key", "Up", "key", "Up", "key", "Return"}));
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

// A photo in a folder of its own, optionally with words on it.
std::filesystem::path makePhoto(const test::TempFolder& folder, const QString& words = {}) {
    QImage photo(800, 300, QImage::Format_RGB32);
    photo.fill(words.isEmpty() ? QColor(200, 120, 40) : QColor(Qt::white));
    if (!words.isEmpty()) {
        QPainter painter(&photo);
        QFont font;
        font.setPixelSize(72);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(photo.rect(), Qt::AlignCenter, words);
    }
    auto path = folder / "photo.jpg";
    photo.save(QString::fromStdString(path.string()), "JPG", 95);
    return path;
}

const QPoint wheelPoint(640, 400);

// Opens the photo's folder in pcmanfm, selects everything in it (the photo) and rests the
// pointer in the middle of the screen, where the wheel has room.
void TrayRoad::selectInFileManager(const std::filesystem::path& folder) {
    session->launch("pcmanfm", {QString::fromStdString(folder.string())}, environment);
    ASSERT_TRUE(waitUntil([] { return fileManagerIsActive(); }, 15)) << "pcmanfm is active";
    const auto window =
        shellValues(linesOf("xdotool", {"getactivewindow", "getwindowgeometry", "--shell"}));
    const QPoint empty(window["X"] + window["WIDTH"] - 60, window["Y"] + window["HEIGHT"] - 60);
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(empty.x()), QString::number(empty.y()), "click", "1", "key",
         "ctrl+a", "mousemove", QString::number(wheelPoint.x()), QString::number(wheelPoint.y())}));
}

// The wheel's window once `trigger` has been sent, or none.
std::optional<QRect> TrayRoad::wheelAfter(const QStringList& trigger) {
    const QStringList before = visibleWindows();
    if (!session->xdotool(trigger)) {
        return std::nullopt;
    }
    return test::newWheel(before, 8);
}

// Saves the screen for diagnosis and says that no wheel appeared.
std::string TrayRoad::noWheel() const {
    const QString name = QString("road-no-wheel-%1.png")
                             .arg(::testing::UnitTest::GetInstance()->current_test_info()->name());
    screenshot(*session, name);
    return "no wheel window appeared; the screen is in " + test::renderFile(name).toStdString();
}

// Clicks option `id` of the wheel for `file`, once its opening animation has settled.
void TrayRoad::pick(const QRect& wheel, const std::filesystem::path& file, const std::string& id) {
    const auto offset = wedgeOffset(file, id);
    ASSERT_TRUE(offset) << "the wheel offers " << id;
    waitUntil([] { return false; }, 0.8);
    const QPoint at = wheel.center() + QPoint(1, 1) + *offset;
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
}

TEST_F(TrayRoad, ADoubleTapOnAPhotoInTheFileManagerMakesAPngBesideIt) {
    if (const auto missing = XSession::missingTool({"pcmanfm"})) {
        GTEST_SKIP() << *missing << " is not installed; the whole road needs it";
    }
    markWelcomed();
    const test::TempFolder photos;
    const auto photo = makePhoto(photos);
    const auto original = test::snapshotOf(photo);
    startApp();
    selectInFileManager(photos.path());
    const auto wheel = wheelAfter({"key", "Control_L", "key", "Control_L"});
    ASSERT_TRUE(wheel) << noWheel();
    EXPECT_LE((wheel->center() + QPoint(1, 1) - wheelPoint).manhattanLength(), 2)
        << "the wheel is centred on the pointer";
    screenshot(*session, "road-wheel.png");

    const QStringList before = visibleWindows();
    pick(*wheel, photo, "png");
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(photos / "photo.png"); }, 30))
        << "photo.png lands beside the photo";
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const auto g =
                    shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", window}));
                if (!before.contains(window) && g["HEIGHT"] < 100) {
                    return true;
                }
            }
            return false;
        },
        5))
        << "a toast shows";
    screenshot(*session, "road-png-ready.png");
    EXPECT_EQ(test::snapshotOf(photo), original) << "the source is never changed";
}

TEST_F(TrayRoad, ExtractTextFromTheHotKeyPutsTheTextOnTheClipboard) {
    if (const auto missing = XSession::missingTool({"pcmanfm"})) {
        GTEST_SKIP() << *missing << " is not installed; the whole road needs it";
    }
    markWelcomed();
    const test::TempFolder photos;
    const auto photo = makePhoto(photos, "KELVO CONVERT");
    QProcess& app = startApp();
    selectInFileManager(photos.path());
    const auto wheel = wheelAfter({"key", "ctrl+alt+c"});
    ASSERT_TRUE(wheel) << noWheel();
    pick(*wheel, photo, "ocr");
    std::optional<std::string> text;
    EXPECT_TRUE(waitUntil(
        [&] {
            text = test::clipboardText();
            return text && text->find("KELVO") != std::string::npos;
        },
        30))
        << "the clipboard holds: " << text.value_or("(nothing)")
        << "\nthe application said: " << app.readAllStandardError().toStdString();
    screenshot(*session, "road-text-copied.png");
    EXPECT_EQ(photos.names(), std::set<std::string>{"photo.jpg"})
        << "extracting text writes no file";
}

// Ctrl+Alt+C opens the wheel from any window; a double tap outside a file manager does not.
TEST_F(TrayRoad, CtrlAltCAnswersFromAnotherWindowAndADoubleTapThereSaysWhy) {
    if (const auto missing = XSession::missingTool({"xmessage"})) {
        GTEST_SKIP() << *missing << " is not installed; this test needs another window";
    }
    markWelcomed();
    startApp();
    session->launch("xmessage", {"-name", "other", "another window"});
    ASSERT_TRUE(waitUntil([] { return activeWindowClass() == std::string("Xmessage"); }, 15));
    const QStringList before = visibleWindows();

    // A toast, low and narrow, and no wheel.
    ASSERT_TRUE(session->xdotool({"key", "Control_L", "key", "Control_L"}));
    bool toast = false;
    bool wheel = false;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const auto g =
                    shellValues(linesOf("xdotool", {"getwindowgeometry", "--shell", window}));
                if (!before.contains(window)) {
                    toast = toast || g["HEIGHT"] < 100;
                    wheel = wheel || g["HEIGHT"] >= 400;
                }
            }
            return toast;
        },
        8))
        << "a double tap outside a file manager says why nothing opens";
    EXPECT_FALSE(wheel);
    screenshot(*session, "road-double-tap-elsewhere.png");

    // The hot key asks the file manager wherever the focus is; with none open, it says so.
    const QStringList afterTap = visibleWindows();
    ASSERT_TRUE(session->xdotool({"key", "ctrl+alt+c"}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList now = visibleWindows();
            return std::any_of(now.begin(), now.end(),
                               [&](const QString& window) { return !afterTap.contains(window); });
        },
        8))
        << noWheel();
    screenshot(*session, "road-hot-key.png");
}

}  // namespace
}  // namespace kelvo
