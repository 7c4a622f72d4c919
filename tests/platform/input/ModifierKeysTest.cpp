/*
 * Checks the two pure parts of modifier tracking, with no X server involved. The first maps a
 * keysym to the one the triggers know it by, or to none for other keys. The second turns raw key
 * events into changes of held modifiers. The raw events are listed in sequences, because the right
 * answer depends on what went down before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/ModifierKeys.h"

#include <X11/keysym.h>

namespace kelvo {
namespace {

TEST(ModifierKeysym, ModifiersAreKnownByTheirTriggerKeysymAndOtherKeysAreNone) {
    struct Case {
        unsigned long keysym;
        std::optional<unsigned long> knownAs;
    };
    // Two keysyms are folded into another: ISO_Level3_Shift into Alt_R and Meta_L into Alt_L. Caps
    // Lock counts as a modifier here, Num Lock does not.
    const Case cases[] = {
        {XK_Control_L, XK_Control_L},    {XK_Control_R, XK_Control_R}, {XK_Alt_R, XK_Alt_R},
        {XK_ISO_Level3_Shift, XK_Alt_R}, {XK_Meta_L, XK_Alt_L},        {XK_Shift_R, XK_Shift_R},
        {XK_Caps_Lock, XK_Caps_Lock},    {XK_Super_L, XK_Super_L},     {XK_c, std::nullopt},
        {XK_F12, std::nullopt},          {XK_Num_Lock, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modifierKeysymOf(c.keysym), c.knownAs) << std::hex << c.keysym;
    }
}

// One raw event of a physical key: its X keycode, the keysym it is known by, down or up, and
// the change it must make (none when it changes nothing).
struct RawKey {
    int keycode;
    unsigned long keysym;
    bool pressed;
    std::optional<ModifierChange> change;
};

struct KeySequence {
    const char* name;
    std::vector<RawKey> keys;
};

TEST(HeldModifiers, RawPressesAndReleasesBecomeChanges) {
    constexpr int leftCtrl = 37;
    // A second physical key that also yields Control_L. Held keys are told apart by keycode, so it
    // must differ from leftCtrl; with equal codes its press would look like auto-repeat.
    constexpr int capsAsCtrl = 66;
    constexpr int shift = 50;
    const ModifierChange ctrlDown{XK_Control_L, true};
    const ModifierChange ctrlUp{XK_Control_L, false};
    // In the case with two Control keys, 66 and 37 go down; when 37 comes up, 66 still holds
    // Control_L, so the change still says held, and the release of 66 ends it. In the last case
    // the release arrives as Shift_L but is reported as Control_L, the keysym remembered from the
    // press.
    const KeySequence sequences[] = {
        {"press and release",
         {{leftCtrl, XK_Control_L, true, ctrlDown}, {leftCtrl, XK_Control_L, false, ctrlUp}}},
        {"auto-repeat of a held key changes nothing",
         {{leftCtrl, XK_Control_L, true, ctrlDown},
          {leftCtrl, XK_Control_L, true, std::nullopt},
          {leftCtrl, XK_Control_L, false, ctrlUp}}},
        {"release without a press changes nothing",
         {{leftCtrl, XK_Control_L, false, std::nullopt}, {leftCtrl, XK_Control_L, true, ctrlDown}}},
        {"a second key of the same keysym keeps it held",
         {{capsAsCtrl, XK_Control_L, true, ctrlDown},
          {leftCtrl, XK_Control_L, true, ctrlDown},
          {leftCtrl, XK_Control_L, false, ModifierChange{XK_Control_L, true}},
          {capsAsCtrl, XK_Control_L, false, ctrlUp}}},
        {"another modifier held leaves the key its own",
         {{shift, XK_Shift_L, true, ModifierChange{XK_Shift_L, true}},
          {leftCtrl, XK_Control_L, true, ctrlDown},
          {leftCtrl, XK_Control_L, false, ctrlUp},
          {shift, XK_Shift_L, false, ModifierChange{XK_Shift_L, false}}}},
        {"a release reports the keysym the key went down with",
         {{leftCtrl, XK_Control_L, true, ctrlDown}, {leftCtrl, XK_Shift_L, false, ctrlUp}}},
    };
    for (const auto& sequence : sequences) {
        // State must not pass between sequences. The one before the two Control keys ends with 37
        // down; carried over, its next press would count as auto-repeat and give no change.
        HeldModifiers held;
        for (std::size_t i = 0; i < sequence.keys.size(); ++i) {
            const RawKey& key = sequence.keys[i];
            EXPECT_EQ(held.change(key.keycode, key.keysym, key.pressed), key.change)
                << sequence.name << ", event " << i;
        }
    }
}

}  // namespace
}  // namespace kelvo
