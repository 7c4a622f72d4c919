#pragma once

#include <QString>
#include <optional>

#include "HotKeys.h"

namespace kelvo {

/// The stored hot key ("convert.hotKey"): a chord in Qt's portable key text, such as
/// "Ctrl+Alt+C", or this value for none.
inline constexpr const char* noHotKeyValue = "off";
/// The hot key when none is stored.
inline constexpr const char* defaultHotKeyValue = "Ctrl+Alt+C";

/// The X key combination of a stored chord; none for "off", for a text that is no single
/// chord, for a key this program cannot grab (letters, digits, F1 to F12 and Space can be),
/// and for a chord without Ctrl, Alt or Super (it would take a key from typing).
std::optional<HotKeys::KeyCombination> combinationOf(const QString& chord);

/// The same chord in the desktop portal's trigger form (the XDG shortcuts format, for example
/// "CTRL+ALT+c"), which the GlobalShortcuts portal takes as a preferred trigger; none where
/// combinationOf gives none.
std::optional<QString> portalTriggerOf(const QString& chord);

}  // namespace kelvo
