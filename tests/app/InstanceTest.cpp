// One running application: "--open" hands its files to it over a real session bus, D-Bus
// starts it through its service file, it runs by itself where there is no bus, a second start
// ends, and what it makes is revealed in the file manager that asked. On a private X display
// with openbox.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <thread>

#include "SessionBus.h"
#include "WindowsOnScreen.h"
#include "app/OpenService.h"
#include "platform/DesktopWords.h"
#include "platform/actions/ActionFiles.h"
#include "tests/support/FileManagerOnBus.h"
#include "tests/support/MediaPlaylists.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowShape.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::screenshot;
using test::visibleWindows;
using test::waitUntil;
using test::XSession;

constexpr const char* serviceName = "org.kelvo.Convert";

/// How a run of the program ended.
struct Ended {
    int exitCode = -1;
    QString standardError;
};

class Instance : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing =
                XSession::missingTool({"Xvfb", "openbox", "xdotool", "dbus-daemon"})) {
            GTEST_SKIP() << *missing << " is not installed; the hand-over tests need it";
        }
        session = std::make_unique<XSession>(XSession::Parts{true, false});
        ASSERT_TRUE(session->ready()) << session->problem();
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(home.path().string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        const auto settings = home / ".config" / "Kelvo" / "Kelvo Convert.conf";
        std::filesystem::create_directories(settings.parent_path());
        std::ofstream(settings) << "[General]\nconvert.welcomed=true\n";
        photo = test::copyOfDataFile("images/libvips_sample.jpg", photos / "photo.jpg");
    }

    void TearDown() override {
        // An application that D-Bus started is no child of this test: end it by its id.
        if (bus) {
            if (const int owner = bus->ownerProcess(serviceName); owner > 0) {
                ::kill(owner, SIGTERM);
            }
        }
    }

    // A bus of this test's own, whose daemon starts the built program for the service's name
    // when `activatable`.
    void useBus(bool activatable) {
        if (activatable) {
            test::SessionBus::writeService(data.path(), serviceName, KELVO_CONVERT_BINARY);
        }
        bus = std::make_unique<test::SessionBus>(
            environment, activatable ? data.path() : std::filesystem::path());
        ASSERT_FALSE(bus->address().isEmpty()) << "dbus-daemon did not start";
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus->address());
    }

    // The tray application, in the background.
    QProcess& startTray(const QStringList& arguments = {}) {
        return session->launch(KELVO_CONVERT_BINARY, arguments, environment);
    }

    // Runs the program in `folder` and waits for it to end.
    Ended run(const QStringList& arguments, const std::filesystem::path& folder) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(folder.string()));
        program.start(KELVO_CONVERT_BINARY, arguments);
        if (!program.waitForFinished(test::scaledMilliseconds(60000))) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }

    // Clicks option `id` of the wheel for `file`, once its opening animation has settled.
    void pick(const QRect& wheel, const std::filesystem::path& file, const std::string& id) {
        const auto offset = test::wedgeOffset(file, id);
        ASSERT_TRUE(offset) << "the wheel offers " << id;
        test::serveEvents(800);
        const QPoint at = wheel.center() + QPoint(1, 1) + *offset;
        ASSERT_TRUE(session->xdotool(
            {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    }

    test::TempFolder home;
    test::TempFolder data;
    test::TempFolder photos;
    std::filesystem::path photo;
    // Declared before the session, so that the application ends before its bus does.
    std::unique_ptr<test::SessionBus> bus;
    std::unique_ptr<XSession> session;
    QProcessEnvironment environment;
};

// The relative path is taken against the caller's working folder: the wheel converts the photo
// there.
TEST_F(Instance, OpenHandsTheFilesToTheRunningApplication) {
    useBus(false);
    QProcess& tray = startTray();
    ASSERT_TRUE(waitUntil([&] { return bus->owned(serviceName); }, 20))
        << "the tray application owns its name";
    const QStringList before = visibleWindows();
    const Ended open = run({"--open", "photo.jpg"}, photos.path());
    EXPECT_EQ(open.exitCode, 0) << open.standardError.toStdString();
    const auto wheel = test::newWheel(before, 10);
    ASSERT_TRUE(wheel) << "the running application opened the wheel";
    screenshot(*session, "instance-wheel.png");
    pick(*wheel, photo, "png");
    if (!waitUntil([&] { return std::filesystem::exists(photos / "photo.png"); }, 30)) {
        screenshot(*session, "instance-no-png.png");
        std::string names;
        for (const std::string& name : photos.names()) {
            names += " " + name;
        }
        ADD_FAILURE() << "photo.png did not land beside the photo; the folder holds" << names
                      << "; on the screen:" << test::windowsOnScreen();
    }
    EXPECT_EQ(tray.state(), QProcess::Running);
}

// FIFOs, devices and playlists named as photos, movies and songs, opened all at once and one by
// one: every call is answered, and the wheel still opens, paints and converts.
TEST_F(Instance, HostileFilesLeaveTheApplicationAnsweringPaintingAndConverting) {
    useBus(false);
    QProcess& tray = startTray();
    ASSERT_TRUE(waitUntil([&] { return bus->owned(serviceName); }, 20))
        << "the tray application owns its name";
    test::TempFolder hostile;
    const auto video =
        test::copyOfDataFile("video/mp4parse_video_rotation_90.mp4", data / "private.mp4");
    QStringList names;
    const char* extensions[] = {"png", "jpg", "heic", "pdf", "mp4", "mov", "mp3", "m4a"};
    for (int i = 0; i < 10; ++i) {
        const std::string fifo = "fifo" + std::to_string(i) + "." + extensions[i % 8];
        ASSERT_EQ(::mkfifo((hostile / fifo).c_str(), 0600), 0);
        const std::string device = "device" + std::to_string(i) + "." + extensions[i % 8];
        std::filesystem::create_symlink(i % 2 ? "/dev/zero" : "/dev/urandom", hostile / device);
        names << QString::fromStdString(fifo) << QString::fromStdString(device);
    }
    const auto playlists = test::playlistsNaming(video);
    QStringList lists;
    for (int i = 0; i < 10; ++i) {
        const std::string list = "list" + std::to_string(i) + (i % 2 ? ".mp4" : ".m4a");
        hostile.write(list, playlists[i % playlists.size()].text);
        lists << QString::fromStdString(list);
    }
    const Ended all = run(QStringList{"--open", "--"} + names + lists, hostile.path());
    EXPECT_EQ(all.exitCode, 0) << "the call with all of them was answered";
    // The last ones close the wheel that the playlists opened: a FIFO or a device is left out.
    for (const QString& name : lists + names) {
        const Ended one = run({"--open", "--", name}, hostile.path());
        EXPECT_EQ(one.exitCode, 0) << name.toStdString() << " was answered";
        if (tray.state() != QProcess::Running) {
            ADD_FAILURE() << "tray ended: " << tray.exitCode() << " " << tray.exitStatus() << " "
                          << tray.readAllStandardError().toStdString()
                          << tray.readAllStandardOutput().toStdString();
            return;
        }
    }
    const QStringList before = visibleWindows();
    const Ended open = run({"--open", "photo.jpg"}, photos.path());
    EXPECT_EQ(open.exitCode, 0) << open.standardError.toStdString();
    const auto wheel = test::newWheel(before, 20);
    ASSERT_TRUE(wheel) << "the wheel opened for the photo";
    screenshot(*session, "instance-after-hostile-files.png");
    pick(*wheel, photo, "png");
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(photos / "photo.png"); }, 60))
        << "the photo was converted";
    EXPECT_EQ(tray.state(), QProcess::Running);
}

