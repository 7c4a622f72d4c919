#include "ConvertApp.h"
#include "engine/ConvertEngine.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>

#include "TrayIcon.h"
#include "WelcomeAlert.h"
#include "platform/DesktopWords.h"
#include "platform/actions/FileManagerActions.h"
#include "platform/actions/PcmanfmModules.h"
#include "platform/input/ActiveWindow.h"
#include "platform/input/InputEvents.h"
#include "platform/selection/FileManagerSelection.h"
#include "platform/session/PointerCatch.h"
#include "platform/session/SessionType.h"
#include "triggers/HotKeyChord.h"
#include "triggers/HotKeys.h"
#include "wheel/ConvertWheel.h"

namespace kelvo {

namespace {

constexpr const char* keySetting = "convert.key";
constexpr const char* welcomedSetting = "convert.welcomed";
constexpr const char* fileManagerActionsSetting = "convert.fileManagerActions";
constexpr const char* hotKeySetting = "convert.hotKey";
constexpr const char* unusableHotKey =
    "I can't use that as a hot key: hold Ctrl, Alt or Super with a letter, a digit, F1 to F12 "
    "or Space";
constexpr int resyncMilliseconds = 3000;
constexpr std::uint32_t convertHotKeyId = 1;
constexpr const char* loginFailure = "I couldn't change the login setting";

}  // namespace

ConvertApp::ConvertApp() : ConvertApp(InputEvents::shared()) {}

ConvertApp::ConvertApp(InputEvents& events) : ConvertApp(events, ConvertWheel::shared()) {}

ConvertApp::ConvertApp(InputEvents& events, ConvertWheel& wheel)
    : trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable),
      fileManagerInFront(&fileManagerIsActive),
      session(SessionType::current()),
      copiedFiles([] {
          const QMimeData* copied = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
          return copied != nullptr ? pathsFromUriList(copied->data("text/uri-list"))
                                   : std::vector<std::filesystem::path>();
      }),
      events_(events),
      wheel_(wheel),
      settings_("Kelvo", "Kelvo Convert"),
      watcher_(events),
      menu_(std::make_unique<QMenu>()) {
    permissionTimer_.setInterval(resyncMilliseconds);
}

ConvertApp::~ConvertApp() {
    wheel_.onSay = nullptr;
    delete welcomeAlert_.data();
    delete setUpNote_.data();
}

void ConvertApp::launch() {
    // Temporaries that an earlier run could not remove (it was killed) go when we next write
    // beside them.
    ConvertEngine::tidyLeftoversWhenWriting(true);
    trayIcon_ = std::make_unique<QSystemTrayIcon>(trayIcon(QGuiApplication::palette()));
    trayIcon_->setToolTip("Kelvo Convert");
    connect(menu_.get(), &QMenu::aboutToShow, this, &ConvertApp::rebuildMenu);
    trayIcon_->setContextMenu(menu_.get());
    // A left click opens the same menu as a right click, like a menu-bar item. A tray that
    // shows no menu of its own (sway's bar asks the icon's ContextMenu) gets it on a right
    // click too. Either opens at the pointer, which on Wayland lies over the panel, a Wayland
    // window, where XWayland's position is stale.
    connect(trayIcon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) &&
                    !menu_->isVisible()) {
                    menu_->popup(currentPointer().value_or(QCursor::pos()));
                }
            });
    trayIcon_->show();
    const bool firstStart = !settings_.value(welcomedSetting).toBool();
    if (!trayAvailable()) {
        // The icon docks by itself once a tray appears. Until then the settings are reached by
        // starting the program again: the first start opens them, later ones say how.
        QTimer::singleShot(0, this, [this, firstStart] {
            if (firstStart) {
                showSettings();
            } else {
                say(session.wayland ? DesktopWords::noSystemTrayOnWayland
                                    : DesktopWords::noSystemTray);
            }
        });
    }

    connect(&wheel_, &ConvertWheel::runsChanged, this, &ConvertApp::followRuns);

    QPointer<ConvertApp> self(this);
    wheel_.onSay = [self](const QString& message) {
        if (self) {
            self->say(message);
        }
    };
    syncHotKey();

    watcher_.onDoubleTap = [this] { doubleTapped(); };
    syncKey();
    connect(&permissionTimer_, &QTimer::timeout, this, &ConvertApp::syncKey);
    permissionTimer_.start();

    // Written once the event loop runs, so that the tray icon is not kept waiting; rewritten at
    // every start, so that the entries follow the program when it moved.
    QTimer::singleShot(0, this, &ConvertApp::syncFileManagerActions);

    if (firstStart) {
        // Stored first, so that quitting from the alert does not bring it back.
        settings_.setValue(welcomedSetting, true);
        settings_.sync();
        // Shown once the event loop runs, so that the tray icon is there behind it.
        QTimer::singleShot(0, this, &ConvertApp::welcome);
    }
}

