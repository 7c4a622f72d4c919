#pragma once

#include <QtGlobal>

// The words of the user interface that name something of the desktop, in one place, so that
// every message says "the file manager", "Ctrl" and "system tray" the same way.

namespace kelvo::DesktopWords {

inline constexpr const char* fileManager = QT_TRANSLATE_NOOP("Kelvo", "the file manager");

inline constexpr const char* selectFileFirst =
    QT_TRANSLATE_NOOP("Kelvo", "Select a file in the file manager first");
/// Said when a file manager handed over only files elsewhere (sftp://, smb://, the trash).
inline constexpr const char* onlyFilesHere = QT_TRANSLATE_NOOP(
    "Kelvo", "I can only convert files on this computer; copy them to a folder here first");
inline constexpr const char* couldNotAskForSelection =
    QT_TRANSLATE_NOOP("Kelvo", "I couldn't ask the file manager what is selected");
inline constexpr const char* cannotReachFileManager =
    QT_TRANSLATE_NOOP("Kelvo", "Kelvo can't reach the file manager in this session");
inline constexpr const char* selectThenDoubleTap =
    QT_TRANSLATE_NOOP("Kelvo", "Select a file in the file manager, then double-tap ");
inline constexpr const char* selectThenPressHotKey =
    QT_TRANSLATE_NOOP("Kelvo", "Select a file in the file manager, then press Ctrl+Alt+C");
/// The tray menu's first line where X11 clients see no keys while a Wayland window has the
/// focus, so neither the double-tap nor Ctrl+Alt+C reach this program from the file manager.
inline constexpr const char* onWaylandMenuLine = QT_TRANSLATE_NOOP(
    "Kelvo",
    "On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus");
/// The tray menu's first line where a double-tap key is chosen but the session offers no
/// XInput 2.1 to watch it.
inline constexpr const char* noDoubleTapMenuLine = QT_TRANSLATE_NOOP(
    "Kelvo",
    "No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C");
/// Said when no file-manager window of X11 shows a selection in a Wayland session: the file
/// manager is a Wayland window, whose selection an X11 client cannot ask for.
inline constexpr const char* cannotReadWaylandSelection = QT_TRANSLATE_NOOP(
    "Kelvo",
    "I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the "
    "file manager, or Ctrl+Alt+C in Nautilus");
/// Said when the double-tap comes while the active window is no file manager.
inline constexpr const char* doubleTapOutsideFileManager = QT_TRANSLATE_NOOP(
    "Kelvo",
    "The active window is not a file manager: select a file in the file manager, then "
    "double-tap");

inline constexpr const char* rightCtrlLabel = QT_TRANSLATE_NOOP("Kelvo", "Right Ctrl");
inline constexpr const char* leftCtrlLabel = QT_TRANSLATE_NOOP("Kelvo", "Left Ctrl");
inline constexpr const char* rightAltLabel = QT_TRANSLATE_NOOP("Kelvo", "Right Alt");
inline constexpr const char* hotKeyLabel = QT_TRANSLATE_NOOP("Kelvo", "Ctrl+Alt+C");
inline constexpr const char* noDoubleTapKeyLabel =
    QT_TRANSLATE_NOOP("Kelvo", "None (Ctrl+Alt+C only)");
/// The quit shortcut shown in the tray menu (Ctrl stands where the Command key would).
inline constexpr const char* quitShortcut = QT_TRANSLATE_NOOP("Kelvo", "Ctrl+Q");

inline constexpr const char* setUpDoubleTapMenuLine =
    QT_TRANSLATE_NOOP("Kelvo", "⚠︎ Set up the double-tap…");
inline constexpr const char* setUpDoubleTapButton =
    QT_TRANSLATE_NOOP("Kelvo", "Set up the double-tap…");
inline constexpr const char* inTheTray =
    QT_TRANSLATE_NOOP("Kelvo", "Kelvo Convert is in your system tray");
inline constexpr const char* convertedHere = QT_TRANSLATE_NOOP(
    "Kelvo",
    "The new file lands beside the original, which is never changed. Everything is converted "
    "on this computer; nothing is uploaded.");
inline constexpr const char* welcomeSelectStep = QT_TRANSLATE_NOOP(
    "Kelvo",
    "1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.");
/// The welcome's second step is these two around the chosen key's label, or the hot-key step.
inline constexpr const char* welcomeDoubleTapStepStart =
    QT_TRANSLATE_NOOP("Kelvo", "2. Double-tap the ");
inline constexpr const char* welcomeDoubleTapStepEnd =
    QT_TRANSLATE_NOOP("Kelvo", " key (or press Ctrl+Alt+C).");
inline constexpr const char* welcomeHotKeyStep = QT_TRANSLATE_NOOP("Kelvo", "2. Press Ctrl+Alt+C.");
/// What the double-tap set-up dialog says: what the session needs for it.
inline constexpr const char* doubleTapNeeds = QT_TRANSLATE_NOOP(
    "Kelvo",
    "The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and "
    "this session does not. Ctrl+Alt+C and the tray menu work all the same.");
/// Shown as a toast when the session has no system tray to hold the icon.
inline constexpr const char* noSystemTray = QT_TRANSLATE_NOOP(
    "Kelvo",
    "I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and "
    "starting Kelvo Convert again opens its settings");
/// The same in a Wayland session, where the hot key reaches us only from X11 windows.
inline constexpr const char* noSystemTrayOnWayland = QT_TRANSLATE_NOOP(
    "Kelvo",
    "I can't find a system tray in this session; use Convert with Kelvo Convert… in the file "
    "manager, and start Kelvo Convert again for its settings");
/// The welcome's title and its last lines where no system tray holds the icon.
inline constexpr const char* runningWithoutTray =
    QT_TRANSLATE_NOOP("Kelvo", "Kelvo Convert is running");
inline constexpr const char* reachWithoutTray = QT_TRANSLATE_NOOP(
    "Kelvo",
    "This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert "
    "again, from the applications or a terminal, to open its settings window; in the file "
    "manager, Convert with Kelvo Convert… in a file's menu converts it.");
/// Said on standard error when the tray application is started without an X display.
inline constexpr const char* noDisplay = QT_TRANSLATE_NOOP(
    "Kelvo",
    "Kelvo Convert needs an X11 display to show itself in the system tray, and none could be "
    "reached");
/// Said on standard error when the tray application is started while it already runs.
inline constexpr const char* alreadyRunning =
    QT_TRANSLATE_NOOP("Kelvo", "Kelvo Convert is already running");
/// The same once the running application has opened its settings window for this start.
inline constexpr const char* alreadyRunningSettingsShown =
    QT_TRANSLATE_NOOP("Kelvo", "Kelvo Convert is already running; its settings window is open");
/// Said on standard error when "--open" found the running application unresponsive.
inline constexpr const char* runningCopySilent = QT_TRANSLATE_NOOP(
    "Kelvo",
    "Kelvo Convert is running but did not answer; quit it from its tray menu and try again");
inline constexpr const char* howSelectionIsRead = QT_TRANSLATE_NOOP(
    "Kelvo",
    "To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your "
    "clipboard back as it was.");

/// The entry that file managers show in their context menus.
inline constexpr const char* convertWithKelvo =
    QT_TRANSLATE_NOOP("Kelvo", "Convert with Kelvo Convert…");
inline constexpr const char* convertWithKelvoTooltip =
    QT_TRANSLATE_NOOP("Kelvo", "Convert the selected files with Kelvo Convert");
/// Said when an entry could not be written or removed; the reason follows.
inline constexpr const char* couldNotAddToFileManagers =
    QT_TRANSLATE_NOOP("Kelvo", "I couldn't add Kelvo Convert to the file managers: ");
inline constexpr const char* couldNotRemoveFromFileManagers =
    QT_TRANSLATE_NOOP("Kelvo", "I couldn't remove Kelvo Convert from the file managers: ");
/// The reason when Thunar's uca.xml cannot be read as custom actions.
inline constexpr const char* unreadableThunarActions = QT_TRANSLATE_NOOP(
    "Kelvo",
    "Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were");

}  // namespace kelvo::DesktopWords
