#pragma once

// The words of the user interface that name something of the desktop, in one place, so that
// every message says "the file manager", "Ctrl" and "system tray" the same way.

namespace kelvo::DesktopWords {

inline constexpr const char* fileManager = "the file manager";

inline constexpr const char* selectFileFirst = "Select a file in the file manager first";
/// Said when a file manager handed over only files elsewhere (sftp://, smb://, the trash).
inline constexpr const char* onlyFilesHere =
    "I can only convert files on this computer; copy them to a folder here first";
inline constexpr const char* couldNotAskForSelection =
    "I couldn't ask the file manager what is selected";
inline constexpr const char* cannotReachFileManager =
    "Kelvo can't reach the file manager in this session";
inline constexpr const char* selectThenDoubleTap =
    "Select a file in the file manager, then double-tap ";
inline constexpr const char* selectThenPressHotKey =
    "Select a file in the file manager, then press Ctrl+Alt+C";
/// The tray menu's first line where X11 clients see no keys while a Wayland window has the
/// focus, so neither the double-tap nor Ctrl+Alt+C reach this program from the file manager.
inline constexpr const char* onWaylandMenuLine =
    "On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus";
/// The tray menu's first line where a double-tap key is chosen but the session offers no
/// XInput 2.1 to watch it.
inline constexpr const char* noDoubleTapMenuLine =
    "No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C";
/// Said when no file-manager window of X11 shows a selection in a Wayland session: the file
/// manager is a Wayland window, whose selection an X11 client cannot ask for.
inline constexpr const char* cannotReadWaylandSelection =
    "I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the "
    "file manager, or Ctrl+Alt+C in Nautilus";
/// Said when the double-tap comes while the active window is no file manager.
inline constexpr const char* doubleTapOutsideFileManager =
    "The active window is not a file manager: select a file in the file manager, then "
    "double-tap";

inline constexpr const char* rightCtrlLabel = "Right Ctrl";
inline constexpr const char* leftCtrlLabel = "Left Ctrl";
inline constexpr const char* rightAltLabel = "Right Alt";
inline constexpr const char* hotKeyLabel = "Ctrl+Alt+C";
inline constexpr const char* noDoubleTapKeyLabel = "None (Ctrl+Alt+C only)";
/// The quit shortcut shown in the tray menu (Ctrl stands where the Command key would).
inline constexpr const char* quitShortcut = "Ctrl+Q";

inline constexpr const char* setUpDoubleTapMenuLine = "⚠︎ Set up the double-tap…";
inline constexpr const char* setUpDoubleTapButton = "Set up the double-tap…";
inline constexpr const char* inTheTray = "Kelvo Convert is in your system tray";
inline constexpr const char* convertedHere =
    "The new file lands beside the original, which is never changed. Everything is converted "
    "on this computer; nothing is uploaded.";
inline constexpr const char* welcomeSelectStep =
    "1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.";
/// The welcome's second step is these two around the chosen key's label, or the hot-key step.
inline constexpr const char* welcomeDoubleTapStepStart = "2. Double-tap the ";
inline constexpr const char* welcomeDoubleTapStepEnd = " key (or press Ctrl+Alt+C).";
inline constexpr const char* welcomeHotKeyStep = "2. Press Ctrl+Alt+C.";
/// What the double-tap set-up dialog says: what the session needs for it.
inline constexpr const char* doubleTapNeeds =
    "The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and "
    "this session does not. Ctrl+Alt+C and the tray menu work all the same.";
/// Shown as a toast when the session has no system tray to hold the icon.
inline constexpr const char* noSystemTray =
    "I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and "
    "starting Kelvo Convert again opens its settings";
/// The same in a Wayland session, where the hot key reaches us only from X11 windows.
inline constexpr const char* noSystemTrayOnWayland =
    "I can't find a system tray in this session; use Convert with Kelvo Convert… in the file "
    "manager, and start Kelvo Convert again for its settings";
/// The welcome's title and its last lines where no system tray holds the icon.
inline constexpr const char* runningWithoutTray = "Kelvo Convert is running";
inline constexpr const char* reachWithoutTray =
    "This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert "
    "again, from the applications or a terminal, to open its settings window; in the file "
    "manager, Convert with Kelvo Convert… in a file's menu converts it.";
/// Said on standard error when the tray application is started without an X display.
inline constexpr const char* noDisplay =
    "Kelvo Convert needs an X11 display to show itself in the system tray, and none could be "
    "reached";
/// Said on standard error when the tray application is started while it already runs.
inline constexpr const char* alreadyRunning = "Kelvo Convert is already running";
/// The same once the running application has opened its settings window for this start.
inline constexpr const char* alreadyRunningSettingsShown =
    "Kelvo Convert is already running; its settings window is open";
/// Said on standard error when "--open" found the running application unresponsive.
inline constexpr const char* runningCopySilent =
    "Kelvo Convert is running but did not answer; quit it from its tray menu and try again";
inline constexpr const char* howSelectionIsRead =
    "To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your "
    "clipboard back as it was.";

/// The entry that file managers show in their context menus.
inline constexpr const char* convertWithKelvo = "Convert with Kelvo Convert…";
inline constexpr const char* convertWithKelvoTooltip =
    "Convert the selected files with Kelvo Convert";
/// Said when an entry could not be written or removed; the reason follows.
inline constexpr const char* couldNotAddToFileManagers =
    "I couldn't add Kelvo Convert to the file managers: ";
inline constexpr const char* couldNotRemoveFromFileManagers =
    "I couldn't remove Kelvo Convert from the file managers: ";
/// The reason when Thunar's uca.xml cannot be read as custom actions.
inline constexpr const char* unreadableThunarActions =
    "Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were";

}  // namespace kelvo::DesktopWords