// The Exec line of an action file, its words split by the desktop-entry rules and %F put in as
// `file`, one argument: bytes, since a QString cannot hold a name that is not UTF-8.
std::vector<std::string> execCommand(const QString& entry, const std::filesystem::path& file) {
    for (const QString& line : entry.split('\n')) {
        if (!line.startsWith("Exec=")) {
            continue;
        }
        std::vector<std::string> words;
        for (const QString& word : QProcess::splitCommand(line.mid(5))) {
            words.push_back(word == "%F" ? file.string() : word.toStdString());
        }
        return words;
    }
    return {};
}

// `text` in single quotes for sh, as Thunar quotes each path.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Each file manager's command line for `file`, as the file manager runs it: the desktop-entry
// actions of Dolphin, Nemo and PCManFM split by their rules, Thunar's command through "sh -c",
// and the script of Nautilus and Caja with the name relative to its folder.
std::vector<std::pair<std::string, std::vector<std::string>>> fileManagerCommands(
    const std::filesystem::path& file, const std::filesystem::path& scriptFolder) {
    const QString program = KELVO_CONVERT_BINARY;
    std::string thunar = ActionFiles::thunarCommand(program).toStdString();
    thunar.replace(thunar.find("%F"), 2, shellQuoted(file.string()));
    const auto script = scriptFolder / "Convert with Kelvo Convert";
    std::ofstream(script) << ActionFiles::script(program).toStdString();
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return {
        {"Dolphin", execCommand(ActionFiles::kioServiceMenu(program), file)},
        {"Nemo", execCommand(ActionFiles::nemoAction(program), file)},
        {"PCManFM", execCommand(ActionFiles::fileManagerAction(program), file)},
        {"Thunar", {"/bin/sh", "-c", thunar}},
        {"Nautilus", {script.string(), file.filename().string()}},
    };
}

