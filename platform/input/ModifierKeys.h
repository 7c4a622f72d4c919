#pragma once

#include <cstdint>
#include <optional>

namespace kelvo {

/// A modifier key as the double-tap logic knows it: a virtual key code and the
/// device-dependent flag bit that is set while that physical key is held.
struct ModifierKey {
    std::int64_t keyCode = 0;
    std::uint64_t deviceFlag = 0;
};

/// The modifier that an X keysym names, or none for ordinary keys. Left Ctrl, Right Ctrl and
/// Right Alt (also AltGr) take the codes of the watchable keys; every other modifier has a code
/// of its own, so that a change of it spoils a tap of the watched key.
std::optional<ModifierKey> modifierKeyOf(unsigned long keysym);

}  // namespace kelvo
