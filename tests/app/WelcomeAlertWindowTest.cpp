// The welcome alert as openbox manages it: a dialog of one fixed size, which the window manager
// offers to close and move but not to resize or maximise, and which a maximise request leaves
// as it is. On a private X display with openbox and a tray; the first start shows the alert.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <memory>

#include "SessionBus.h"
#include "WindowsOnScreen.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/core/FreeWith.h"

namespace kelvo {
namespace {

using test::linesOf;
using test::waitUntil;
using test::XSession;

/// The names of the atoms in a window's ATOM[] property.
QStringList atomNames(Display* display, Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False,
                       XA_ATOM, &type, &format, &count, &remaining, &raw);
    const Owned<unsigned char, XFree> data(raw);
    QStringList names;
    const auto* atoms = reinterpret_cast<const Atom*>(data.get());
    for (unsigned long i = 0; data && format == 32 && i < count; ++i) {
        const Owned<char, XFree> name(XGetAtomName(display, atoms[i]));
        names << QString::fromLatin1(name.get());
    }
    return names;
}

/// The atoms of `property` once they hold `expected`, or as they were when `seconds` ran out.
QStringList atomsOnceThereIs(Display* display, Window window, const char* property,
                             const QString& expected, double seconds) {
    QStringList names;
    waitUntil(
        [&] {
            names = atomNames(display, window, property);
            return names.contains(expected);
        },
        seconds);
    return names;
}

/// Asks the window manager, as a pager or a maximise button does, to add two states to the
/// window (_NET_WM_STATE with action "add").
void askForStates(Display* display, Window window, const char* first, const char* second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, first, False));
    event.xclient.data.l[2] = second ? static_cast<long>(XInternAtom(display, second, False)) : 0;
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

TEST(WelcomeAlertWindow, IsOneFixedSizeThatOpenboxNeitherResizesNorMaximises) {
    if (const auto missing =
            XSession::missingTool({"Xvfb", "openbox", "trayer", "xdotool", "import"})) {
        GTEST_SKIP() << *missing << " is not installed; the alert's window test needs it";
    }
    const test::TempFolder home;
    const auto session = std::make_unique<XSession>(XSession::Parts{true, true});
    ASSERT_TRUE(session->ready()) << session->problem();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", test::noBusAddress);
    QProcess& app = session->launch(KELVO_CONVERT_BINARY, {}, environment);

    QString alert;
    ASSERT_TRUE(waitUntil(
        [&] {
            alert = linesOf("xdotool", {"search", "--onlyvisible", "--name", "^Kelvo Convert$"})
                        .value(0);
            return !alert.isEmpty();
        },
        20))
        << "the welcome alert opened; the application said: "
        << app.readAllStandardError().toStdString();
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    const auto window = static_cast<Window>(alert.toULong());
    // Openbox sets the allowed actions once it manages the window.
    const QStringList actions = atomsOnceThereIs(display.get(), window, "_NET_WM_ALLOWED_ACTIONS",
                                                 "_NET_WM_ACTION_CLOSE", 10);
    ASSERT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << actions.join(' ').toStdString();
    test::screenshot(*session, "welcome-alert-window.png");
    const QRect before = test::windowGeometry(alert);

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display.get(), window, &hints, &supplied));
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize)) << "the size is bounded";
    EXPECT_EQ(QSize(hints.min_width, hints.min_height), QSize(hints.max_width, hints.max_height))
        << "the smallest size is the largest";
    EXPECT_EQ(QSize(hints.min_width, hints.min_height), before.size());

    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MOVE")) << actions.join(' ').toStdString();
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE"}) {
        EXPECT_FALSE(actions.contains(refused))
            << refused << " in " << actions.join(' ').toStdString();
    }

    // A maximise request, then one to keep the alert above, which openbox grants: once the
    // second shows, the window manager has answered the first.
    askForStates(display.get(), window, "_NET_WM_STATE_MAXIMIZED_HORZ",
                 "_NET_WM_STATE_MAXIMIZED_VERT");
    askForStates(display.get(), window, "_NET_WM_STATE_ABOVE", nullptr);
    const QStringList states =
        atomsOnceThereIs(display.get(), window, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE", 10);
    ASSERT_TRUE(states.contains("_NET_WM_STATE_ABOVE")) << states.join(' ').toStdString();
    EXPECT_FALSE(states.join(' ').contains("MAXIMIZED")) << states.join(' ').toStdString();
    EXPECT_EQ(test::windowGeometry(alert), before) << "the alert keeps its place and size";
    app.terminate();
    app.waitForFinished(test::scaledMilliseconds(5000));
}

}  // namespace
}  // namespace kelvo