// Runs `command` with `environment` and waits: its exit status, or -1.
int runBytes(const std::vector<std::string>& command, const QProcessEnvironment& environment,
             const std::filesystem::path& folder) {
    std::vector<std::string> variables;
    for (const QString& variable : environment.toStringList()) {
        variables.push_back(variable.toStdString());
    }
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (const std::string& variable : variables) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    if (!waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 60)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A name of bytes that are not UTF-8 and a line feed, from each file manager's installed action:
// the running application gets every byte, shows the wheel, and converts it.
TEST_F(Instance, AnyFileNameIsConvertedFromEveryFileManagersAction) {
    useBus(false);
    startTray();
    ASSERT_TRUE(waitUntil([&] { return bus->owned(serviceName); }, 20))
        << "the tray application owns its name";
    test::TempFolder scripts;
    for (int index = 0; index < 5; ++index) {
        test::TempFolder folder;
        const std::string stem = "\xff\xfe\n" + std::to_string(index);
        const auto source =
            test::copyOfDataFile("images/libvips_sample.jpg", folder / (stem + ".jpg"));
        const auto [manager, command] = fileManagerCommands(source, scripts.path())[index];
        SCOPED_TRACE(manager);
        ASSERT_GE(command.size(), 2u) << "the entry has a command line";
        const QStringList before = visibleWindows();
        EXPECT_EQ(runBytes(command, environment, folder.path()), 0);
        const auto wheel = test::newWheel(before, 20);
        ASSERT_TRUE(wheel) << "the wheel opened for the file";
        pick(*wheel, source, "png");
        if (!waitUntil([&] { return std::filesystem::exists(folder / (stem + ".png")); }, 60)) {
            screenshot(*session, QString("instance-no-png-%1.png").arg(manager.c_str()));
            ADD_FAILURE() << "the file was not converted beside itself; on the screen:"
                          << test::windowsOnScreen();
        }
        // The wheel closes after the pick; the next entry opens it anew. A window of the start
        // (its message) may have gone meanwhile, so no window beyond those before is left.
        ASSERT_TRUE(waitUntil(
            [&] {
                const QStringList now = visibleWindows();
                return std::all_of(now.begin(), now.end(),
                                   [&](const QString& window) { return before.contains(window); });
            },
            20));
    }
}

TEST_F(Instance, TheFirstOpenStartsTheApplicationThroughItsServiceFile) {
    useBus(true);
    ASSERT_FALSE(bus->owned(serviceName));
    const QStringList before = visibleWindows();
    const Ended open = run({"--open", QString::fromStdString(photo.string())}, home.path());
    EXPECT_EQ(open.exitCode, 0) << open.standardError.toStdString();
    EXPECT_TRUE(bus->owned(serviceName)) << "D-Bus started the tray application";
    EXPECT_TRUE(test::newWheel(before, 10)) << "the started application opened the wheel";
}

// A file manager's entry runs "--open": here a shell that the kernel names "nautilus" after
// the link it was started through. What the wheel makes is revealed in that file manager by its
// own bus name, not by whichever program owns org.freedesktop.FileManager1.
TEST_F(Instance, WhatIsMadeIsRevealedInTheFileManagerThatAsked) {
    useBus(false);
    const test::BusName nautilus("org.gnome.Nautilus", true, bus->address());
    const test::BusName other("org.freedesktop.FileManager1", true, bus->address());
    ASSERT_FALSE(HasFailure()) << "the file managers took their names";
    startTray();
    ASSERT_TRUE(waitUntil([&] { return bus->owned(serviceName); }, 20))
        << "the tray application owns its name";
    const std::filesystem::path fakeNautilus = data / "nautilus";
    std::filesystem::create_symlink("/bin/sh", fakeNautilus);
    const QStringList before = visibleWindows();
    QProcess entry;
    entry.setProcessEnvironment(environment);
    entry.setWorkingDirectory(QString::fromStdString(photos.path().string()));
    // A command before the last, so that the shell does not hand its process over to it.
    entry.start(QString::fromStdString(fakeNautilus.string()),
                {"-c", "\"$0\" --open -- \"$@\"; exit $?", KELVO_CONVERT_BINARY, "photo.jpg"});
    ASSERT_TRUE(entry.waitForFinished(test::scaledMilliseconds(60000)));
    EXPECT_EQ(entry.exitCode(), 0) << entry.readAllStandardError().toStdString();
    const auto wheel = test::newWheel(before, 10);
    ASSERT_TRUE(wheel) << "the running application opened the wheel";
    pick(*wheel, photo, "png");
    ASSERT_TRUE(waitUntil([&] { return !nautilus.manager.calls.empty(); }, 30))
        << "reveal asked the file manager that ran the entry";
    const QString made =
        QUrl::fromLocalFile(QString::fromStdString((photos / "photo.png").string()))
            .toString(QUrl::FullyEncoded);
    EXPECT_EQ(nautilus.manager.calls, QList<QStringList>{{made}});
    EXPECT_TRUE(other.manager.calls.empty()) << "the other file manager was left alone";
}

TEST_F(Instance, WithoutABusOpenRunsTheApplicationItself) {
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    const QStringList before = visibleWindows();
    QProcess& app = startTray({"--open", QString::fromStdString(photo.string())});
    EXPECT_TRUE(test::newWheel(before, 20)) << "the wheel opened for the photo";
    EXPECT_EQ(app.state(), QProcess::Running) << "it stays as the tray application";
}

/// A scaled desktop: the factor asked of Qt and the X resources' Xft.dpi, if any.
struct ScaleCase {
    const char* name;
    const char* factor;
    const char* dpi;
};

class Scaled : public Instance, public ::testing::WithParamInterface<ScaleCase> {};

// On the 1280 x 800 screen at twice the size, 640 x 400 points, the wheel's 480-point canvas
// is drawn smaller to fit; asked to scale both ways, the program scales once (four times would
// put most of the wheel off the screen).
TEST_P(Scaled, TheWheelStaysOnTheSmallScreen) {
    const ScaleCase& c = GetParam();
    if (c.dpi != nullptr) {
        QProcess resources;
        resources.start("xrdb", {"-merge"});
        ASSERT_TRUE(resources.waitForStarted());
        resources.write(QByteArray("Xft.dpi: ") + c.dpi + "\n");
        resources.closeWriteChannel();
        ASSERT_TRUE(resources.waitForFinished(test::scaledMilliseconds(10000)));
        ASSERT_EQ(resources.exitCode(), 0);
    }
    if (c.factor != nullptr) {
        environment.insert("QT_SCALE_FACTOR", c.factor);
    }
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    const QStringList before = visibleWindows();
    QProcess& app = startTray({"--open", QString::fromStdString(photo.string())});
    const auto window = test::newWheel(before, 20);
    ASSERT_TRUE(window) << "the wheel opened for the photo";
    test::serveEvents(800);  // its opening spring
    screenshot(*session, QString("scaled-wheel-%1.png").arg(c.name));
    // The canvas is the window less the room for the shadow: 480 of its 528 points.
    const double canvasShare = 480.0 / 528.0;
    const QSizeF canvasSize = QSizeF(window->size()) * canvasShare;
    const QRectF canvas(QPointF(window->center()) + QPointF(0.5, 0.5) -
                            QPointF(canvasSize.width(), canvasSize.height()) / 2,
                        canvasSize);
    const QRectF screen(0, 0, 1280, 800);
    EXPECT_TRUE(screen.adjusted(-1, -1, 1, 1).contains(canvas))
        << "the wheel at " << canvas.x() << "," << canvas.y() << " " << canvas.width() << "x"
        << canvas.height();
    // Drawn at two device pixels a point, 320 points at the least: at least 640 pixels wide.
    EXPECT_GE(canvas.width(), 639) << "drawn no smaller than it must be";
    // No compositor runs here: the window is cut round at device pixels, not in points (which
    // would step its edge two pixels at a time).
    std::vector<QRect> shape;
    for (const QString& each : visibleWindows()) {
        if (test::windowGeometry(each) == *window) {
            shape = test::boundingShape(each.toULong());
        }
    }
    ASSERT_GT(shape.size(), 1U) << "the wheel's window is cut round";
    EXPECT_TRUE(std::any_of(shape.begin(), shape.end(), [](const QRect& row) {
        return row.y() % 2 != 0 || row.height() % 2 != 0;
    })) << "the edge steps by single device pixels";
    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
}

// The toast that says there is no tray, the program's longest sentence, stays on the same small
// screen: wrapped onto lines where one line would run off it.
TEST_P(Scaled, TheNoTrayToastStaysOnTheSmallScreen) {
    const ScaleCase& c = GetParam();
    if (c.dpi != nullptr) {
        QProcess resources;
        resources.start("xrdb", {"-merge"});
        ASSERT_TRUE(resources.waitForStarted());
        resources.write(QByteArray("Xft.dpi: ") + c.dpi + "\n");
        resources.closeWriteChannel();
        ASSERT_TRUE(resources.waitForFinished(test::scaledMilliseconds(10000)));
        ASSERT_EQ(resources.exitCode(), 0);
    }
    if (c.factor != nullptr) {
        environment.insert("QT_SCALE_FACTOR", c.factor);
    }
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    // No tray host runs here: the start says so in a toast, at the pointer in the middle.
    QProcess move;
    move.start("xdotool", {"mousemove", "640", "400"});
    ASSERT_TRUE(move.waitForFinished(test::scaledMilliseconds(10000)));
    QProcess& app = startTray();
    std::optional<QRect> toast;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindows()) {
                const QRect geometry = test::windowGeometry(window);
                if (geometry.width() > geometry.height()) {
                    toast = geometry;
                }
            }
            return toast.has_value();
        },
        20))
        << "the toast that there is no tray showed";
    test::serveEvents(300);
    screenshot(*session, QString("scaled-toast-%1.png").arg(c.name));
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(*toast))
        << "the toast at " << toast->x() << "," << toast->y() << " " << toast->width() << "x"
        << toast->height();
    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
}

