#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvo {

/// A modifier key whose double tap opens the wheel: Right Ctrl, Left Ctrl or Right Alt (AltGr
/// counts as Right Alt).
enum class LookKey { rightCtrl, leftCtrl, rightAlt };

/// Every watchable key, in the order the menu lists them.
inline constexpr std::array<LookKey, 3> allLookKeys = {LookKey::rightCtrl, LookKey::leftCtrl,
                                                       LookKey::rightAlt};

/// "rcmd", "lcmd" or "ropt": the value stored in "convert.key". These are the values that
/// settings files already hold, so they keep their first names.
std::string_view rawValueOf(LookKey key);

/// The key whose raw value is exactly `raw` (case-sensitive, no trimming); none otherwise.
std::optional<LookKey> lookKeyFrom(std::string_view raw);

/// The X keysym the input watcher reports the key by: XK_Control_R, XK_Control_L or XK_Alt_R
/// (the watcher reports AltGr, XK_ISO_Level3_Shift, as XK_Alt_R).
unsigned long keysymOf(LookKey key);

/// What the menu calls the key ("Right Ctrl", "Left Ctrl", "Right Alt").
const char* labelOf(LookKey key);

}  // namespace kelvo
