#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kelvo {

/// What a tray-menu entry does when chosen.
enum class MenuAction {
    none,
    convertNow,
    cancelConversion,
    allowKeys,
    pickKey,
    toggleLogin,
    toggleFileManagerActions,
    showWelcome,
    showSettings,
    setHotKey,
    quit
};

/// One entry of the tray menu, as plain data; the menu widget is built from these.
struct MenuEntry {
    enum class Kind { item, separator, submenu };
    Kind kind = Kind::item;
    QString text;
    MenuAction action = MenuAction::none;
    /// The shortcut shown beside the text, such as "Ctrl+Alt+C".
    QString shortcut;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    /// One of the menu's exclusive choices: checking it unchecks the others (a radio item).
    bool exclusive = false;
    /// A warning about the entry's setting rather than the setting itself.
    bool warning = false;
    /// The value a "Double-tap key" item stores under "convert.key"; the hot key item's chord.
    QString rawValue;
    std::vector<MenuEntry> children;
};

/// The state the menu shows.
struct MenuState {
    /// The stored "convert.key" string; none when absent.
    std::optional<QString> storedKey;
    /// Whether the session lets the double-tap be watched.
    bool doubleTapGranted = false;
    /// Whether the application opens at login.
    bool openAtLogin = false;
    /// Whether the file managers offer "Convert with Kelvo Convert…".
    bool fileManagerActions = false;
    /// Whether this is a Wayland session, where the keys do not reach this program while a
    /// Wayland window has the focus.
    bool wayland = false;
    /// Whether files are being converted (the wheel may be closed).
    bool converting = false;
    /// The stored hot key in Qt's portable key text ("Ctrl+Alt+C"), or "off" for none.
    QString hotKey = "Ctrl+Alt+C";
    /// Whether another program holds that hot key, so that it does not reach us.
    bool hotKeyTaken = false;
    /// Whether PCManFM is installed without the module that shows our entry.
    bool pcmanfmMissesActions = false;
};

/// "convert.key" when nothing is stored.
inline constexpr const char* defaultKeyValue = "lcmd";
/// The "Double-tap key" value of no key.
inline constexpr const char* noKeyValue = "off";

/// The tray menu's entries, in order, for this state.
std::vector<MenuEntry> trayMenuEntries(const MenuState& state);

}  // namespace kelvo