INSTANTIATE_TEST_SUITE_P(TwiceTheSize, Scaled,
                         ::testing::Values(ScaleCase{"factor", "2", nullptr},
                                           ScaleCase{"dpi", nullptr, "192"},
                                           ScaleCase{"factorAndDpi", "2", "192"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Instance, ASecondStartOpensTheSettingsWindowSaysSoAndEnds) {
    useBus(false);
    QProcess& first = startTray();
    ASSERT_TRUE(waitUntil([&] { return bus->owned(serviceName); }, 20));
    // No tray host runs here, as on GNOME: the settings window is the way in.
    auto settingsWindows = [] {
        return test::linesOf("xdotool", {"search", "--onlyvisible", "--name", "^Kelvo Convert$"});
    };
    EXPECT_TRUE(settingsWindows().isEmpty()) << "a start after the first opens no window";
    const Ended second = run({}, home.path());
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.standardError.trimmed().split('\n').filter("Kelvo").size(), 1)
        << second.standardError.toStdString();
    EXPECT_TRUE(second.standardError.contains(DesktopWords::alreadyRunningSettingsShown))
        << second.standardError.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    ASSERT_TRUE(waitUntil([&] { return !settingsWindows().isEmpty(); }, 20))
        << "the running application showed no settings window";
    test::serveEvents(300);
    screenshot(*session, "settings-window.png");
    // A third start brings the same window back rather than another.
    EXPECT_EQ(run({}, home.path()).exitCode, 0);
    test::serveEvents(300);
    EXPECT_EQ(settingsWindows().size(), 1);
}

// This process's name as the kernel keeps it.
std::string ownName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

/// The service of the application, served by this test process on the test's bus.
class Service : public Instance {
  protected:
    void SetUp() override {
        Instance::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useBus(false);
        connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus->address(), "instance-test"));
        ASSERT_EQ(service.claim(*connection), OpenService::Claim::claimed);
    }
    void TearDown() override {
        connection.reset();
        QDBusConnection::disconnectFromBus("instance-test");
        Instance::TearDown();
    }

    std::vector<OpenedFiles> received;
    std::vector<std::optional<FileManagerSource>> sources;
    OpenService service{[this](OpenedFiles opened, std::optional<FileManagerSource> source) {
        received.push_back(std::move(opened));
        sources.push_back(std::move(source));
    }};
    std::unique_ptr<QDBusConnection> connection;
};

