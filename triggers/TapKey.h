#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvo {

/// A modifier key whose double tap opens the wheel: Right Ctrl, Left Ctrl or Right Alt (AltGr
/// counts as Right Alt).
enum class TapKey { rightCtrl, leftCtrl, rightAlt };

/// Every watchable key, in the order the menu lists them.
inline constexpr std::array<TapKey, 3> allTapKeys = {TapKey::rightCtrl, TapKey::leftCtrl,
                                                     TapKey::rightAlt};

/// "rcmd", "lcmd" or "ropt": the value stored in "convert.key". These are the values that
/// settings files already hold, so they keep their first names.
std::string_view rawValueOf(TapKey key);

/// The key whose raw value is exactly `raw` (case-sensitive, no trimming); none otherwise.
std::optional<TapKey> tapKeyFrom(std::string_view raw);

/// The X keysym the input watcher reports the key by: XK_Control_R, XK_Control_L or XK_Alt_R
/// (the watcher reports AltGr, XK_ISO_Level3_Shift, as XK_Alt_R).
unsigned long keysymOf(TapKey key);

/// What the menu calls the key ("Right Ctrl", "Left Ctrl", "Right Alt").
const char* labelOf(TapKey key);

}  // namespace kelvo