void ConvertApp::followRuns() {
    if (!trayIcon_) {
        return;
    }
    const RunProgress underway = wheel_.underway();
    const bool busy = underway.total > 0;
    trayIcon_->setToolTip(trayToolTip(underway));
    const int step = busy ? static_cast<int>(underway.fraction * busyBadgeSteps) : -1;
    // Drawn again only when the badge moves a step, not for every report.
    if (busy != showsBusy_ || step != badgeStep_) {
        trayIcon_->setIcon(busy ? busyTrayIcon(QGuiApplication::palette(), underway.fraction)
                                : trayIcon(QGuiApplication::palette()));
        showsBusy_ = busy;
        badgeStep_ = step;
    }
    // The window offers to cancel while files convert.
    if (settingsWindow_ && settingsWindow_->isVisible()) {
        settingsWindow_->refresh();
    }
}

void ConvertApp::showSettings() {
    if (!settingsWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>(
            [this] { return menuEntries(); },
            [this](MenuAction action, const QString& rawValue) { perform(action, rawValue); });
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void ConvertApp::say(const QString& message) {
    toaster_.say(translated(message));
}

void ConvertApp::openFiles(const OpenedFiles& opened,
                           const std::optional<FileManagerSource>& source) {
    if (opened.files.empty() && !opened.elsewhere.empty()) {
        say(DesktopWords::onlyFilesHere);
        return;
    }
    wheel_.openFiles(opened.files, source);
}

std::optional<QString> ConvertApp::storedKey() const {
    const QVariant value = settings_.value(keySetting);
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

bool ConvertApp::doubleTapGranted() const {
    return events_.granted();
}

void ConvertApp::syncKey() {
    const QString stored = storedKey().value_or(defaultKeyValue);
    const auto key = tapKeyFrom(stored.toStdString());
    if (!key) {
        watcher_.detector.reset();
        watcher_.stop();
        return;
    }
    if (!watcher_.detector || watcher_.detector->key != *key) {
        watcher_.detector = DoubleTapDetector(*key);
    }
    // Without XInput 2 nothing is watched; the next tick tries again.
    watcher_.start();
}

std::vector<MenuEntry> ConvertApp::menuEntries() const {
    return trayMenuEntries({storedKey(), doubleTapGranted(), autostartEntry_.enabled(),
                            fileManagerActionsOn(), session.wayland, wheel_.underway().total > 0,
                            storedHotKey(), hotKeyTaken_, pcmanfmMissesActions()});
}

QString ConvertApp::storedHotKey() const {
    return settings_.value(hotKeySetting, defaultHotKeyValue).toString();
}

void ConvertApp::syncHotKey() {
    const auto combination = combinationOf(storedHotKey());
    if (!combination) {
        HotKeys::unregisterHotKey(convertHotKeyId);
        hotKeyTaken_ = false;
        hotKeyThroughPortal_ = false;
        portalShortcut_.reset();
        portalTrigger_.clear();
        return;
    }
    QPointer<ConvertApp> self(this);
    const HotKeys::Registration registration =
        HotKeys::registerHotKey(*combination, convertHotKeyId, [self] {
            if (self) {
                self->wheel_.summon(false);
            }
        });
    hotKeyTaken_ = registration == HotKeys::Registration::taken;
    hotKeyThroughPortal_ = false;
    // On Wayland an X grab hears only keys typed into X11 windows: the portal, where offered,
    // hears them everywhere.
    if (session.wayland) {
        bindThroughPortal(portalTriggerOf(storedHotKey()).value_or(QString()));
    }
}

void ConvertApp::bindThroughPortal(const QString& trigger) {
    portalTrigger_ = trigger;
    portalShortcut_ = std::make_unique<PortalShortcut>(portalBus);
    PortalShortcut* shortcut = portalShortcut_.get();
    connect(shortcut, &PortalShortcut::bound, this, [this, shortcut](bool held) {
        if (!held || portalShortcut_.get() != shortcut) {
            return;
        }
        HotKeys::unregisterHotKey(convertHotKeyId);
        hotKeyTaken_ = false;
        hotKeyThroughPortal_ = true;
    });
    connect(shortcut, &PortalShortcut::activated, this, &ConvertApp::portalHotKey);
    shortcut->bind("convert",
                   QCoreApplication::translate("Kelvo", DesktopWords::convertWithKelvoTooltip),
                   trigger);
}

void ConvertApp::portalHotKey() {
    if (wheel_.panelVisible() || fileManagerInFront()) {
        wheel_.summon(false);
        return;
    }
    const std::vector<std::filesystem::path> files =
        copiedFiles ? copiedFiles() : std::vector<std::filesystem::path>();
    if (files.empty()) {
        say(DesktopWords::cannotReadWaylandSelection);
        return;
    }
    wheel_.openFiles(files);
}

void ConvertApp::setHotKey(const QString& chord) {
    if (chord != noHotKeyValue && !combinationOf(chord)) {
        say(unusableHotKey);
        return;
    }
    settings_.setValue(hotKeySetting, chord);
    settings_.sync();
    syncHotKey();
}

void ConvertApp::rebuildMenu() {
    menu_->clear();
    addEntries(*menu_, menuEntries());
}

void ConvertApp::addEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    // The one-of-many choices of this menu, drawn as radio items.
    QActionGroup* choices = nullptr;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::separator:
                menu.addSeparator();
                break;
            case MenuEntry::Kind::submenu: {
                // The menu owns its submenus and actions; clear() deletes them.
                QMenu* submenu = menu.addMenu(translated(entry.text));
                addEntries(*submenu, entry.children);
                break;
            }
            case MenuEntry::Kind::item: {
                QAction* action = menu.addAction(translated(entry.text));
                action->setEnabled(entry.enabled);
                action->setCheckable(entry.checkable);
                action->setChecked(entry.checked);
                if (entry.exclusive) {
                    if (choices == nullptr) {
                        choices = new QActionGroup(&menu);
                        choices->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                    }
                    choices->addAction(action);
                }
                if (!entry.shortcut.isEmpty()) {
                    action->setShortcut(QKeySequence(entry.shortcut));
                    action->setShortcutVisibleInContextMenu(true);
                }
                if (entry.action == MenuAction::setHotKey) {
                    // A chord is typed in the settings window, not in a menu.
                    connect(action, &QAction::triggered, this, &ConvertApp::showSettings);
                } else if (entry.action != MenuAction::none) {
                    connect(
                        action, &QAction::triggered, this,
                        [this, what = entry.action, raw = entry.rawValue] { perform(what, raw); });
                }
                break;
            }
        }
    }
}

