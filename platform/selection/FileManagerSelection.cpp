#include "FileManagerSelection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/DesktopWords.h"
#include "platform/session/SessionType.h"

// Qt first: Xlib defines macros that Qt headers refuse.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include "ClipboardSnapshot.h"
#include "platform/x11/XConnection.h"

namespace kelvo {

namespace {

using namespace std::chrono_literals;
using x11::Clock;

/// How long the user may keep holding keys (Ctrl and Alt after the hot key) before we give up.
constexpr auto keysReleasedWithin = 3s;
/// How long a file manager brought to the front may take to get the keyboard focus.
constexpr auto focusArrivesWithin = 700ms;
/// How long the file manager may take to put its selection on the clipboard; a file manager
/// with nothing selected copies nothing, so this is also how long an empty selection takes.
constexpr auto copyAnswersWithin = 600ms;
/// How long reading the clipboard's previous contents and the copied list may take.
constexpr auto clipboardAnswersWithin = 1s;
constexpr auto pollInterval = 10ms;

bool isFileManagerWindow(Display* display, Window window) {
    if (window == None) {
        return false;
    }
    const std::vector<std::string> parts = x11::windowClass(display, window);
    return std::any_of(parts.begin(), parts.end(), isFileManagerClass);
}

/// The active window when it is a file manager, else the highest file-manager window in the
/// stacking order: the one the user used last.
Window lastFileManager(Display* display, Window active) {
    if (isFileManagerWindow(display, active)) {
        return active;
    }
    const Window root = DefaultRootWindow(display);
    std::vector<Window> stack = x11::windowsProperty(display, root, "_NET_CLIENT_LIST_STACKING");
    const auto found = std::find_if(stack.rbegin(), stack.rend(), [&](Window window) {
        return isFileManagerWindow(display, window);
    });
    return found == stack.rend() ? None : *found;
}

bool anyKeyHeld(Display* display) {
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    return std::any_of(keys.begin(), keys.end(), [](char bits) { return bits != 0; });
}

bool waitForReleasedKeys(Display* display) {
    const auto deadline = Clock::now() + keysReleasedWithin;
    while (anyKeyHeld(display)) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

void activate(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = x11::atom(display, "_NET_ACTIVE_WINDOW");
    message.xclient.format = 32;
    message.xclient.data.l[0] = 2;  // sent on the user's behalf, like a pager
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
}

bool focusIsWithin(Display* display, Window window) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return x11::isWithin(display, focus, window);
}

bool waitForFocus(Display* display, Window window) {
    const auto deadline = Clock::now() + focusArrivesWithin;
    while (!focusIsWithin(display, window)) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

bool sendCopyKeystroke(Display* display) {
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode letter = XKeysymToKeycode(display, XK_c);
    if (control == 0 || letter == 0) {
        return false;
    }
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, letter, True, CurrentTime);
    XTestFakeKeyEvent(display, letter, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    return true;
}

/// What the desktop says of the file manager that owns `window`, showing these paths.
FileManagerSource sourceOf(Display* display, Window window,
                           const std::vector<std::filesystem::path>& paths) {
    const std::vector<std::string> parts = x11::windowClass(display, window);
    const auto known = std::find_if(parts.begin(), parts.end(), isFileManagerClass);
    std::string name = known != parts.end() ? *known : parts.empty() ? "" : parts.back();
    const std::vector<unsigned long> pid = x11::cardinalsProperty(display, window, "_NET_WM_PID");
    return FileManagerSource::holding(
        std::move(name),
        pid.empty() ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(pid[0])),
        paths);
}

ConvertError couldNotAsk() {
    return ConvertError(DesktopWords::couldNotAskForSelection);
}

/// The copy itself, once the file manager has the focus.
FileSelection copyFrom(Display* display, Window fileManager, int fixesEvents) {
    const x11::HelperWindow receiver(display);
    const Atom clipboard = x11::atom(display, "CLIPBOARD");
    ClipboardSnapshot previous =
        x11::snapshotClipboard(display, receiver.id(), Clock::now() + clipboardAnswersWithin);
    XFixesSelectSelectionInput(display, receiver.id(), clipboard,
                               XFixesSetSelectionOwnerNotifyMask);

    // The last look before the keystroke, with the server held so that the focus cannot move
    // between the look and the keys: they go to the file manager or nowhere.
    XGrabServer(display);
    const bool sent = focusIsWithin(display, fileManager) && sendCopyKeystroke(display);
    XUngrabServer(display);
    XFlush(display);
    if (!sent) {
        return couldNotAsk();
    }
    const auto changed =
        x11::waitForEvent(display, Clock::now() + copyAnswersWithin, [&](const XEvent& event) {
            return event.type == fixesEvents + XFixesSelectionNotify &&
                   reinterpret_cast<const XFixesSelectionNotifyEvent&>(event).selection ==
                       clipboard;
        });
    if (!changed) {
        return SelectedFiles({}, sourceOf(display, fileManager, {}));  // nothing selected or copied
    }
    const auto uriList =
        x11::clipboardAs(display, receiver.id(), x11::atom(display, "text/uri-list"),
                         Clock::now() + clipboardAnswersWithin);
    restoreClipboard(std::move(previous));
    std::vector<std::filesystem::path> paths =
        uriList ? pathsFromUriList(uriList->bytes) : std::vector<std::filesystem::path>{};
    FileManagerSource source = sourceOf(display, fileManager, paths);
    return SelectedFiles(std::move(paths), std::move(source));
}

}  // namespace

FileSelection fileManagerSelection() {
    // One copy at a time: an overlapping one would save the other's copy as the user's clipboard.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const x11::Connection connection = x11::openConnection();
    Display* display = connection.get();
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        return ConvertError(DesktopWords::cannotReachFileManager);
    }
    int fixesEvents = 0;
    if (!XFixesQueryExtension(display, &fixesEvents, &error)) {
        return ConvertError(DesktopWords::cannotReachFileManager);
    }
    const Window root = DefaultRootWindow(display);
    const std::vector<Window> active = x11::windowsProperty(display, root, "_NET_ACTIVE_WINDOW");
    const Window previous = active.empty() ? None : active.front();
    const Window fileManager = lastFileManager(display, previous);
    if (fileManager == None) {
        // In a Wayland session the file manager is most likely a Wayland window, out of reach.
        if (SessionType::current().wayland) {
            return ConvertError(DesktopWords::cannotReadWaylandSelection);
        }
        return SelectedFiles();
    }
    // After Ctrl+Alt+C the user still holds Ctrl and Alt; Alt+Ctrl+C would not copy.
    if (!waitForReleasedKeys(display)) {
        return couldNotAsk();
    }
    const bool moved = fileManager != previous;
    if (moved) {
        activate(display, fileManager);
    }
    FileSelection selection = waitForFocus(display, fileManager)
                                  ? copyFrom(display, fileManager, fixesEvents)
                                  : couldNotAsk();
    if (moved && previous != None) {
        // Back to where the user was, and only then return: the wheel that opens next must
        // not lose the focus to this late change.
        activate(display, previous);
        waitForFocus(display, previous);
    }
    return selection;
}

}  // namespace kelvo
