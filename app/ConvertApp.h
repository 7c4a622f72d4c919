#pragma once

#include <QDBusConnection>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "AutostartEntry.h"
#include "OpenArguments.h"
#include "SettingsWindow.h"
#include "Toaster.h"
#include "TrayMenu.h"
#include "platform/hotkey/PortalShortcut.h"
#include "platform/reveal/FileManagerSource.h"
#include "platform/session/SessionType.h"
#include "triggers/KeyWatcher.h"
#include "wheel/ConvertWheel.h"

namespace kelvo {

class InputEvents;

/// The tray application: the tray icon and its menu, the two settings, the welcome alert,
/// opening at login and the toast; it wires the double tap, the hot key and the menu to the
/// wheel. Everything runs on the main thread.
class ConvertApp : public QObject {
    Q_OBJECT
  public:
    /// The settings store is the application's own (organization "Kelvo"); system-wide input
    /// comes from `events` (the shared X input watcher unless a test passes its own).
    explicit ConvertApp(InputEvents& events);
    /// The same around `wheel` instead of the shared one; tests hand in one with fakes.
    ConvertApp(InputEvents& events, ConvertWheel& wheel);
    ConvertApp();
    ~ConvertApp() override;

    /// The launch sequence: tray icon and menu, the wheel's messages, the hot key, the
    /// watcher, the 3-second re-sync and, on the first start, the welcome alert.
    void launch();

    /// Shows a toast.
    void say(const QString& message);

    /// Opens the wheel for files a file manager handed over (`--open`, the D-Bus service); what
    /// it makes is revealed in `source`. Files that are all elsewhere get a toast saying why
    /// they cannot be converted.
    void openFiles(const OpenedFiles& opened, const std::optional<FileManagerSource>& source);

    /// Applies the stored key to the watcher.
    void syncKey();

    /// Grabs the stored hot key (Ctrl+Alt+C unless another or none was chosen) for the wheel,
    /// giving back the one grabbed before.
    void syncHotKey();
    /// Whether another program holds the stored hot key.
    bool hotKeyTaken() const { return hotKeyTaken_; }
    /// True while the desktop portal holds the hot key (a Wayland session that offers
    /// GlobalShortcuts, as KDE Plasma does), in place of the X grab.
    bool hotKeyThroughPortal() const { return hotKeyThroughPortal_; }
    /// The hot key held by the portal: as the X grab where an X11 file manager is in front,
    /// otherwise the wheel for the files copied to the clipboard (a Wayland window's selection
    /// cannot be read).
    void portalHotKey();

    /// The menu as it would be built now.
    std::vector<MenuEntry> menuEntries() const;
    /// The tray menu (rebuilt before every opening).
    QMenu& menu() { return *menu_; }
    /// Rebuilds the tray menu from `menuEntries`.
    void rebuildMenu();

    /// Opens the settings window, or brings it to the front with the focus.
    void showSettings();
    /// The settings window, once it was opened.
    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }

    /// Runs what a menu entry asks for.
    void perform(MenuAction action, const QString& rawValue = {});

    KeyWatcher& watcher() { return watcher_; }
    Toaster& toaster() { return toaster_; }
    QSettings& settings() { return settings_; }
    AutostartEntry& autostartEntry() { return autostartEntry_; }
    /// The tray icon, once launched.
    QSystemTrayIcon* tray() const { return trayIcon_.get(); }
    /// Whether the tray icon shows conversions running.
    bool showsBusy() const { return showsBusy_; }

    /// The double-tap handler: opens or closes the wheel when it shows or a file manager is
    /// the active window, and does nothing otherwise.
    void doubleTapped();

    /// Whether a system tray holds the icon; tests set their own.
    std::function<bool()> trayAvailable;
    /// Whether the active window is a file manager; tests set their own.
    std::function<bool()> fileManagerInFront;
    /// The session the application runs in, read at construction; tests set their own.
    SessionType session;
    /// The bus on which the desktop portal is asked for the hot key in a Wayland session;
    /// tests set their own.
    QDBusConnection portalBus = QDBusConnection::sessionBus();
    /// The local files copied to the clipboard (its text/uri-list); tests set their own.
    std::function<std::vector<std::filesystem::path>()> copiedFiles;
    /// Whether to show the welcome alert and the set-up note; tests switch it off.
    bool alertsEnabled = true;
    /// The welcome alert while it is up.
    QMessageBox* welcomeAlert() const { return welcomeAlert_; }

    /// Whether the file managers are to offer "Convert with Kelvo Convert…" (on unless the
    /// user switched it off).
    bool fileManagerActionsOn() const;
    /// Writes the file managers' entries for this program when they are on; a failure is
    /// shown in a message box.
    void syncFileManagerActions();

  private:
    void pickKey(const QString& rawValue);
    void setHotKey(const QString& chord);
    QString storedHotKey() const;
    void toggleLogin();
    void toggleFileManagerActions();
    void showFailure(const QString& message);
    void allowKeys();
    void welcome();
    bool doubleTapGranted() const;
    std::optional<QString> storedKey() const;
    void addEntries(QMenu& menu, const std::vector<MenuEntry>& entries);
    /// Shows in the tray whether conversions run, and how far.
    void followRuns();
    /// Asks the desktop portal to hold the hot key as `trigger`; once it does, the X grab goes.
    void bindThroughPortal(const QString& trigger);

    InputEvents& events_;
    ConvertWheel& wheel_;
    QSettings settings_;
    AutostartEntry autostartEntry_;
    KeyWatcher watcher_;
    Toaster toaster_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    QTimer permissionTimer_;
    QPointer<QMessageBox> welcomeAlert_;
    QPointer<QMessageBox> setUpNote_;
    bool showsBusy_ = false;
    bool hotKeyTaken_ = false;
    bool hotKeyThroughPortal_ = false;
    std::unique_ptr<PortalShortcut> portalShortcut_;
    QString portalTrigger_;  // the trigger the portal was last asked for
    int badgeStep_ = -1;     // the busy badge's step drawn last
};

}  // namespace kelvo
