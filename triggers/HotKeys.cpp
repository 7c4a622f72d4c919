#include "HotKeys.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>
#include <unordered_map>

#include "platform/hotkey/HotKeyGrabber.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/X.h>
#include <X11/keysym.h>

namespace kelvo::HotKeys {

namespace {

std::unordered_map<std::uint32_t, std::function<void()>>& actions() {
    static std::unordered_map<std::uint32_t, std::function<void()>> table;
    return table;
}

// Runs the action stored for `id` in a later turn of the event loop; unknown ids do nothing.
void runLater(std::uint32_t id) {
    QTimer::singleShot(0, QCoreApplication::instance(), [id] {
        const auto found = actions().find(id);
        if (found != actions().end() && found->second) {
            found->second();
        }
    });
}

}  // namespace

KeyCombination ctrlAltC() {
    return {XK_c, ControlMask | Mod1Mask};
}

Registration registerHotKey(KeyCombination combination, std::uint32_t id,
                            std::function<void()> action) {
    return registerHotKey(HotKeyGrabber::shared(), combination, id, std::move(action));
}

void unregisterHotKey(std::uint32_t id) {
    unregisterHotKey(HotKeyGrabber::shared(), id);
}

void unregisterHotKey(HotKeyGrabber& grabber, std::uint32_t id) {
    grabber.ungrab(id);
    actions().erase(id);
}

Registration registerHotKey(HotKeyGrabber& grabber, KeyCombination combination, std::uint32_t id,
                            std::function<void()> action) {
    // One connection per grabber, made on its first registration.
    constexpr const char* listenedMark = "kelvoHotKeysListen";
    if (!grabber.property(listenedMark).toBool()) {
        QObject::connect(&grabber, &HotKeyGrabber::pressed, &grabber, &runLater);
        grabber.setProperty(listenedMark, true);
    }
    grabber.ungrab(id);
    const bool granted = grabber.grab(id, combination.keysym, combination.modifiers);
    actions()[id] = std::move(action);
    if (!grabber.available()) {
        return Registration::noDisplay;
    }
    return granted ? Registration::granted : Registration::taken;
}

}  // namespace kelvo::HotKeys
