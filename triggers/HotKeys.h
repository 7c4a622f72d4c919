#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kelvo {

class HotKeyGrabber;

/// The process-wide registry of global hot keys: each identifier runs its stored action on the
/// main thread, in a later turn of the event loop.
namespace HotKeys {

/// The C key, as a virtual key code.
inline constexpr int cKeyCode = 8;
/// The Control and Option modifier bits.
inline constexpr std::uint32_t controlModifier = 0x1000;
inline constexpr std::uint32_t optionModifier = 0x0800;
inline constexpr std::uint32_t shiftModifier = 0x0200;
inline constexpr std::uint32_t commandModifier = 0x0100;

/// Reserves `keyCode` with `mods` system-wide under `id` and stores `action` for it, replacing
/// an earlier action of the same id. Nothing is reported: a taken combination never fires.
void registerHotKey(int keyCode, std::uint32_t id, std::uint32_t mods,
                    std::function<void()> action);

/// The same on a grabber of the caller's (tests use one on their own display).
void registerHotKey(HotKeyGrabber& grabber, int keyCode, std::uint32_t id, std::uint32_t mods,
                    std::function<void()> action);

/// The X keysym of a virtual key code this registry knows, or none.
std::optional<unsigned long> keysymOf(int keyCode);

/// The X modifier mask of a Control/Option/Shift/Command mask.
unsigned int xModifiersOf(std::uint32_t mods);

}  // namespace HotKeys

}  // namespace kelvo
