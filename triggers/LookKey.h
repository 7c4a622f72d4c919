#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvo {

/// A modifier key whose double tap opens the wheel. The key codes and device flags are the
/// virtual key codes of the double-tap logic; the X watcher maps physical keys onto them.
enum class LookKey { rightCommand, leftCommand, rightOption };

/// Every watchable key, in the order the menu lists them.
inline constexpr std::array<LookKey, 3> allLookKeys = {LookKey::rightCommand, LookKey::leftCommand,
                                                       LookKey::rightOption};

/// "rcmd", "lcmd" or "ropt": the value stored in "convert.key".
std::string_view rawValueOf(LookKey key);

/// The key whose raw value is exactly `raw` (case-sensitive, no trimming); none otherwise.
std::optional<LookKey> lookKeyFrom(std::string_view raw);

/// The virtual key code of the key: 54, 55 or 61.
std::int64_t keyCodeOf(LookKey key);

/// The device-dependent bit set in the raw flags while this physical key is held.
std::uint64_t deviceFlagOf(LookKey key);

/// What the menu calls the key ("Right Ctrl", "Left Ctrl", "Right Alt").
const char* labelOf(LookKey key);

}  // namespace kelvo
