#include "DesktopSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "DisplayNumbers.h"
#include "TimeScale.h"
#include "engine/core/FreeWith.h"

// Xlib's macros clash with other names, so its headers come last.
#include <X11/Xlib.h>

extern char** environ;

namespace kelvo::test {

namespace {

pid_t spawnWith(const std::vector<std::string>& command, int outputTo) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputTo >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputTo, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> copies = command;
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& part : copies) {
        argv.push_back(part.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

/// Reads what a program printed on one line, waiting up to `seconds` (scaled).
std::string readLine(int fd, int seconds) {
    std::string line;
    const auto deadline =
        std::chrono::steady_clock::now() + scaled(std::chrono::milliseconds(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        // A timeout or an interrupted poll only leads to another look at the deadline; the 100 ms
        // slices keep the wait from overrunning it by much.
        if (poll(&wait, 1, 100) <= 0) {
            continue;
        }
        char c = 0;
        // Reading one byte at a time leaves everything after the line feed in the pipe for the
        // next call, which the dbus-launch loop relies on. At end of file the text read so far is
        // returned, as it is at the deadline.
        if (read(fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return line;
}

/// True once a window manager has taken the screen and says what it supports: Qt reads
/// _NET_SUPPORTED once when it starts, and without _NET_ACTIVE_WINDOW there it asks for the
/// focus in a way the window manager may overrule.
bool windowManagerRuns() {
    int ends[2];
    if (pipe(ends) != 0) {
        return false;
    }
    const pid_t probe = spawnWith({"xprop", "-root", "_NET_SUPPORTED"}, ends[1]);
    // The parent's copy of the write end must go, or the pipe would never report end of file and a
    // silent probe would cost the full wait.
    close(ends[1]);
    const std::string line = probe >= 0 ? readLine(ends[0], 5) : std::string();
    close(ends[0]);
    if (probe >= 0) {
        waitpid(probe, nullptr, 0);
    }
    return line.find("_NET_ACTIVE_WINDOW") != std::string::npos;
}

/// Maps a small window of its own until the window manager manages it (gives it WM_STATE),
/// asking again every half second, and destroys it; false when `deadline` passes first.
/// Openbox sets _NET_SUPPORTED while it starts, before its event loop runs, and drops the map
/// requests that come in between: a window shown then would stay unmapped for good.
bool windowManagerManages(std::chrono::steady_clock::time_point deadline) {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    const Window probe =
        XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, 8, 8, 0, 0, 0);
    const Atom wmState = XInternAtom(display.get(), "WM_STATE", False);
    bool managed = false;
    auto nextMap = std::chrono::steady_clock::now();
    while (!managed && std::chrono::steady_clock::now() < deadline) {
        if (std::chrono::steady_clock::now() >= nextMap) {
            XMapWindow(display.get(), probe);
            XFlush(display.get());
            nextMap = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* raw = nullptr;
        const int status =
            XGetWindowProperty(display.get(), probe, wmState, 0, 2, False, AnyPropertyType, &type,
                               &format, &count, &after, &raw);
        const Owned<unsigned char, XFree> data(raw);
        managed = status == Success && type != None;
    }
    XDestroyWindow(display.get(), probe);
    XSync(display.get(), False);
    return managed;
}

}  // namespace

bool haveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    // Without a PATH the two usual system folders are searched.
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (access((std::filesystem::path(folder) / name).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

DesktopSession::DesktopSession() {
    for (const char* tool : {"Xvfb", "openbox"}) {
        if (!haveProgram(tool)) {
            unavailable_ = std::string(tool) + " is not installed";
            return;
        }
    }
    // -displayfd: Xvfb prints the display's number once it accepts clients. -noreset: a server
    // that resets when its last client leaves refuses whoever connects during the reset.
    std::string number;
    for (int attempt = 0; attempt < displayAttempts && number.empty(); ++attempt) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            unavailable_ = "no pipe for Xvfb";
            return;
        }
        std::vector<std::string> command{"Xvfb"};
        for (std::string& argument : xvfbDisplayArguments(unusedDisplayNumber(), pipeEnds[1])) {
            command.push_back(std::move(argument));
        }
        command.insert(command.end(), {"-noreset", "-screen", "0", "1280x800x24", "-nolisten",
                                       "tcp", "+extension", "XTEST"});
        const pid_t server = spawnWith(command, -1);
        close(pipeEnds[1]);
        if (server < 0) {
            close(pipeEnds[0]);
            unavailable_ = "Xvfb did not start";
            return;
        }
        number = readLine(pipeEnds[0], 10);
        close(pipeEnds[0]);
        if (number.empty()) {
            // Most likely another server took the number meanwhile: another is drawn.
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        } else {
            started_.push_back(server);
        }
    }
    if (number.empty()) {
        unavailable_ = "Xvfb did not report its display";
        return;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    if (haveProgram("dbus-launch")) {
        int busPipe[2];
        if (pipe(busPipe) == 0) {
            const pid_t launcher = spawnWith({"dbus-launch", "--sh-syntax"}, busPipe[1]);
            close(busPipe[1]);
            for (int line = 0; line < 4 && launcher >= 0; ++line) {
                const std::string text = readLine(busPipe[0], 5);
                const std::string key = "DBUS_SESSION_BUS_ADDRESS='";
                if (text.rfind(key, 0) == 0) {
                    setenv(
                        "DBUS_SESSION_BUS_ADDRESS",
                        text.substr(key.size(), text.find('\'', key.size()) - key.size()).c_str(),
                        1);
                }
                const std::string pidKey = "DBUS_SESSION_BUS_PID=";
                if (text.rfind(pidKey, 0) == 0) {
                    started_.push_back(std::atoi(text.c_str() + pidKey.size()));
                }
            }
            close(busPipe[0]);
            if (launcher >= 0) {
                waitpid(launcher, nullptr, 0);
            }
        }
    }
    const pid_t manager = start({"openbox"});
    if (manager < 0) {
        problem_ = "openbox did not start";
        return;
    }
    // Windows shown before the window manager runs are never managed (no focus, no frame).
    if (!haveProgram("xprop")) {
        std::this_thread::sleep_for(scaled(std::chrono::milliseconds(400)));
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + scaled(std::chrono::seconds(10));
    while (!windowManagerRuns()) {
        if (std::chrono::steady_clock::now() > deadline) {
            problem_ = "openbox did not take the screen";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!windowManagerManages(deadline)) {
        problem_ = "openbox took the screen but manages no window";
    }
}

// Runs a program on this session's display with its output discarded. It stays in started_ until
// stop or the destructor ends it; -1 means it did not start.
pid_t DesktopSession::start(const std::vector<std::string>& command) {
    const pid_t child = spawnWith(command, -1);
    if (child > 0) {
        started_.push_back(child);
    }
    return child;
}

void DesktopSession::stop(pid_t process) {
    if (process <= 0) {
        return;
    }
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    // Forgotten once reaped, because the system may reuse the pid and the destructor would then
    // signal a stranger.
    std::erase(started_, process);
}

DesktopSession::~DesktopSession() {
    // Newest first, so clients are told to end before the X server they use. All are signalled
    // before the blocking waits below, which lets them shut down side by side.
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
        kill(*it, SIGTERM);
        waitpid(*it, nullptr, WNOHANG);
    }
    for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
        waitpid(*it, nullptr, 0);
    }
}

// Returns a reference to the pointer so that a caller can set or clear the shared session; it is
// null until then, and the session is not owned here.
DesktopSession*& DesktopSession::current() {
    static DesktopSession* session = nullptr;
    return session;
}

std::string DesktopSession::whyNoSession() {
    const DesktopSession* session = current();
    return session ? session->unavailable() : "none was started";
}

}  // namespace kelvo::test
