#pragma once

#include <map>
#include <optional>

namespace kelvo {

/// The modifier key that an X keysym names, as the keysym the triggers know it by, or none for
/// ordinary keys. AltGr (XK_ISO_Level3_Shift) is Right Alt (XK_Alt_R) and XK_Meta_L is Left Alt;
/// every other modifier keeps its own keysym, so that a change of it spoils a tap of the
/// watched key.
std::optional<unsigned long> modifierKeysymOf(unsigned long keysym);

/// A modifier key went down or up: its keysym (as `modifierKeysymOf` gives it) and whether a
/// key of that keysym is held after the change.
struct ModifierChange {
    unsigned long keysym = 0;
    bool held = false;
    bool operator==(const ModifierChange&) const = default;
};

/// The modifier keys held now, by X keycode. Turns the raw presses and releases of modifier
/// keys into changes: a held key's auto-repeat and a release of a key not seen going down
/// change nothing, and a key stays held while another key of the same keysym is down (Caps
/// Lock made a second Left Ctrl, say).
class HeldModifiers {
  public:
    /// The key `keycode`, a modifier known as `keysym`, went down or up; none when that
    /// changed nothing.
    std::optional<ModifierChange> change(int keycode, unsigned long keysym, bool pressed);

  private:
    std::map<int, unsigned long> held_;
};

}  // namespace kelvo
