/*
 * Maps modifier keysyms to the ones the triggers use and tracks which modifier keys are down. The
 * keysym passed to HeldModifiers::change is meant to come from modifierKeysymOf. Held keys are
 * stored by keycode, so two keys sharing a keysym are counted separately.
 */
#include "ModifierKeys.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace kelvo {

namespace {

struct KeysymModifier {
    unsigned long keysym;
    unsigned long knownAs;
};

// The size must equal the number of rows: a spare row would be zero-filled and make keysym 0 count
// as a modifier.
constexpr std::array<KeysymModifier, 14> table = {{
    {XK_Control_R, XK_Control_R},
    {XK_Control_L, XK_Control_L},
    {XK_Alt_R, XK_Alt_R},
    {XK_ISO_Level3_Shift, XK_Alt_R},
    {XK_Shift_L, XK_Shift_L},
    {XK_Shift_R, XK_Shift_R},
    {XK_Caps_Lock, XK_Caps_Lock},
    {XK_Alt_L, XK_Alt_L},
    {XK_Meta_L, XK_Alt_L},
    {XK_Super_L, XK_Super_L},
    {XK_Super_R, XK_Super_R},
    {XK_Meta_R, XK_Meta_R},
    {XK_Hyper_L, XK_Hyper_L},
    {XK_Hyper_R, XK_Hyper_R},
}};

}  // namespace

std::optional<unsigned long> modifierKeysymOf(unsigned long keysym) {
    for (const auto& entry : table) {
        if (entry.keysym == keysym) {
            return entry.knownAs;
        }
    }
    return std::nullopt;
}

std::optional<ModifierChange> HeldModifiers::change(int keycode, unsigned long keysym,
                                                    bool pressed) {
    if (pressed) {
        // A modifier held down may repeat; only the first press is a change.
        if (!held_.emplace(keycode, keysym).second) {
            return std::nullopt;
        }
        return ModifierChange{keysym, true};
    }
    const auto found = held_.find(keycode);
    if (found == held_.end()) {
        return std::nullopt;
    }
    // The keysym the key had when it went down, should the keymap have changed since.
    const unsigned long released = found->second;
    held_.erase(found);
    // The released key is already erased, so it can't count itself. If keycodes 37 and 66 are both
    // XK_Control_L, releasing 66 reports held as true, and releasing 37 afterwards reports false.
    const bool stillHeld = std::any_of(held_.begin(), held_.end(),
                                       [&](const auto& entry) { return entry.second == released; });
    return ModifierChange{released, stillHeld};
}

}  // namespace kelvo
