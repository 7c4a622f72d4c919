/*
 * Drives a whole ConvertApp inside a temporary home, with fake input events and replaceable hooks
 * in place of the desktop. The tests change the stored settings or the hooks, then call what a
 * user or the session would set off: a menu action, a double-tap, a launch or a hot key. They read
 * the result from the watcher, the built menu, the current toast, the open message boxes and the
 * files in that home. A stored key reaches the watcher only through a sync or a launch, while the
 * menu reads the settings when it is built. The last tests check the welcome texts and the quoting
 * of the autostart command without an app.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTextDocumentFragment>
#include <ctime>
#include <fstream>

#include "app/ConvertApp.h"
#include "app/WelcomeAlert.h"
#include "engine/core/Leftovers.h"
#include "platform/DesktopWords.h"
#include "tests/app/SessionBus.h"
#include "tests/support/FakeInputEvents.h"
#include "tests/support/Renders.h"
#include "tests/support/RunSync.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

#include <X11/keysym.h>

namespace kelvo {
namespace {

using test::waitUntil;

// Keeps a picture of the widget at its own size, to be looked at.
void saveRender(QWidget& widget, const char* name) {
    // grab() paints the widget at its present size, and a widget that was never shown may not have
    // been laid out yet.
    widget.adjustSize();
    widget.grab().save(test::renderFile(name));
}

// Gives each test a fresh app on a fresh home. The order matters: the home first, then the
// settings path inside it, then the app, and the reverse when taking down.
class App : public test::ScopedHome {
  protected:
    void SetUp() override {
        ScopedHome::SetUp();
        // setPath leaves QSettings objects that already exist as they are, so it has to come
        // before the app is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((home_ / ".config").string()));
        app = std::make_unique<ConvertApp>(input);
        // Message boxes stay off unless a test is about them; such a test switches them on itself.
        app->alertsEnabled = false;
        app->session = {};  // an X11 session, whatever the desktop running the tests
        app->trayAvailable = [] { return true; };  // with a tray, whatever the display
    }
    void TearDown() override {
        // The app goes while its home is still there, so nothing it does on the way out lands
        // elsewhere.
        app.reset();
        ScopedHome::TearDown();
    }
    // Only writes the setting. The watcher keeps its old key until syncKey() or launch() runs.
    void store(const char* key) { app->settings().setValue("convert.key", key); }
    // Declared before the app, so it is destroyed after it: the app keeps using this object, and
    // tests change it while the app runs.
    test::FakeInputEvents input;
    std::unique_ptr<ConvertApp> app;
};

TEST_F(App, SyncKeyGivesTheDetectorTheStoredKey) {
    struct Case {
        const char* stored;
        std::optional<TapKey> key;
    };
    // An unknown word counts as no key, but a missing setting means Left Ctrl. The cases run on
    // one app, so "off" after "ropt" also shows that an existing detector is removed, and the last
    // case that one comes back.
    const Case cases[] = {{"rcmd", TapKey::rightCtrl}, {"lcmd", TapKey::leftCtrl},
                          {"ropt", TapKey::rightAlt},  {"off", std::nullopt},
                          {"junk", std::nullopt},      {nullptr, TapKey::leftCtrl}};
    for (const auto& c : cases) {
        if (c.stored != nullptr) {
            store(c.stored);
        } else {
            app->settings().remove("convert.key");
        }
        app->syncKey();
        const auto& detector = app->watcher().detector;
        EXPECT_EQ(detector.has_value(), c.key.has_value()) << (c.stored ? c.stored : "absent");
        if (detector && c.key) {
            EXPECT_EQ(detector->key, *c.key);
        } else {
            EXPECT_FALSE(app->watcher().watching()) << "no key, nothing watched";
        }
    }
}

TEST_F(App, ChoosingTheSameKeyKeepsTheDetectorAndAnotherStartsIdle) {
    app->perform(MenuAction::pickKey, "lcmd");
    ASSERT_TRUE(app->watcher().detector);
    // A mark set by hand: it survives only if picking the same key leaves the detector's state
    // alone.
    app->watcher().detector->lastTapEnd = TapClock::now();
    app->perform(MenuAction::pickKey, "lcmd");
    EXPECT_TRUE(app->watcher().detector->lastTapEnd) << "the same key keeps its state";
    app->perform(MenuAction::pickKey, "rcmd");
    ASSERT_TRUE(app->watcher().detector);
    EXPECT_EQ(app->watcher().detector->key, TapKey::rightCtrl);
    EXPECT_FALSE(app->watcher().detector->lastTapEnd);
    EXPECT_EQ(app->settings().value("convert.key").toString(), "rcmd");
    app->perform(MenuAction::pickKey, "off");
    EXPECT_FALSE(app->watcher().detector);
}

TEST_F(App, OpenAtLoginWritesAndRemovesTheAutostartEntry) {
    const QString entry = app->autostartEntry().entryPath();
    // Guards the real autostart folder of whoever runs the tests.
    EXPECT_TRUE(entry.startsWith(QString::fromStdString(home_.path().string())));
    app->perform(MenuAction::toggleLogin);
    ASSERT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(app->autostartEntry().enabled());
    // The tick is set when the menu is built, so the menu has to be built again after the switch.
    app->rebuildMenu();
    const auto actions = app->menu().actions();
    const auto login = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* a) { return a->text() == "Open at login"; });
    ASSERT_NE(login, actions.end());
    EXPECT_TRUE((*login)->isChecked());
    app->perform(MenuAction::toggleLogin);
    EXPECT_FALSE(QFile::exists(entry));
    // A toast here would mean a failure; a change that worked shows only in the menu.
    EXPECT_EQ(app->toaster().current(), nullptr);
}

TEST_F(App, ALoginFailureSaysSo) {
    // A folder where the entry belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(app->autostartEntry().entryPath()));
    app->perform(MenuAction::toggleLogin);
    ASSERT_NE(app->toaster().current(), nullptr);
    EXPECT_EQ(app->toaster().current()->message(), "I couldn't change the login setting");
}

// A file manager's entry on a remote folder hands over URIs only: the toast says why nothing
// opens.
TEST_F(App, FilesElsewhereSaySoInsteadOfOpeningTheWheel) {
    app->openFiles(OpenedFiles{{}, {"sftp://host/x.png", "trash:///y.png"}},
                   FileManagerSource{"nautilus", 7, {}});
    ASSERT_NE(app->toaster().current(), nullptr);
    EXPECT_EQ(app->toaster().current()->message(), DesktopWords::onlyFilesHere);
}

TEST_F(App, TheBuiltMenuFollowsTheEntries) {
    // With nothing stored the key is Left Ctrl, the second item of the submenu, which is why item
    // 1 is expected to be ticked below.
    app->settings().remove("convert.key");
    app->rebuildMenu();
    QStringList texts;
    QMenu* keys = nullptr;
    for (QAction* action : app->menu().actions()) {
        // Separators are kept as "-", so their places are compared along with the texts.
        texts << (action->isSeparator() ? "-" : action->text());
        if (action->menu() != nullptr) {
            keys = action->menu();
        }
    }
    QStringList expected;
    for (const MenuEntry& entry : app->menuEntries()) {
        expected << (entry.kind == MenuEntry::Kind::separator ? "-" : entry.text);
    }
    EXPECT_EQ(texts, expected);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->actions().size(), 4);
    EXPECT_TRUE(keys->actions()[1]->isChecked());
    EXPECT_FALSE(app->menu().actions()[0]->isEnabled());
    EXPECT_EQ(app->menu().actions()[1]->shortcut(), QKeySequence("Ctrl+Alt+C"));
    saveRender(app->menu(), "tray-menu.png");
    saveRender(*keys, "tray-menu-keys.png");
    // Rebuilt before every opening: a second build does not add to the first.
    app->rebuildMenu();
    EXPECT_EQ(app->menu().actions().size(), texts.size());
}

TEST_F(App, TheKeyChoicesAreRadioItems) {
    app->settings().remove("convert.key");
    app->rebuildMenu();
    QMenu* keys = nullptr;
    for (QAction* action : app->menu().actions()) {
        keys = action->menu() != nullptr ? action->menu() : keys;
    }
    ASSERT_NE(keys, nullptr);
    // These pointers are read again after trigger(), so choosing a key must not rebuild the menu
    // and delete its actions.
    const auto choices = keys->actions();
    ASSERT_EQ(choices.size(), 4);
    for (QAction* choice : choices) {
        ASSERT_NE(choice->actionGroup(), nullptr) << choice->text().toStdString();
        EXPECT_EQ(choice->actionGroup(), choices[0]->actionGroup()) << "one group";
        EXPECT_TRUE(choice->actionGroup()->isExclusive());
    }
    // Choosing one unchecks the one chosen before, already in the open menu.
    choices[0]->trigger();
    EXPECT_TRUE(choices[0]->isChecked());
    EXPECT_FALSE(choices[1]->isChecked());
    EXPECT_EQ(app->settings().value("convert.key").toString(), "rcmd");
    const auto login = app->menu().actions();
    // A group shared with the keys would make the login item and a key untick each other.
    EXPECT_TRUE(std::none_of(login.begin(), login.end(), [](QAction* a) {
        return a->actionGroup() != nullptr;
    })) << "Open at login is a check box of its own";
}

TEST_F(App, TheWarningLineGoesOnceTheSessionCanBeWatched) {
    // Builds the menu at each call, so the answer reflects the settings and the watcher at that
    // moment.
    auto hasWarning = [&] {
        app->rebuildMenu();
        const auto actions = app->menu().actions();
        return std::any_of(actions.begin(), actions.end(), [](QAction* a) {
            return a->text() == "⚠︎ Set up the double-tap…";
        });
    };
    input.available = false;
    app->syncKey();
    EXPECT_FALSE(app->watcher().watching());
    EXPECT_TRUE(hasWarning());
    // No sync follows, so the watcher still fails to watch; the line goes because the menu reads
    // the stored key.
    store("off");
    EXPECT_FALSE(hasWarning()) << "no key chosen, no warning";
    store("lcmd");
    // The next re-sync finds the session watchable.
    input.available = true;
    // The session becoming watchable changes nothing by itself; the sync is what tries to listen
    // again.
    app->syncKey();
    EXPECT_TRUE(app->watcher().watching());
    EXPECT_FALSE(hasWarning());
    store("off");
    app->syncKey();
    EXPECT_FALSE(app->watcher().watching()) << "None stops the watching at once";
}

TEST_F(App, ADoubleTapOnTheWatchedKeyReachesTheHandler) {
    int asked = 0;
    // The handler asks this first, so the count tells how many double-taps got through. Answering
    // false ends the matter with a toast, before any file is read.
    app->fileManagerInFront = [&] {
        ++asked;
        return false;
    };
    store("rcmd");
    app->launch();
    ASSERT_TRUE(app->watcher().watching());
    // Press and release twice with no wait between them, so the taps fall close enough together.
    // Four signals make one double-tap, hence the count of 1.
    for (int tap = 0; tap < 2; ++tap) {
        emit input.modifierChanged(XK_Control_R, true);
        emit input.modifierChanged(XK_Control_R, false);
    }
    EXPECT_EQ(asked, 1);
    for (int tap = 0; tap < 2; ++tap) {
        emit input.modifierChanged(XK_Control_L, true);
        emit input.modifierChanged(XK_Control_L, false);
    }
    EXPECT_EQ(asked, 1) << "Left Ctrl is not the chosen key";
}

TEST_F(App, ADoubleTapOutsideAFileManagerSaysWhyAndWhatToDo) {
    struct Case {
        bool wayland;
        const char* said;
    };
    const Case cases[] = {
        {false,
         "The active window is not a file manager: select a file in the file manager, "
         "then double-tap"},
        {true,
         "I can't read what a Wayland window has selected: use Convert with Kelvo "
         "Convert… in the file manager, or Ctrl+Alt+C in Nautilus"},
    };
    app->fileManagerInFront = [] { return false; };
    for (const Case& c : cases) {
        // The session is looked at when the double-tap comes, so one app can serve both cases.
        app->session.wayland = c.wayland;
        // Called directly, past the detector: only the answer to a double-tap matters here.
        app->doubleTapped();
        ASSERT_NE(app->toaster().current(), nullptr) << "wayland " << c.wayland;
        EXPECT_EQ(app->toaster().current()->message(), c.said);
    }
}

// The hot key on Wayland through a stand-in for the desktop portal on a bus of the test's own:
// pressed while a Wayland window is in front, it opens the wheel for the files copied to the
// clipboard, or says why it cannot when none were copied.
TEST_F(App, OnWaylandThePortalsHotKeyOpensTheWheelForTheCopiedFiles) {
    const test::TempFolder services;  // none: the bus starts nothing, not the real portal
    test::SessionBus bus(QProcessEnvironment::systemEnvironment(), services.path());
    ASSERT_FALSE(bus.address().isEmpty()) << "the test's bus started";
    QProcess portal;
    portal.start("/usr/bin/python3", {KELVO_FAKE_PORTAL, bus.address()});
    QByteArray said;
    // Each read returns only the new bytes, so they are gathered: a word that arrived during an
    // earlier wait is still found later.
    const auto portalSaid = [&] { return said += portal.readAllStandardOutput(); };
    ASSERT_TRUE(waitUntil([&] { return portalSaid().contains("ready"); }, 30))
        << portal.readAllStandardError().toStdString();
    {
        // The connection lives in this inner block because it has to be gone before the bus is
        // disconnected by name below.
        QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), "app-portal");
        // Set before launch(), which is where the app asks the portal for the hot key.
        app->portalBus = connection;
        app->session.wayland = true;
        app->fileManagerInFront = [] { return false; };
        const test::TempFolder photos;
        std::vector<std::filesystem::path> copied;
        // Reads `copied` by reference, so filling it later changes what the next press finds.
        app->copiedFiles = [&] { return copied; };
        app->launch();
        // The portal answers over the bus some time after launch() returns. A press sent before
        // that would have no hot key to reach.
        ASSERT_TRUE(waitUntil([&] { return app->hotKeyThroughPortal(); }, 30))
            << portalSaid().toStdString();
        EXPECT_TRUE(portalSaid().contains(" convert CTRL+ALT+c | "));

        portal.write("activate convert\n");
        ASSERT_TRUE(waitUntil([&] { return app->toaster().current() != nullptr; }, 30))
            << "nothing copied: the toast says what to do";
        EXPECT_EQ(app->toaster().current()->message(),
                  QCoreApplication::translate("Kelvo", DesktopWords::cannotReadWaylandSelection));
        // The wheel is shared by the whole process, so this also shows that the first press did
        // not open it behind the toast.
        EXPECT_FALSE(ConvertWheel::shared().panelVisible());

        // The content is no real picture, and the wheel opens for it all the same.
        copied = {photos.write("copied.png", "bytes")};
        portal.write("activate convert\n");
        EXPECT_TRUE(waitUntil([&] { return ConvertWheel::shared().panelVisible(); }, 30))
            << "the wheel opened for the copied photo";
        // Left open, the shared wheel would still be visible to the tests that run after this one.
        ConvertWheel::shared().close();
        // The app holds a copy of the connection, so it goes here and not in TearDown, where the
        // second reset does nothing.
        app.reset();
    }
    QDBusConnection::disconnectFromBus("app-portal");
    portal.closeWriteChannel();
    if (!portal.waitForFinished(5000)) {
        portal.kill();
        portal.waitForFinished();
    }
}

TEST_F(App, OnWaylandTheMenuStartsWithHowToConvert) {
    app->session.wayland = true;
    app->rebuildMenu();
    const auto actions = app->menu().actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.front()->text(),
              "On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in "
              "Nautilus");
    EXPECT_FALSE(actions.front()->isEnabled());
    saveRender(app->menu(), "tray-menu-wayland.png");
}

TEST_F(App, TheFirstLaunchMarksTheWelcomeAsShown) {
    app->launch();
    // The mark is stored although alerts are off in this test.
    EXPECT_TRUE(app->settings().value("convert.welcomed").toBool());
    EXPECT_TRUE(app->watcher().onDoubleTap);
    EXPECT_EQ(app->watcher().detector->key, TapKey::leftCtrl);
}

// The two leftovers have the same kind of name and differ only in age, so age alone decides which
// one goes.
TEST_F(App, ConvertingAfterLaunchRemovesDayOldLeftoversBesideTheSource) {
    const std::filesystem::path folder = home_ / "Notes";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "notes.md") << "# Notes\n";
    std::ofstream(folder / ".kelvo-Old123.pdf") << "left by a killed run";
    std::ofstream(folder / ".kelvo-New123.pdf") << "being written now";
    // The first entry is the access time, left as it is; the second sets the modification time
    // back by 2 * 24 * 3600 = 172800 seconds, well past one day.
    const timespec twoDaysAgo[2] = {{0, UTIME_OMIT},
                                    {std::time(nullptr) - std::time_t{2} * 24 * 3600, 0}};
    ::utimensat(AT_FDCWD, (folder / ".kelvo-Old123.pdf").c_str(), twoDaysAgo, 0);

    // Has to come before the conversion: launching is what switches the removal on.
    app->launch();
    const auto made = test::filesOf(test::runAndWait("txt", folder / "notes.md"));
    // The switch belongs to the process and not to the app, so it is put back for the tests that
    // follow.
    removeLeftoversWhenWriting(false);

    EXPECT_EQ(made, std::vector{folder / "notes.txt"});
    EXPECT_FALSE(std::filesystem::exists(folder / ".kelvo-Old123.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".kelvo-New123.pdf"));
}

// The alerts that are up.
std::vector<QMessageBox*> openAlerts() {
    std::vector<QMessageBox*> alerts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // The list of top-level widgets also holds hidden ones, such as an alert that was closed
        // but not yet deleted.
        if (box != nullptr && box->isVisible()) {
            alerts.push_back(box);
        }
    }
    return alerts;
}

// The one alert that is up as "headline | button, button", its headline as plain text.
QString seen(QMessageBox& box) {
    QStringList titles;
    for (QAbstractButton* button : box.buttons()) {
        titles << button->text();
    }
    // The headline carries markup, which is taken out so that tests can compare plain words.
    return QTextDocumentFragment::fromHtml(box.text()).toPlainText() + " | " + titles.join(", ");
}

// Presses the button titled `title` of the one alert that is up, and gives what it showed.
QString answer(const QString& title) {
    const auto alerts = openAlerts();
    if (alerts.size() != 1) {
        // The count comes back as text, for example "2 alerts up", so the caller's comparison
        // fails with the reason in its message.
        return QString("%1 alerts up").arg(alerts.size());
    }
    // Taken before the click, which may close the box and delete it.
    QString shown = seen(*alerts.front());
    for (QAbstractButton* button : alerts.front()->buttons()) {
        if (button->text() == title) {
            button->click();
            return shown;
        }
    }
    // A missing button presses nothing, and its title in the result shows which one was looked
    // for.
    return shown + " (no " + title + ")";
}

TEST_F(App, WelcomeLaterAsksForNothingAndSetUpSaysWhatTheSessionNeeds) {
    app->alertsEnabled = true;
    input.available = false;
    // Counted from here because making the app may already have listened.
    const int listens = input.listens;
    app->perform(MenuAction::showWelcome);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr)
        << "a modal alert would keep the tray menu from opening";
    EXPECT_EQ(answer("Later").toStdString(),
              "Kelvo Convert is in your system tray | Set up the double-tap…, Later");
    EXPECT_EQ(input.listens, listens) << "Later asks for nothing";
    EXPECT_TRUE(openAlerts().empty());

    app->perform(MenuAction::showWelcome);
    // This closes the welcome and brings up a second box, the one answered with "OK" below. Two
    // boxes at once would make that answer fail.
    answer("Set up the double-tap…");
    EXPECT_GT(input.listens, listens) << "set up listens again";
    const QString note = answer("OK");
    EXPECT_TRUE(note.startsWith("The double-tap needs an X11 session")) << note.toStdString();

    input.available = true;
    // Once the session is watched there is nothing to set up, so the next welcome has a single
    // button.
    app->syncKey();
    app->perform(MenuAction::showWelcome);
    EXPECT_EQ(answer("Got it").toStdString(), "Kelvo Convert is in your system tray | Got it");
}

TEST_F(App, HowItWorksAgainReplacesTheAlertThatIsUp) {
    app->alertsEnabled = true;
    app->perform(MenuAction::showWelcome);
    app->perform(MenuAction::showWelcome);
    // Without the replacement, each choice in the menu would leave another box on the screen,
    // since none of them is modal.
    EXPECT_EQ(openAlerts().size(), 1U);
}

// The welcome names the key the user chose, as the menu's first line does.
TEST_F(App, TheWelcomeNamesTheChosenKey) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* step;
        const char* buttons;
    };
    // "off" and "junk" leave no key to watch, so step 2 names only the hot key and no set-up is
    // offered, even though the session cannot be watched.
    const Case cases[] = {
        {"rcmd", "2. Double-tap the Right Ctrl key (or press Ctrl+Alt+C).",
         "Set up the double-tap…, Later"},
        {"lcmd", "2. Double-tap the Left Ctrl key (or press Ctrl+Alt+C).",
         "Set up the double-tap…, Later"},
        {"ropt", "2. Double-tap the Right Alt key (or press Ctrl+Alt+C).",
         "Set up the double-tap…, Later"},
        {nullptr, "2. Double-tap the Left Ctrl key (or press Ctrl+Alt+C).",
         "Set up the double-tap…, Later"},
        {"off", "2. Press Ctrl+Alt+C.", "Got it"},
        {"junk", "2. Press Ctrl+Alt+C.", "Got it"},
    };
    app->alertsEnabled = true;
    input.available = false;
    for (const auto& c : cases) {
        const char* name = c.stored != nullptr ? c.stored : "absent";
        if (c.stored != nullptr) {
            store(c.stored);
        } else {
            app->settings().remove("convert.key");
        }
        app->perform(MenuAction::showWelcome);
        ASSERT_NE(app->welcomeAlert(), nullptr) << name;
        // Each step is a line of its own, so index 1 is step 2.
        const QStringList lines = app->welcomeAlert()->informativeText().split('\n');
        ASSERT_GE(lines.size(), 2) << name;
        EXPECT_EQ(lines[1], c.step) << name;
        // The "| " before the titles pins the whole button list: "| Got it" does not match a box
        // that has another button in front.
        EXPECT_TRUE(seen(*app->welcomeAlert()).endsWith(QString("| ") + c.buttons)) << name;
    }
}

TEST_F(App, AddToFileManagersIsOnAtFirstAndSwitchingItOffRemovesTheEntries) {
    const QString script = QString::fromStdString(
        (home_ / "data/nautilus/scripts/Convert with Kelvo Convert…").string());
    // Asks for the entries directly, without building a menu. A missing item is reported as a
    // failure, since false alone would look like an unticked one.
    auto checked = [&] {
        for (const MenuEntry& entry : app->menuEntries()) {
            if (entry.action == MenuAction::toggleFileManagerActions) {
                return entry.checked;
            }
        }
        ADD_FAILURE() << "no Add to file managers item";
        return false;
    };
    EXPECT_TRUE(checked()) << "on by default";
    // Brings the files in line with the setting, as a start does; the default alone has written
    // nothing yet.
    app->syncFileManagerActions();
    ASSERT_TRUE(QFile::exists(script));

    app->perform(MenuAction::toggleFileManagerActions);
    EXPECT_FALSE(QFile::exists(script));
    EXPECT_FALSE(checked());
    EXPECT_EQ(app->settings().value("convert.fileManagerActions"), false);
    // A sync must follow the stored choice, or the entries would come back after the user removed
    // them.
    app->syncFileManagerActions();
    EXPECT_FALSE(QFile::exists(script)) << "a start with the entries off writes none";

    app->perform(MenuAction::toggleFileManagerActions);
    EXPECT_TRUE(QFile::exists(script));
    EXPECT_TRUE(checked());
}

TEST_F(App, AnEntryThatCannotBeWrittenIsShownInAMessageBox) {
    app->alertsEnabled = true;
    // Starts from off, so that the toggle below tries to write the entries.
    app->settings().setValue("convert.fileManagerActions", false);
    // A file where the folder of KIO's service menus belongs.
    std::filesystem::create_directories(home_ / "data");
    // A folder cannot be made under a path that is a file, so writing the service menu fails
    // whatever rights the user has.
    home_.write("data/kio", "not a folder");
    app->perform(MenuAction::toggleFileManagerActions);
    const QString shown = answer("OK");
    EXPECT_TRUE(shown.startsWith("I couldn't add Kelvo Convert to the file managers: "))
        << shown.toStdString();
    // The new choice is kept only if the entries could be written; otherwise the menu would show a
    // tick for entries that are not there.
    EXPECT_EQ(app->settings().value("convert.fileManagerActions"), false)
        << "the choice stays as it was";
}

TEST(WelcomeAlert, TextsAndButtons) {
    const QString informative =
        "1. Select a file in the file manager: an image, a PDF, a document, a video or a "
        "sound.\n"
        "2. Double-tap the Left Ctrl key (or press Ctrl+Alt+C).\n"
        "3. Pick a format or an action in the wheel around your cursor.\n"
        "\n"
        "The new file lands beside the original, which is never changed. Everything is "
        "converted on this computer; nothing is uploaded.\n"
        "\n"
        "To read what is selected, Kelvo Convert asks the file manager to copy it, then puts "
        "your clipboard back as it was.";
    const auto granted = welcomeContent(TapKey::leftCtrl, true);
    EXPECT_EQ(granted.message, "Kelvo Convert is in your system tray");
    EXPECT_EQ(granted.informative, informative);
    EXPECT_EQ(granted.buttons, QStringList{"Got it"});
    // Whether the key can be watched changes only the buttons; the text stays the same in both
    // cases.
    const auto notGranted = welcomeContent(TapKey::leftCtrl, false);
    EXPECT_EQ(notGranted.informative, informative);
    EXPECT_EQ(notGranted.buttons, (QStringList{"Set up the double-tap…", "Later"}));
}

// The path is escaped twice, as the desktop entry format asks: once inside the quotes, for the
// double quote, backtick, dollar and backslash, and once more for the value as a string, which
// doubles each backslash. One backslash in the path thus becomes two and then four, and $ becomes
// \\$. A percent sign is doubled, since a single one would start a field code.
TEST(LoginEntry, ExecLineQuotesThePathWhateverItHolds) {
    struct Case {
        const char* program;
        const char* exec;
    };
    // The paths are ordinary literals and the results raw ones: the last path holds a single
    // backslash, while its result holds the four that are seen.
    const Case cases[] = {
        {"/usr/bin/kelvo-convert", R"("/usr/bin/kelvo-convert")"},
        {"/opt/my apps/kelvo", R"("/opt/my apps/kelvo")"},
        {"/opt/100%/kelvo", R"("/opt/100%%/kelvo")"},
        {"/opt/$HOME/`x`/kelvo", R"("/opt/\\$HOME/\\`x\\`/kelvo")"},
        {"/opt/\"q\"/kelvo", R"("/opt/\\"q\\"/kelvo")"},
        {"/opt/back\\slash", R"("/opt/back\\\\slash")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(execArgument(c.program), c.exec) << c.program;
    }
}

}  // namespace
}  // namespace kelvo
