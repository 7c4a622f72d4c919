#include "InputEvents.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include "ModifierKeys.h"
#include "platform/x11/XConnection.h"

// Xlib's macros (None, Bool, Status) clash with Qt's names, so it comes after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace kelvo {

namespace {

// A connection whose loss (the X server going away) is noted instead of ending the process.
using DisplayHandle = x11::Connection;

// The data of one generic event, freed when it goes out of scope.
class EventData {
  public:
    EventData(Display* display, XEvent& event) : display_(display), cookie_(&event.xcookie) {
        loaded_ = XGetEventData(display_, cookie_);
    }
    ~EventData() {
        if (loaded_) {
            XFreeEventData(display_, cookie_);
        }
    }
    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;

    const XIRawEvent* raw() const {
        return loaded_ ? static_cast<const XIRawEvent*>(cookie_->data) : nullptr;
    }
    int type() const { return cookie_->evtype; }

  private:
    Display* display_;
    XGenericEventCookie* cookie_;
    bool loaded_ = false;
};

// Raw events are delivered to the root window whatever grabs are active only from XInput 2.1.
constexpr int wantedMajor = 2;
constexpr int wantedMinor = 2;
constexpr int neededMinor = 1;

constexpr int firstScrollButton = 4;
constexpr int lastScrollButton = 7;
constexpr int lastPointingButton = 3;

// Opens a connection of our own and asks for raw key and button events on the root window.
// Returns the connection and the extension's opcode, or nothing when the session lacks them.
DisplayHandle openWatchingConnection(int& opcode) {
    DisplayHandle display = x11::openConnection();
    if (!display) {
        return {};
    }
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display.get(), "XInputExtension", &opcode, &event, &error)) {
        return {};
    }
    int major = wantedMajor;
    int minor = wantedMinor;
    if (XIQueryVersion(display.get(), &major, &minor) != Success ||
        (major == wantedMajor && minor < neededMinor)) {
        return {};
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    if (XISelectEvents(display.get(), DefaultRootWindow(display.get()), &mask, 1) != Success) {
        return {};
    }
    XFlush(display.get());
    return display;
}

}  // namespace

struct InputEvents::Connection {
    DisplayHandle display;
    int opcode = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    HeldModifiers heldModifiers;
};

InputEvents& InputEvents::shared() {
    static InputEvents events;
    return events;
}

InputEvents::InputEvents() {
    listen();
}

InputEvents::InputEvents(WithoutConnection) {}

InputEvents::~InputEvents() = default;

bool InputEvents::listen() {
    if (granted_) {
        return true;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = openWatchingConnection(connection->opcode);
    if (!connection->display) {
        return false;
    }
    connection->notifier = std::make_unique<QSocketNotifier>(
        ConnectionNumber(connection->display.get()), QSocketNotifier::Read);
    connect(connection->notifier.get(), &QSocketNotifier::activated, this,
            &InputEvents::readEvents);
    connection_ = std::move(connection);
    granted_ = true;
    return true;
}

void InputEvents::readEvents() {
    Display* display = connection_->display.get();
    while (!x11::connectionLost() && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != GenericEvent || event.xcookie.extension != connection_->opcode) {
            continue;
        }
        const EventData data(display, event);
        const XIRawEvent* raw = data.raw();
        if (raw == nullptr) {
            continue;
        }
        switch (data.type()) {
            case XI_RawKeyPress:
                handleKey(raw->detail, true);
                break;
            case XI_RawKeyRelease:
                handleKey(raw->detail, false);
                break;
            case XI_RawButtonPress:
                handleButton(raw->detail);
                break;
            default:
                break;
        }
    }
    if (x11::connectionLost()) {
        // The display went away: stop listening rather than spin on a dead socket.
        // The notifier is in the middle of its own signal: Qt deletes it once that returns.
        connection_->notifier->setEnabled(false);
        connection_->notifier.release()->deleteLater();
        connection_.reset();
        granted_ = false;
    }
}

void InputEvents::handleKey(int xKeycode, bool pressed) {
    Display* display = connection_->display.get();
    const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(xKeycode), 0, 0);
    const auto modifier = modifierKeysymOf(keysym);
    if (!modifier) {
        if (pressed) {
            emit keyPressed(xKeycode);
        }
        return;
    }
    if (const auto change = connection_->heldModifiers.change(xKeycode, *modifier, pressed)) {
        emit modifierChanged(change->keysym, change->held);
    }
}

void InputEvents::handleButton(int button) {
    if (button >= firstScrollButton && button <= lastScrollButton) {
        return;
    }
    emit mouseButtonPressed(button);
    if (button > lastPointingButton) {
        return;
    }
    Display* display = connection_->display.get();
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                  &windowY, &mask);
    // X reports device pixels; Qt's global positions are logical ones when it scales.
    const double ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    emit buttonPressed(ratio == 1.0 ? QPoint(rootX, rootY)
                                    : QPoint(qRound(rootX / ratio), qRound(rootY / ratio)));
}

}  // namespace kelvo
