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

/// Reserves `combination` system-wide under `id` and stores `action` for it, replacing an
/// earlier action of the same id. Nothing is reported: a taken combination never fires.
void registerHotKey(KeyCombination combination, std::uint32_t id, std::function<void()> action);

/// The same on a grabber of the caller's (tests use one on their own display).
void registerHotKey(HotKeyGrabber& grabber, KeyCombination combination, std::uint32_t id,
                    std::function<void()> action);

}  // namespace HotKeys

}  // namespace kelvo
