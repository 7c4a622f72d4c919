#pragma once

#include <cstdint>
#include <functional>

namespace kelvo {

class HotKeyGrabber;

/// The process-wide registry of global hot keys: each identifier runs its stored action on the
/// main thread, in a later turn of the event loop.
namespace HotKeys {

/// A key combination: an X keysym and the X modifier mask held with it (ControlMask, Mod1Mask
/// for Alt, ShiftMask, Mod4Mask for Super).
struct KeyCombination {
    unsigned long keysym = 0;
    unsigned int modifiers = 0;
};

/// Ctrl+Alt+C: XK_c with ControlMask | Mod1Mask.
KeyCombination ctrlAltC();

/// How a registration went.
enum class Registration {
    granted,
    taken,      ///< another program holds the combination: it never fires here
    noDisplay,  ///< no X display to grab on
};

/// Reserves `combination` system-wide under `id` and stores `action` for it, replacing an
/// earlier combination and action of the same id.
Registration registerHotKey(KeyCombination combination, std::uint32_t id,
                            std::function<void()> action);

/// The same on a grabber of the caller's (tests use one on their own display).
Registration registerHotKey(HotKeyGrabber& grabber, KeyCombination combination, std::uint32_t id,
                            std::function<void()> action);

/// Gives back the combination of `id`; its action no longer runs.
void unregisterHotKey(std::uint32_t id);
void unregisterHotKey(HotKeyGrabber& grabber, std::uint32_t id);

}  // namespace HotKeys

}  // namespace kelvo
