/*
 * Runs a private X server for a test, with a window manager and a tray host on request, and points
 * DISPLAY at it until the session is destroyed. The constructor starts the programs in order of
 * dependence, waiting for each to show that it is up, and launch keeps them for the destructor to
 * stop. The free functions at the end open their own connections to whatever DISPLAY names, so
 * they reach the session while it lives.
 */
#include "XSession.h"

#include <QStandardPaths>

#include "DisplayNumbers.h"
#include "TimeScale.h"
#include "Waits.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "engine/core/FreeWith.h"

namespace kelvo::test {

namespace {

// In seconds because waitUntil takes seconds and stretches them itself; the limits in milliseconds
// go through scaledMilliseconds where they are used.
constexpr int startSeconds = 10;
constexpr int stopMilliseconds = 2000;
// QProcess's own default for its waits.
constexpr int programMilliseconds = 30000;

// Empty when the program is not on the PATH, which missingTool relies on.
QString programPath(const std::string& name) {
    return QStandardPaths::findExecutable(QString::fromStdString(name));
}

}  // namespace

std::optional<std::string> XSession::missingTool(const std::vector<std::string>& tools) {
    for (const auto& tool : tools) {
        if (programPath(tool).isEmpty()) {
            return tool;
        }
    }
    return std::nullopt;
}

// Each failure fills problem_ and returns early; ready_ is set only after the last requested part
// is up. Programs started before a failure stay in processes_.
XSession::XSession(Parts parts) {
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        previousDisplay_ = qgetenv("DISPLAY");
    }
    // -noreset: by default the server resets whenever its last client leaves, and a client
    // connecting during that reset (openbox while the first xprop poll is leaving) is refused.
    std::string number;
    for (int attempt = 0; attempt < displayAttempts && number.empty(); ++attempt) {
        QStringList arguments;
        for (const std::string& argument : xvfbDisplayArguments(unusedDisplayNumber(), 1)) {
            arguments << QString::fromStdString(argument);
        }
        arguments << QStringList{"-noreset",  "-screen", "0",          "1280x800x24",
                                 "-nolisten", "tcp",     "+extension", "XInputExtension"};
        QProcess& server = launch("Xvfb", arguments);
        // The server's standard output carries the display number it took. The wait also ends when
        // the server exits, so a failed attempt does not use up the whole time limit.
        waitUntil(
            [&] {
                number += server.readAllStandardOutput().trimmed().toStdString();
                return !number.empty() || server.state() == QProcess::NotRunning;
            },
            startSeconds);
        if (number.empty()) {
            // Most likely another server took the number meanwhile: another is drawn.
            server.kill();
            server.waitForFinished(scaledMilliseconds(stopMilliseconds));
        }
    }
    if (number.empty()) {
        problem_ = "Xvfb did not start";
        return;
    }
    display_ = ":" + number;
    // Set before any client starts: xprop, xdotool and XOpenDisplay(nullptr) find the server
    // through this variable.
    qputenv("DISPLAY", QByteArray::fromStdString(display_));
    if (parts.windowManager) {
        QProcess& manager = launch("openbox", {"--sm-disable"});
        if (!waitForWindowManager()) {
            problem_ = "openbox did not start: " +
                       manager.readAllStandardOutput().trimmed().toStdString() +
                       manager.readAllStandardError().trimmed().toStdString();
            return;
        }
    }
    if (parts.trayHost) {
        launch("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                          "24", "--SetDockType", "true", "--transparent", "false"});
        const bool up = waitUntil(
            [&] {
                // `xdotool search` exits with 0 once a window matches, so this holds when trayer's
                // window exists.
                return xdotool({"search", "--class", "trayer"});
            },
            startSeconds);
        if (!up) {
            problem_ = "trayer did not start";
            return;
        }
    }
    ready_ = true;
}

XSession::~XSession() {
    // The last started ends first, the X server last.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        (*it)->terminate();
        // A program that ignores the polite request for 2000 ms (before scaling) is killed, and
        // the second wait collects it.
        if (!(*it)->waitForFinished(scaledMilliseconds(stopMilliseconds))) {
            (*it)->kill();
            (*it)->waitForFinished(scaledMilliseconds(stopMilliseconds));
        }
    }
    // A DISPLAY that was set but empty is put back as empty; one that was not set is removed
    // again.
    if (previousDisplay_) {
        qputenv("DISPLAY", *previousDisplay_);
    } else {
        qunsetenv("DISPLAY");
    }
}

