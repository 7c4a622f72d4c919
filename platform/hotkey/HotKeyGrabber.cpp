/*
 * Reserves key combinations on the X root window and turns their presses into the `pressed`
 * signal. `grab` resolves a keysym to a keycode, asks the server for it once per lock-key state
 * and records it in `grabs_`; `nativeEventFilter` looks key presses up in those records, and
 * `ungrab` uses them to give the grabs back. The records hold only the significant modifiers, so
 * lock keys drop out of the comparison.
 */
#include "HotKeyGrabber.h"

#include <QGuiApplication>
#include <array>
#include <cstdlib>

#include "engine/core/FreeWith.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace kelvo {

namespace {

// The modifier bit that Num Lock sets on this display (usually Mod2), or 0.
unsigned int numLockMask(Display* display) {
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    // Keycode 0 means the keyboard has no such key. Going on would match the unused slots of the
    // map below, which hold 0 too.
    if (numLock == 0) {
        return 0;
    }
    const Owned<XModifierKeymap, XFreeModifiermap> map(XGetModifierMapping(display));
    if (!map) {
        return 0;
    }
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[modifier * map->max_keypermod + k] == numLock) {
                // The map is one row of max_keypermod keycodes for each modifier bit, Shift being
                // row 0. With 4 keys a row, Num Lock at index 16 is in row 4, giving 1 << 4 = 16,
                // which is Mod2Mask.
                return 1U << modifier;
            }
        }
    }
    return 0;
}

// The modifiers a combination is told apart by; lock keys and AltGr do not count.
constexpr unsigned int significantModifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

HotKeyGrabber& HotKeyGrabber::shared() {
    // The lambda runs on the first call alone, so the application object must exist by then: a
    // grabber made without a display stays that way.
    static HotKeyGrabber* grabber = [] {
        Display* display = nullptr;
        if (const auto* x11 =
                qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
            display = x11->display();
        }
        // Lives until the process ends, like the grabs it holds.
        static HotKeyGrabber instance(display);
        if (display != nullptr) {
            qGuiApp->installNativeEventFilter(&instance);
        }
        return &instance;
    }();
    return *grabber;
}

HotKeyGrabber::HotKeyGrabber(Display* display) : display_(display) {
    if (display_ != nullptr) {
        connection_ = XGetXCBConnection(display_);
    }
}

bool HotKeyGrabber::grab(std::uint32_t id, unsigned long keysym, unsigned int modifiers) {
    if (display_ == nullptr) {
        return false;
    }
    const KeyCode keycode = XKeysymToKeycode(display_, keysym);
    if (keycode == 0) {
        return false;
    }
    const unsigned int numLock = numLockMask(display_);
    // X matches a grab's modifiers exactly, so each lock state needs its own grab. When numLock is
    // 0 the last two repeat the first two, which does no harm because a client may grab again what
    // it already holds.
    const std::array<unsigned int, 4> variants = {0, LockMask, numLock, LockMask | numLock};
    const xcb_window_t root = DefaultRootWindow(display_);
    bool allGranted = true;
    for (const unsigned int variant : variants) {
        // A checked request reports a combination taken by another program as an error reply
        // instead of through Xlib's handler, which would end the process.
        const auto cookie = xcb_grab_key_checked(connection_, 1, root,
                                                 static_cast<std::uint16_t>(modifiers | variant),
                                                 keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        const Owned<xcb_generic_error_t, std::free> error(xcb_request_check(connection_, cookie));
        allGranted = allGranted && !error;
    }
    // Recorded even after a refusal, so that `ungrab` can still release the variants that were
    // granted.
    grabs_.push_back({id, keycode, modifiers & significantModifiers});
    return allGranted;
}

void HotKeyGrabber::ungrab(std::uint32_t id) {
    if (display_ == nullptr) {
        return;
    }
    const unsigned int numLock = numLockMask(display_);
    const std::array<unsigned int, 4> variants = {0, LockMask, numLock, LockMask | numLock};
    const xcb_window_t root = DefaultRootWindow(display_);
    for (const Grab& grab : grabs_) {
        if (grab.id != id) {
            continue;
        }
        for (const unsigned int variant : variants) {
            xcb_ungrab_key(connection_, grab.keycode, root,
                           static_cast<std::uint16_t>(grab.modifiers | variant));
        }
    }
    // The ungrab requests wait in XCB's output buffer until it is flushed.
    xcb_flush(connection_);
    std::erase_if(grabs_, [id](const Grab& grab) { return grab.id == id; });
}

bool HotKeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS) {
        return false;
    }
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    for (const Grab& grab : grabs_) {
        // Ctrl+Alt is 4 | 8 = 12; with Num Lock on Mod2 the state is 28, and masking brings it
        // back to 12. The first matching record wins.
        if (grab.keycode == press->detail &&
            (press->state & significantModifiers) == grab.modifiers) {
            emit pressed(grab.id);
            return true;
        }
    }
    return false;
}

}  // namespace kelvo
