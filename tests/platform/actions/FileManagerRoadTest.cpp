// "Convert with Kelvo Convert…" run by the real Dolphin and the real Thunar from their own
// context menus. On a private X display with openbox and a tray, and on a session bus of the
// test's own, the tray application starts in a fresh home and writes its entries there; the
// file manager shows a folder holding a photo; the photo is selected and the context menu
// opened from the keyboard; the entry is clicked where its words show, as a user finds it; the
// file manager runs the entry, which hands the photo to the running application; the wheel
// opens naming the photo, and a click on PNG makes photo.png beside it.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "ScreenText.h"
#include "tests/app/WindowsOnScreen.h"
#include "tests/support/Renders.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::linesOf;
using test::waitUntil;
using test::XSession;

struct FileManagerCase {
    const char* name;
    const char* program;
    /// The class of its windows, for xdotool.
    const char* windowClass;
    /// The file the application writes the file manager's entry into, under the home.
    const char* entry;
    /// The entry names the installed icon's file, so that its icon shows beside it although
    /// the test's prefix is in no icon theme's search path (libfm's file-manager actions).
    bool showsOurIcon;
};

void PrintTo(const FileManagerCase& manager, std::ostream* out) {
    *out << manager.name;
}

const FileManagerCase fileManagers[] = {
    {"Dolphin", "dolphin", "dolphin", ".local/share/kio/servicemenus/kelvo-convert.desktop", false},
    {"Thunar", "thunar", "Thunar", ".config/Thunar/uca.xml", false},
    // Through libfm's file-manager actions, which libfm-modules provides.
    {"PCManFM", "pcmanfm", "Pcmanfm", ".local/share/file-manager/actions/kelvo-convert.desktop",
     true},
};

/// True when `area` of `screen` holds the orange of our icon's arrow (#e07b00), which neither
/// a menu's greys nor the icon theme's broken-image mark have.
bool showsOurArrow(const QImage& screen, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = screen.pixelColor(x, y);
            if (colour.hsvSaturation() > 150 && colour.hsvHue() >= 20 && colour.hsvHue() <= 45 &&
                colour.value() > 150) {
                return true;
            }
        }
    }
    return false;
}

// A session bus that starts no services: the desktop's own (gvfs, the accessibility bus, kded)
// would outlive the test and run with another home.
constexpr const char* busConfig =
    "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
    "</busconfig>";

constexpr const char* serviceName = "org.kelvo.Convert";
constexpr const char* entryWords = "Kelvo Convert";

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Asked with dbus-send, which holds no connection of this process open past the answer.
bool nameOwned(const QString& address, const QString& name) {
    return linesOf("dbus-send",
                   {"--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                    "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name})
        .join(' ')
        .contains("boolean true");
}

QByteArray contentsOf(const std::filesystem::path& file) {
    QFile read(text(file));
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// The mapped windows right under the root: a popup menu is one of them.
QStringList topWindows() {
    return linesOf("xdotool", {"search", "--onlyvisible", "--maxdepth", "1", "--name", ""});
}

class FileManagerRoad : public ::testing::TestWithParam<FileManagerCase> {
  protected:
    void SetUp() override {
        if (const auto missing =
                XSession::missingTool({GetParam().program, "Xvfb", "openbox", "trayer", "xdotool",
                                       "import", "tesseract", "dbus-daemon", "dbus-send"})) {
            GTEST_SKIP() << *missing << " is not installed; the file-manager road needs it";
        }
        session = std::make_unique<XSession>(XSession::Parts{true, true});
        ASSERT_TRUE(session->ready()) << session->problem();
        const auto runtime = home / "run";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("HOME", text(home.path()));
        environment.insert("XDG_CONFIG_HOME", text(home / ".config"));
        environment.insert("XDG_DATA_HOME", text(home / ".local/share"));
        environment.insert("XDG_CACHE_HOME", text(home / ".cache"));
        environment.insert("XDG_RUNTIME_DIR", text(runtime));
        // GTK would look for the accessibility bus, which this bus does not start.
        environment.insert("NO_AT_BRIDGE", "1");

        const auto config = home.write("bus.conf", busConfig);
        QProcess& bus = session->launch(
            "dbus-daemon", {"--config-file=" + text(config), "--nofork", "--print-address=1"},
            environment);
        QByteArray address;
        waitUntil(
            [&] {
                address += bus.readAllStandardOutput();
                return address.contains('\n');
            },
            20);
        busAddress = QString::fromUtf8(address.trimmed());
        ASSERT_FALSE(busAddress.isEmpty()) << "the test's bus started";
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);

        const auto settings = home / ".config" / "Kelvo" / "Kelvo Convert.conf";
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings) << "[General]\nconvert.welcomed=true\n";
    }

    void TearDown() override {
        if (HasFailure() && session && session->ready()) {
            test::screenshot(*session, shotName("failed"));
        }
    }

    QString shotName(const QString& step) const {
        return QString("fm-road-%1-%2.png").arg(GetParam().name, step);
    }

    // The whole screen as it is now.
    QImage screen() const {
        const QString file = text(home / "screen.png");
        return session->screenshot(file.toStdString()) ? QImage(file) : QImage();
    }

    // Reads `area` until a line holding `words` shows, or `seconds` pass; what was read last
    // goes into `read`.
    std::optional<test::ScreenLine> waitForLine(const QRect& area, const QString& words,
                                                test::TextLook look, double seconds,
                                                QString& read) {
        std::optional<test::ScreenLine> found;
        waitUntil(
            [&] {
                const auto lines = test::linesIn(screen(), area, look);
                read = test::allText(lines);
                found = test::lineWith(lines, words);
                return found.has_value();
            },
            seconds);
        return found;
    }

    test::TempFolder home;
    test::TempFolder photos;
    // Declared after the folders, so that its programs end before the folders go.
    std::unique_ptr<XSession> session;
    QProcessEnvironment environment;
    QString busAddress;
};

