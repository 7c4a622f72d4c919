/*
 * Checks how a stored chord text becomes a key to grab and how the same text becomes a trigger for
 * the shortcuts portal. Both are table tests in which an empty optional means that the chord is
 * refused.
 */
#include <gtest/gtest.h>

#include <optional>

#include "triggers/HotKeyChord.h"

#include <X11/X.h>
#include <X11/keysym.h>

namespace kelvo {
namespace {

struct ChordCase {
    const char* chord;
    std::optional<HotKeys::KeyCombination> expected;
};

class Chords : public ::testing::TestWithParam<ChordCase> {};

TEST_P(Chords, BecomeTheKeyAndModifiersToGrab) {
    const ChordCase& c = GetParam();
    const auto found = combinationOf(c.chord);
    // Stops the test when only one side has a value, so that below a found combination implies an
    // expected one to dereference.
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.chord;
    if (found) {
        EXPECT_EQ(found->keysym, c.expected->keysym) << c.chord;
        EXPECT_EQ(found->modifiers, c.expected->modifiers) << c.chord;
    }
}

const std::optional<HotKeys::KeyCombination> refused;

// Letters are expected as the lower-case keysym with Shift carried only in the mask:
// "Ctrl+Shift+K" gives XK_k, not XK_K. Shift alone is not enough of a modifier, so "Shift+K" is
// refused like a bare "K".
INSTANTIATE_TEST_SUITE_P(
    Stored, Chords,
    ::testing::Values(
        // The default is the one the program always had.
        ChordCase{"Ctrl+Alt+C", HotKeys::ctrlAltC()},
        ChordCase{"Ctrl+Shift+K", HotKeys::KeyCombination{XK_k, ControlMask | ShiftMask}},
        ChordCase{"Meta+5", HotKeys::KeyCombination{XK_5, Mod4Mask}},
        ChordCase{"Alt+F9", HotKeys::KeyCombination{XK_F9, Mod1Mask}},
        ChordCase{"Ctrl+Space", HotKeys::KeyCombination{XK_space, ControlMask}},
        // None, nothing, and what would take keys from typing or cannot be grabbed.
        ChordCase{"off", refused}, ChordCase{"", refused}, ChordCase{"K", refused},
        ChordCase{"Shift+K", refused}, ChordCase{"Ctrl+Alt+C, Ctrl+D", refused},
        ChordCase{"Ctrl+Alt+Home", refused}, ChordCase{"nonsense", refused}));

TEST(PortalTriggers, AreTheChordInTheShortcutsFormat) {
    struct Case {
        const char* chord;
        std::optional<QString> trigger;
    };
    // Meta is written LOGO and letters and "space" are in lower case, while F9 and F12 keep their
    // capital.
    const Case cases[] = {
        {"Ctrl+Alt+C", QString("CTRL+ALT+c")},
        {"Ctrl+Shift+K", QString("CTRL+SHIFT+k")},
        {"Meta+5", QString("LOGO+5")},
        {"Alt+F9", QString("ALT+F9")},
        {"Ctrl+Alt+F12", QString("CTRL+ALT+F12")},
        {"Ctrl+Space", QString("CTRL+space")},
        {"off", std::nullopt},
        {"Shift+K", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portalTriggerOf(c.chord), c.trigger) << c.chord;
    }
}

}  // namespace
}  // namespace kelvo