// "--open" run by this process as the file managers' entries run it: the file URI gives its
// path, the relative path is made absolute in the caller's folder, a file elsewhere is named
// apart, and the program that asked is this one, with its process id, showing the folder.
TEST_F(Service, OpenNamesTheFilesAndTheProgramThatAsked) {
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(QString::fromStdString(photos.path().string()));
    const QString uri =
        QUrl::fromLocalFile(QString::fromStdString((photos / "a b.jpg").string())).toString();
    client.start(KELVO_CONVERT_BINARY, {"--open", "--", uri, "sub/../c.jpg", "sftp://host/d.jpg"});
    ASSERT_TRUE(waitUntil([&] { return !received.empty(); }, 30)) << "Open arrived";
    EXPECT_TRUE(waitUntil([&] { return client.state() == QProcess::NotRunning; }, 30));
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(received.front(),
              (OpenedFiles{{photos / "a b.jpg", photos / "c.jpg"}, {"sftp://host/d.jpg"}}));
    EXPECT_EQ(sources.front(), (FileManagerSource{ownName(), ::getpid(), {photos.path()}}));
}

// A direct caller: relative paths are dropped (its folder is unknown), and a named caller that
// the bus does not confirm keeps its name without a process id.
TEST_F(Service, AnotherCallerGivesAbsolutePathsOnly) {
    QDBusConnection caller = QDBusConnection::connectToBus(bus->address(), "instance-caller");
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, "/", serviceName, "Open");
    call << QStringList{"relative.jpg", "/somewhere/d.jpg"} << QString("nemo");
    caller.asyncCall(call);
    ASSERT_TRUE(waitUntil([&] { return !received.empty(); }, 30)) << "Open arrived";
    QDBusConnection::disconnectFromBus("instance-caller");
    EXPECT_EQ(received.front(), (OpenedFiles{{"/somewhere/d.jpg"}, {}}));
    EXPECT_EQ(sources.front(), (FileManagerSource{"nemo", std::nullopt, {"/somewhere"}}));
}