TEST_P(FileManagerRoad, ItsContextMenuEntryOpensTheWheelForTheFileAndAClickConverts) {
    const FileManagerCase& manager = GetParam();
    const auto photo = test::copyOfDataFile("images/libvips_sample.jpg", photos / "photo.jpg");
    const auto original = test::snapshotOf(photo);

    // The application installed, as a user starts it; it owns its name and writes the entries.
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    session->launch((prefix / "bin/kelvo-convert").string(), {}, environment);
    ASSERT_TRUE(waitUntil([&] { return nameOwned(busAddress, serviceName); }, 30))
        << "the tray application owns its name on the bus";
    const auto entry = home / manager.entry;
    ASSERT_TRUE(waitUntil([&] { return contentsOf(entry).contains("--open --"); }, 30))
        << "the application wrote " << entry;

    session->launch(manager.program, {text(photos.path())}, environment);
    QString window;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList found =
                linesOf("xdotool", {"search", "--onlyvisible", "--class", manager.windowClass});
            window = found.value(0);
            return !window.isEmpty();
        },
        60))
        << manager.program << " opened a window";

    // Once the folder shows the photo: a click on empty ground in the folder view, everything
    // selected, and the context menu of the selection from the keyboard's menu key.
    const QRect frame = test::windowGeometry(window);
    QString read;
    ASSERT_TRUE(waitForLine(frame, "photo.jpg", test::TextLook::darkOnLight, 60, read))
        << manager.program << " shows the photo; its window reads:\n"
        << read.toStdString();
    const QPoint ground = frame.bottomRight() - QPoint(90, 90);
    const QStringList before = topWindows();
    ASSERT_TRUE(
        session->xdotool({"windowactivate", "--sync", window, "mousemove",
                          QString::number(ground.x()), QString::number(ground.y()), "click", "1",
                          "key", "--clearmodifiers", "ctrl+a", "key", "--clearmodifiers", "Menu"}));
    std::optional<QRect> menu;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& top : topWindows()) {
                const QRect geometry = test::windowGeometry(top);
                if (!before.contains(top) && geometry.width() >= 100 && geometry.height() >= 100) {
                    menu = geometry;
                }
            }
            return menu.has_value();
        },
        30))
        << "the context menu opened";
    const auto line = waitForLine(*menu, entryWords, test::TextLook::darkOnLight, 30, read);
    ASSERT_TRUE(line) << "the menu offers Convert with Kelvo Convert…; it reads:\n"
                      << read.toStdString();
    test::screenshot(*session, shotName("menu"));
    // The entry's label, not the sentence that says what it does (libfm once showed that).
    EXPECT_TRUE(line->text.contains("Convert with") && !line->text.contains("selected"))
        << "the entry reads: " << line->text.toStdString();
    if (manager.showsOurIcon) {
        // Left of the words, or at the line's start where the reading took the icon for one.
        const QRect beside(line->box.left() - 32, line->box.top() - 6, 56, line->box.height() + 12);
        EXPECT_TRUE(showsOurArrow(screen(), beside)) << "the entry shows our icon";
    }

    const QStringList shown = test::visibleWindows();
    const QPoint at = line->box.center();
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    const auto wheel = test::newWheel(shown, 60);
    ASSERT_TRUE(wheel) << "the running application opened the wheel";

    // The hub names the photo, light on dark, under its picture.
    const QRect hub(wheel->center() - QPoint(100, 100), QSize(200, 200));
    EXPECT_TRUE(waitForLine(hub, "photo.jpg", test::TextLook::lightOnDark, 30, read))
        << "the wheel names the photo; its hub reads:\n"
        << read.toStdString();
    test::screenshot(*session, shotName("wheel"));

    // A click on PNG once the opening animation has settled.
    const auto offset = test::wedgeOffset(photo, "png");
    ASSERT_TRUE(offset) << "the wheel offers PNG";
    test::serveEvents(800);
    const QPoint png = wheel->center() + QPoint(1, 1) + *offset;
    ASSERT_TRUE(session->xdotool(
        {"mousemove", QString::number(png.x()), QString::number(png.y()), "click", "1"}));
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(photos / "photo.png"); }, 60))
        << "photo.png lands beside the photo";
    test::screenshot(*session, shotName("converted"));
    EXPECT_EQ(test::snapshotOf(photo), original) << "the source is never changed";
}

INSTANTIATE_TEST_SUITE_P(RealFileManagers, FileManagerRoad, ::testing::ValuesIn(fileManagers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
