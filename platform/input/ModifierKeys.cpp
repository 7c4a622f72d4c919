#include "ModifierKeys.h"

#include <X11/keysym.h>

#include <array>

namespace kelvo {

namespace {

struct KeysymModifier {
    unsigned long keysym;
    ModifierKey key;
};

// The codes and flags of the double-tap logic; Ctrl plays the role of the Command key.
constexpr std::array<KeysymModifier, 14> table = {{
    {XK_Control_R, {54, 0x10}},
    {XK_Control_L, {55, 0x08}},
    {XK_Alt_R, {61, 0x40}},
    {XK_ISO_Level3_Shift, {61, 0x40}},
    {XK_Shift_L, {56, 0x02}},
    {XK_Shift_R, {60, 0x04}},
    {XK_Caps_Lock, {57, 0x10000}},
    {XK_Alt_L, {58, 0x20}},
    {XK_Meta_L, {58, 0x20}},
    {XK_Super_L, {59, 0x01}},
    {XK_Super_R, {62, 0x2000}},
    {XK_Meta_R, {63, 0x800000}},
    {XK_Hyper_L, {64, 0x1000000}},
    {XK_Hyper_R, {65, 0x2000000}},
}};

}  // namespace

std::optional<ModifierKey> modifierKeyOf(unsigned long keysym) {
    for (const auto& entry : table) {
        if (entry.keysym == keysym) {
            return entry.key;
        }
    }
    return std::nullopt;
}

}  // namespace kelvo
