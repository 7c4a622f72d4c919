/*
 * Runs a headless sway as a child process and drives it from a test through the swaymsg program.
 * The constructor works in a fixed order: runtime folder, config, sway, its sockets, XWayland, and
 * last this process's DISPLAY. A step that fails leaves its reason in `problem_` and returns, so
 * `ready_` turns true just at the very end. Later calls depend on `swaySocket_`, `waylandDisplay_`
 * and `display_`, which the two waiting methods fill by polling the runtime folder. Background
 * programs are kept in `processes_`, with sway first, and the destructor ends them from last to
 * first.
 */
#include "SwaySession.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <fstream>

#include "tests/support/Renders.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"

namespace kelvo::test {

namespace {

constexpr double startSeconds = 20;
// Limits both the start of a background program and the whole run of a short one such as grim or
// swaymsg; the latter wait is scaled.
constexpr int programMilliseconds = 30000;
// Granted twice per process, after terminate and again after kill, so a stubborn one can hold the
// destructor for 4 seconds.
constexpr int stopMilliseconds = 2000;
// Sway's one headless output, as large as the X tests' screens.
constexpr const char* swayConfig =
    "xwayland enable\n"
    "output HEADLESS-1 resolution 1280x800 position 0 0\n"
    "seat seat0 hide_cursor 0\n";

/// The first entry of `folder` whose name starts with `prefix` and ends with `suffix`.
QString entryIn(const std::filesystem::path& folder, const QString& prefix, const QString& suffix) {
    // Sockets are not regular files, and Qt lists them under `QDir::System`; with `QDir::Files`
    // alone neither of sway's sockets would be found.
    const QStringList names =
        QDir(QString::fromStdString(folder.string())).entryList(QDir::System | QDir::Files);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && name.endsWith(suffix)) {
            return name;
        }
    }
    // An empty name means "not there yet", which waitForSockets tests for on each poll.
    return {};
}

/// The node of the tree, searched depth first, whose app_id or X11 class is `name`.
std::optional<QJsonObject> findNode(const QJsonObject& node, const QString& name) {
    // A missing key reads as an empty string, so a container with neither an app_id nor a class
    // does not match a real name.
    if (node.value("app_id").toString() == name ||
        node.value("window_properties").toObject().value("class").toString() == name) {
        return node;
    }
    // Sway lists floating windows apart from tiled ones, so both arrays are searched, the tiled
    // one first.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const auto& child : node.value(children).toArray()) {
            if (auto found = findNode(child.toObject(), name)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SwaySession::missingTool(std::initializer_list<const char*> others) {
    // setpriv is asked for whoever runs the test, although the constructor uses it just for root.
    std::vector<const char*> tools = {"sway",  "swaymsg", "Xwayland",
                                      "xhost", "setpriv", "dbus-daemon"};
    tools.insert(tools.end(), others);
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            return tool;
        }
    }
    return std::nullopt;
}

