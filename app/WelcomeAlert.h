#pragma once

#include <optional>

#include "AlertBox.h"
#include "triggers/TapKey.h"

namespace kelvo {

/// The welcome alert's content: its second step names `key`, or only the hot key when no key
/// is chosen. "Later" follows the first button only when a key is chosen and the double-tap
/// cannot work yet. Without a tray it says how the settings are reached instead.
AlertContent welcomeContent(std::optional<TapKey> key, bool doubleTapGranted,
                            bool trayShown = true);

}  // namespace kelvo
