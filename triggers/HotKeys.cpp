#include "HotKeys.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>
#include <array>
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

struct VirtualKey {
    int keyCode;
    unsigned long keysym;
};

constexpr std::array<VirtualKey, 1> virtualKeys = {{{cKeyCode, XK_c}}};

struct ModifierBit {
    std::uint32_t mod;
    unsigned int xMask;
};

// Command is the Super key here; Control, Option and Shift are their namesakes.
constexpr std::array<ModifierBit, 4> modifierBits = {{
    {controlModifier, ControlMask},
    {optionModifier, Mod1Mask},
    {shiftModifier, ShiftMask},
    {commandModifier, Mod4Mask},
}};

}  // namespace

std::optional<unsigned long> keysymOf(int keyCode) {
    for (const auto& key : virtualKeys) {
        if (key.keyCode == keyCode) {
            return key.keysym;
        }
    }
    return std::nullopt;
}

unsigned int xModifiersOf(std::uint32_t mods) {
    unsigned int mask = 0;
    for (const auto& bit : modifierBits) {
        if ((mods & bit.mod) != 0) {
            mask |= bit.xMask;
        }
    }
    return mask;
}

void registerHotKey(int keyCode, std::uint32_t id, std::uint32_t mods,
                    std::function<void()> action) {
    registerHotKey(HotKeyGrabber::shared(), keyCode, id, mods, std::move(action));
}

void registerHotKey(HotKeyGrabber& grabber, int keyCode, std::uint32_t id, std::uint32_t mods,
                    std::function<void()> action) {
    // One connection per grabber, made on its first registration.
    constexpr const char* listenedMark = "kelvoHotKeysListen";
    if (!grabber.property(listenedMark).toBool()) {
        QObject::connect(&grabber, &HotKeyGrabber::pressed, &grabber, &runLater);
        grabber.setProperty(listenedMark, true);
    }
    if (const auto keysym = keysymOf(keyCode)) {
        grabber.grab(id, *keysym, xModifiersOf(mods));
    }
    actions()[id] = std::move(action);
}

}  // namespace kelvo::HotKeys