void ConvertApp::perform(MenuAction action, const QString& rawValue) {
    switch (action) {
        case MenuAction::none:
            break;
        case MenuAction::convertNow:
            wheel_.summon(false);
            break;
        case MenuAction::cancelConversion:
            wheel_.cancelAll();
            break;
        case MenuAction::allowKeys:
            allowKeys();
            break;
        case MenuAction::pickKey:
            pickKey(rawValue);
            break;
        case MenuAction::toggleLogin:
            toggleLogin();
            break;
        case MenuAction::toggleFileManagerActions:
            toggleFileManagerActions();
            break;
        case MenuAction::showWelcome:
            welcome();
            break;
        case MenuAction::showSettings:
            showSettings();
            break;
        case MenuAction::setHotKey:
            setHotKey(rawValue);
            break;
        case MenuAction::quit:
            QCoreApplication::quit();
            break;
    }
}

void ConvertApp::doubleTapped() {
    if (wheel_.panelVisible() || fileManagerInFront()) {
        wheel_.summon(true);
        return;
    }
    // The selection of another window cannot be read: say how to convert instead.
    say(session.wayland ? DesktopWords::cannotReadWaylandSelection
                        : DesktopWords::doubleTapOutsideFileManager);
}

void ConvertApp::pickKey(const QString& rawValue) {
    settings_.setValue(keySetting, rawValue);
    settings_.sync();
    syncKey();
}

void ConvertApp::toggleLogin() {
    if (!autostartEntry_.setEnabled(!autostartEntry_.enabled())) {
        say(loginFailure);
    }
}

bool ConvertApp::fileManagerActionsOn() const {
    return settings_.value(fileManagerActionsSetting, true).toBool();
}

void ConvertApp::syncFileManagerActions() {
    if (!fileManagerActionsOn()) {
        return;
    }
    if (const auto error = FileManagerActions::add(ActionPlaces::ofUser(),
                                                   QCoreApplication::applicationFilePath())) {
        showFailure(QString::fromStdString(error->message()));
    }
}

void ConvertApp::toggleFileManagerActions() {
    const bool on = !fileManagerActionsOn();
    const ActionPlaces places = ActionPlaces::ofUser();
    const auto error = on ? FileManagerActions::add(places, QCoreApplication::applicationFilePath())
                          : FileManagerActions::remove(places);
    if (error) {
        // The choice stays as it was, so that choosing again tries again.
        showFailure(QString::fromStdString(error->message()));
        return;
    }
    settings_.setValue(fileManagerActionsSetting, on);
    settings_.sync();
}

void ConvertApp::showFailure(const QString& message) {
    if (alertsEnabled) {
        showAlert({message, {}, {"OK"}}, this);
    }
}

void ConvertApp::allowKeys() {
    // The session's input cannot be granted from here: listen again, and when the session
    // still offers no XInput 2, say what it needs.
    if (events_.listen()) {
        syncKey();
        return;
    }
    if (!alertsEnabled) {
        return;
    }
    delete setUpNote_.data();
    setUpNote_ = showAlert({DesktopWords::doubleTapNeeds, {}, {"OK"}}, this);
}

void ConvertApp::welcome() {
    if (!alertsEnabled) {
        return;
    }
    // A second "How it works…" replaces the alert, with the key chosen since.
    delete welcomeAlert_.data();
    const auto key = tapKeyFrom(storedKey().value_or(defaultKeyValue).toStdString());
    welcomeAlert_ =
        showAlert(welcomeContent(key, doubleTapGranted(), trayAvailable()), this, [this] {
            if (!doubleTapGranted()) {
                allowKeys();
            }
        });
}

}  // namespace kelvo