// The list holds pointers, so the returned reference stays valid while later launches make the
// list grow. A failed start is not reported here: callers notice it by waiting for the program's
// effect.
QProcess& XSession::launch(const std::string& program, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProgram(programPath(program));
    process->setArguments(arguments);
    process->start();
    process->waitForStarted(scaledMilliseconds(programMilliseconds));
    processes_.push_back(std::move(process));
    return *processes_.back();
}

// True only when the command ended in time, did not crash and returned 0.
bool XSession::xdotool(const QStringList& arguments) const {
    QProcess run;
    run.start(programPath("xdotool"), arguments);
    return run.waitForFinished(scaledMilliseconds(programMilliseconds)) &&
           run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

bool XSession::screenshot(const std::filesystem::path& file) const {
    QProcess run;
    run.start(programPath("import"), {"-window", "root", QString::fromStdString(file.string())});
    return run.waitForFinished(scaledMilliseconds(programMilliseconds)) && run.exitCode() == 0;
}

bool XSession::waitForWindowManager() {
    // A running window manager sets _NET_SUPPORTING_WM_CHECK on the root window.
    return waitUntil(
        [] {
            QProcess run;
            // Every poll runs a fresh xprop; while the property is absent, its output lacks
            // "window id".
            run.start(programPath("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
            run.waitForFinished(scaledMilliseconds(programMilliseconds));
            return run.readAllStandardOutput().contains("window id");
        },
        startSeconds);
}

// Each entry is a sign followed by an X key name: "+Control_L" presses the key and "-Control_L"
// releases it. An entry needs at least its sign. On an unknown key it returns false, with the
// events before it already queued.
bool fakeKeys(const std::vector<std::string>& keys) {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return false;
    }
    for (const auto& key : keys) {
        const KeySym keysym = XStringToKeysym(key.substr(1).c_str());
        // The keycode is 0 when the current keyboard layout has no key for the symbol.
        const KeyCode keycode = XKeysymToKeycode(display.get(), keysym);
        if (keysym == NoSymbol || keycode == 0) {
            return false;
        }
        XTestFakeKeyEvent(display.get(), keycode, key.front() == '+' ? True : False, CurrentTime);
    }
    // Waits until the server has handled the events, before the connection closes.
    XSync(display.get(), False);
    return true;
}

// Plays the requesting side of an X selection transfer: it asks for the clipboard as UTF-8, waits
// for the owner to store the text in a property of its window, then reads that property. No
// answer, a refusal and an empty text all give none.
std::optional<std::string> clipboardText() {
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        return std::nullopt;
    }
    Display* d = display.get();
    // Never mapped; it only serves as the address for the answer and holds the property.
    const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom property = XInternAtom(d, "KELVO_TEST_CLIPBOARD", False);
    XConvertSelection(d, clipboard, utf8, property, window, CurrentTime);
    // Sends the request now, as XPending in the loop may first run after other work.
    XFlush(d);
    std::optional<std::string> text;
    // waitUntil serves Qt events meanwhile, so a clipboard owned by this very process can answer
    // as well.
    waitUntil(
        [&] {
            while (XPending(d) > 0) {
                XEvent event;
                XNextEvent(d, &event);
                if (event.type != SelectionNotify) {
                    continue;
                }
                // None as the property means that there is no owner or that it cannot supply
                // UTF-8.
                if (event.xselection.property == None) {
                    text = std::string();
                    return true;
                }
                Atom type = None;
                int format = 0;
                unsigned long count = 0;
                unsigned long remaining = 0;
                unsigned char* raw = nullptr;
                // The length counts 32-bit units, so 1 << 20 allows 4 MiB. True deletes the
                // property once it has been read completely.
                XGetWindowProperty(d, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                                   &format, &count, &remaining, &raw);
                const Owned<unsigned char, XFree> data(raw);
                text = data ? std::string(reinterpret_cast<const char*>(data.get()), count)
                            : std::string();
                return true;
            }
            return false;
        },
        3);
    XDestroyWindow(d, window);
    // The empty string set above ends the wait early; here it becomes none.
    if (text && text->empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace kelvo::test