SwaySession::SwaySession(const std::string& moreConfig) {
    // Saved before the first early return: the destructor also runs for a session that failed to
    // start, and with nothing saved it removes DISPLAY.
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        previousDisplay_ = qgetenv("DISPLAY");
    }
    // Sway wants a runtime folder of its own user, closed to others.
    const std::filesystem::path runtime = runtime_ / "run";
    std::filesystem::create_directory(runtime);
    const bool root = ::geteuid() == 0;
    // The entry lies in static storage that a later lookup may overwrite. Its last use is in the
    // sway command line, before waitForXWayland looks up another user.
    const passwd* user = root ? ::getpwnam("nobody") : ::getpwuid(::geteuid());
    if (user == nullptr) {
        problem_ = "there is no unprivileged user to run sway as";
        return;
    }
    // Root has just created the folder, so without the change of owner "nobody" could not write
    // its sockets there. For other users the owner stays the same.
    if (::chown(runtime.c_str(), user->pw_uid, user->pw_gid) != 0 ||
        ::chmod(runtime.c_str(), S_IRWXU) != 0) {
        problem_ = "the runtime folder could not be given to " + std::string(user->pw_name);
        return;
    }
    // The config lies beside `run`, not in it. The modes set below (0755 on the outer folder, 0644
    // on the config) let "nobody" pass through to both and read the config.
    const std::filesystem::path config = runtime_ / "sway.config";
    std::ofstream(config) << swayConfig << moreConfig;
    ::chmod(runtime_.path().c_str(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
    ::chmod(config.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);

    // Starts empty instead of from the system environment, so a DISPLAY or WAYLAND_DISPLAY of the
    // desktop running the tests does not reach sway.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
    environment.insert("HOME", QString::fromStdString(runtime.string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    // No seat, no GPU and no input devices: the headless backend, software rendering (the
    // GLES renderer needs a DRM render node), and no libinput devices to open.
    environment.insert("WLR_BACKENDS", "headless");
    environment.insert("WLR_RENDERER", "pixman");
    environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    QStringList command = {"sway", "--config", QString::fromStdString(config.string())};
    // As root the list becomes setpriv's arguments: --reuid, --regid, --clear-groups, then sway
    // --config and the file. setpriv drops its rights and then runs sway in its own place.
    if (root) {
        command = QStringList{"--reuid=" + QString::number(user->pw_uid),
                              "--regid=" + QString::number(user->pw_gid), "--clear-groups"} +
                  command;
    }
    // Without setpriv, "sway" is the program itself, so `mid(1)` takes it off the front of the
    // arguments.
    QProcess& sway = start(root ? "setpriv" : "sway", root ? command : command.mid(1), environment);
    if (!waitForSockets()) {
        const QByteArray said = sway.readAllStandardError().right(600);
        problem_ = "sway did not start: " + said.toStdString();
        return;
    }
    if (!waitForXWayland()) {
        problem_ = "sway's XWayland did not start";
        return;
    }
    // Set once XWayland is known to run, so that X clients which inherit this process's
    // environment, such as a plain xdotool, reach this desktop.
    qputenv("DISPLAY", display_.toUtf8());
    ready_ = true;
}

SwaySession::~SwaySession() {
    // Goes backwards so that the bus and the clients end before sway, the first process started,
    // takes their display away.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        (*it)->terminate();
        if (!(*it)->waitForFinished(stopMilliseconds)) {
            (*it)->kill();
            (*it)->waitForFinished(stopMilliseconds);
        }
    }
    if (previousDisplay_) {
        qputenv("DISPLAY", *previousDisplay_);
    } else {
        qunsetenv("DISPLAY");
    }
}

bool SwaySession::waitForSockets() {
    const std::filesystem::path runtime = runtime_ / "run";
    return waitUntil(
        [&] {
            // Sway's folder also holds a lock file next to the socket. Whichever entry is listed,
            // the display name comes out the same: "wayland-1.lock" less its last 5 characters is
            // "wayland-1".
            waylandDisplay_ = entryIn(runtime, "wayland-", "");
            if (waylandDisplay_.endsWith(".lock")) {
                waylandDisplay_.chop(5);
            }
            const QString socket = entryIn(runtime, "sway-ipc.", ".sock");
            // Joining an empty name to the path adds the separator, so folder and socket name can
            // simply be put together.
            swaySocket_ = socket.isEmpty()
                              ? QString()
                              : QString::fromStdString((runtime / "").string()) + socket;
            // The front process is sway, since the constructor starts it before anything else.
            // Sockets left by a sway that has already ended do not count.
            return !waylandDisplay_.isEmpty() && !swaySocket_.isEmpty() &&
                   processes_.front()->state() == QProcess::Running;
        },
        startSeconds);
}

bool SwaySession::waitForXWayland() {
    // Sway starts XWayland when its first X client comes; sway's own child, in sway's
    // environment, lets this process's user onto it and says which display it is.
    const std::filesystem::path said = runtime_ / "run" / "display";
    // A script, since sway would read the separators of a command line as its own.
    const passwd* me = ::getpwuid(::geteuid());
    // The script stays in the outer folder, while what it prints goes to `run`, which belongs to
    // the user sway runs as.
    const std::filesystem::path script = runtime_ / "let-in.sh";
    std::ofstream(script) << "#!/bin/sh\nxhost +si:localuser:"
                          << (me != nullptr ? me->pw_name : "root")
                          << " >/dev/null\necho \"$DISPLAY\" > '" << said.string() << "'\n";
    ::chmod(script.c_str(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
    const QString command = QString::fromStdString(script.string());
    // The IPC socket may show before sway answers on it.
    if (!waitUntil([&] { return swaymsg({"exec", command}).has_value(); }, startSeconds)) {
        return false;
    }
    // The shell creates the file before echo writes to it, so the wait is for content and not for
    // the file to exist.
    return waitUntil(
        [&] {
            QFile file(QString::fromStdString(said.string()));
            if (file.open(QIODevice::ReadOnly)) {
                display_ = QString::fromUtf8(file.readAll()).trimmed();
            }
            return !display_.isEmpty();
        },
        startSeconds);
}

QProcessEnvironment SwaySession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("WAYLAND_DISPLAY", waylandDisplay_);
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((runtime_ / "run").string()));
    environment.insert("SWAYSOCK", swaySocket_);
    return environment;
}

QProcess& SwaySession::start(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment) {
    // Held by pointer because the vector may move its elements as it grows; the references handed
    // out by start and launch stay valid until the session ends.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    process->waitForStarted(programMilliseconds);
    processes_.push_back(std::move(process));
    return *processes_.back();
}

QProcess& SwaySession::launch(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment) {
    return start(program, arguments, environment);
}

QString SwaySession::startBus(const QProcessEnvironment& environment) {
    const auto config = runtime_.write(
        "bus.conf",
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    // With --nofork the daemon remains this session's direct child, which lets the destructor end
    // it; its address comes on standard output.
    QProcess& bus = start("dbus-daemon",
                          {"--config-file=" + QString::fromStdString(config.string()), "--nofork",
                           "--print-address=1"},
                          environment);
    // Each read drains what has arrived, so the pieces are gathered until a newline shows that the
    // address is whole.
    QByteArray address;
    waitUntil(
        [&] {
            address += bus.readAllStandardOutput();
            return address.contains('\n');
        },
        startSeconds);
    return QString::fromUtf8(address.trimmed());
}

bool SwaySession::screenshot(const QString& name, bool withPointer) const {
    if (QStandardPaths::findExecutable("grim").isEmpty()) {
        return false;
    }
    QProcess grim;
    grim.setProcessEnvironment(environment());
    grim.start("grim",
               withPointer ? QStringList{"-c", renderFile(name)} : QStringList{renderFile(name)});
    // The exit code means something just after a normal exit, so the checks run in this order.
    return grim.waitForFinished(scaledMilliseconds(programMilliseconds)) &&
           grim.exitStatus() == QProcess::NormalExit && grim.exitCode() == 0;
}

std::optional<QByteArray> SwaySession::swaymsg(const QStringList& arguments) const {
    QProcess run;
    // The socket is named outright because SWAYSOCK is not set in this process, only in what
    // environment() returns.
    run.start("swaymsg", QStringList{"--socket", swaySocket_} + arguments);
    if (!run.waitForFinished(scaledMilliseconds(programMilliseconds)) ||
        run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        return std::nullopt;
    }
    return run.readAllStandardOutput();
}

std::optional<QRect> SwaySession::windowFrame(const QString& name) const {
    const auto tree = swaymsg({"-t", "get_tree"});
    if (!tree) {
        return std::nullopt;
    }
    const auto node = findNode(QJsonDocument::fromJson(*tree).object(), name);
    if (!node) {
        return std::nullopt;
    }
    const QJsonObject rect = node->value("rect").toObject();
    return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                 rect.value("height").toInt());
}

bool SwaySession::addPointer() {
#ifdef KELVO_VIRTUAL_POINTER
    QProcess& helper = start(KELVO_VIRTUAL_POINTER, {}, environment());
    QByteArray said;
    const bool ready = waitUntil(
        [&] {
            said += helper.readAllStandardOutput();
            // Also stops when the helper has exited, to avoid sitting out the full time. A true
            // result therefore does not prove success, and the output is checked again below.
            return said.contains("ready\n") || helper.state() != QProcess::Running;
        },
        startSeconds);
    if (!ready || !said.contains("ready\n")) {
        problem_ =
            "the virtual pointer was refused: " + helper.readAllStandardError().toStdString();
        return false;
    }
    // The seat offers a pointer once sway has added the device.
    return waitUntil(
        [&] {
            const auto seats = swaymsg({"-t", "get_seats"});
            const QJsonArray list = seats ? QJsonDocument::fromJson(*seats).array() : QJsonArray();
            // Bit 1 of the seat's capabilities is the pointer and bit 2 the keyboard: 3 & 1 is
            // true, while a seat with just a keyboard gives 2 & 1, which is 0.
            return !list.isEmpty() && (list.first().toObject().value("capabilities").toInt() & 1);
        },
        startSeconds);
#else
    problem_ = "the virtual pointer helper was not built (wayland-client and wayland-scanner)";
    return false;
#endif
}

bool SwaySession::movePointer(QPoint point) const {
    // "-" stands for the current seat. Success is the command's exit, not its output, which may be
    // empty.
    return swaymsg({"seat", "-", "cursor", "set", QString::number(point.x()),
                    QString::number(point.y())})
        .has_value();
}

bool SwaySession::click(const QString& button) const {
    // A press that fails is not followed by a release.
    return swaymsg({"seat", "-", "cursor", "press", button}) &&
           swaymsg({"seat", "-", "cursor", "release", button});
}

}  // namespace kelvo::test