// A bus that stops answering once it has passed Open on (as one that other programs keep busy):
// the files still go on within moments, by the caller's own word, where waiting for the bus to
// name the calling process would hold the main thread until D-Bus gives up (25 s).
TEST_F(Service, ABusThatStopsAnsweringHoldsTheFilesBackOnlyBriefly) {
    QDBusConnection caller = QDBusConnection::connectToBus(bus->address(), "instance-caller");
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, "/", serviceName, "Open");
    call << QStringList{"/somewhere/d.jpg"} << QString("nemo");
    caller.asyncCall(call);
    // Qt's D-Bus thread takes the call in meanwhile; the main thread runs it once events are
    // served, after the daemon stopped.
    std::this_thread::sleep_for(test::scaled(std::chrono::milliseconds(1000)));
    const int daemon = bus->daemonProcess();
    ASSERT_GT(daemon, 0);
    ::kill(daemon, SIGSTOP);
    const bool arrived = waitUntil([&] { return !received.empty(); }, 5);
    ::kill(daemon, SIGCONT);
    ASSERT_TRUE(arrived) << "Open arrived while the bus did not answer";
    QDBusConnection::disconnectFromBus("instance-caller");
    EXPECT_EQ(received.front(), (OpenedFiles{{"/somewhere/d.jpg"}, {}}));
    EXPECT_EQ(sources.front(), (FileManagerSource{"nemo", std::nullopt, {"/somewhere"}}));
}

}  // namespace
}  // namespace kelvo
