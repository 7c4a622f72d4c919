// The settings window: what it holds, every setting changed there and read back, the keyboard,
// and when it opens by itself.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <set>

#include "app/ConvertApp.h"
#include "app/SettingsWindow.h"
#include "app/ToastWindow.h"
#include "app/WelcomeAlert.h"
#include "platform/DesktopWords.h"
#include "tests/support/FakeInputEvents.h"
#include "tests/support/Renders.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::waitUntil;

// Gives each test a fresh ConvertApp whose stored settings lie under the test's home_, with a tray
// that the test can take away through `tray`.
class Settings : public test::ScopedHome {
  protected:
    void SetUp() override {
        ScopedHome::SetUp();
        // QSettings objects that already exist keep their old path, so this comes before the
        // application is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((home_ / ".config").string()));
        app = std::make_unique<ConvertApp>(input);
        app->alertsEnabled = false;
        app->session = {};
        // Reads `tray` at the time of the call, so a test may change it after SetUp.
        app->trayAvailable = [this] { return tray; };
    }
    void TearDown() override {
        // The application goes first, while the home it works in is still set up.
        app.reset();
        ScopedHome::TearDown();
    }

    /// The window's control for an action, of type T; the test fails when there is none.
    template <typename T>
    T* control(MenuAction action, const QString& raw = {}) {
        SettingsWindow* window = app->settingsWindow();
        if (window == nullptr) {
            ADD_FAILURE() << "no settings window";
            return nullptr;
        }
        // Looked up anew on each call, because the window rebuilds its controls after an action
        // and a pointer from before a click may no longer be good.
        T* found = window->findChild<T*>(SettingsWindow::controlName(action, raw));
        if (found == nullptr) {
            ADD_FAILURE() << "no control for action " << static_cast<int>(action) << " "
                          << raw.toStdString();
        }
        return found;
    }

    /// Clicks a control and lets the window run its action and refresh.
    static void click(QAbstractButton* button) {
        // A failed ASSERT returns from this helper alone; the calling test goes on to its next
        // line.
        ASSERT_NE(button, nullptr);
        button->click();
        test::serveEvents(50);
    }

    // Members are destroyed in reverse order, so `app`, declared last, goes before the `tray` and
    // `input` it refers to.
    bool tray = true;
    test::FakeInputEvents input;
    std::unique_ptr<ConvertApp> app;
};

// Walks the tray menu's entries and looks for a control for each, so an entry added to the menu
// without one in the window fails here.
TEST_F(Settings, HoldsWhatTheTrayMenuHolds) {
    app->perform(MenuAction::showSettings);
    ASSERT_NE(app->settingsWindow(), nullptr);
    EXPECT_TRUE(app->settingsWindow()->isVisible());
    // Every entry of the menu that acts has its control, apart from the one that opens this.
    for (const MenuEntry& entry : app->menuEntries()) {
        // An entry without children stands for itself as a list of one; a submenu is replaced by
        // its children, one level deep. Either way the loop runs over a temporary copy, which
        // lives until the loop ends.
        for (const MenuEntry& each : entry.children.empty() ? std::vector{entry} : entry.children) {
            if (each.kind != MenuEntry::Kind::item || each.action == MenuAction::none ||
                each.action == MenuAction::showSettings) {
                continue;
            }
            if (each.action == MenuAction::setHotKey) {
                // The chord is typed, or none chosen with a button.
                EXPECT_NE(control<QKeySequenceEdit>(MenuAction::setHotKey), nullptr);
                EXPECT_NE(control<QPushButton>(MenuAction::setHotKey, "off"), nullptr);
                continue;
            }
            // QAbstractButton is the common base of check boxes, radio buttons and push buttons,
            // so the kind of control is left open here.
            EXPECT_NE(control<QAbstractButton>(each.action, each.rawValue), nullptr)
                << each.text.toStdString();
        }
    }
    // Uses findChild directly, since control() would report the missing control as a failure.
    EXPECT_EQ(app->settingsWindow()->findChild<QWidget*>(
                  SettingsWindow::controlName(MenuAction::showSettings)),
              nullptr)
        << "no control opens the window it is in";
    const auto lines = app->settingsWindow()->findChildren<QLabel*>();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front()->text(), app->menuEntries().front().text) << "how to convert here";
    EXPECT_EQ(control<QPushButton>(MenuAction::convertNow)->text(),
              "Convert the selected files now (Ctrl+Alt+C)");
    // The picture is saved for looking at; nothing here compares it.
    app->settingsWindow()->adjustSize();
    app->settingsWindow()->grab().save(test::renderFile("settings-window.png"));
}

TEST_F(Settings, EverySettingChangedThereIsStoredAndShownAgain) {
    app->perform(MenuAction::showSettings);
    // The double-tap key: a radio button per key and one for none.
    EXPECT_TRUE(control<QRadioButton>(MenuAction::pickKey, "lcmd")->isChecked()) << "default";
    // Starts away from the default and ends on it, so every click makes a change: lcmd to rcmd,
    // ropt, off and back to lcmd. Clicking a radio button that is already checked would change
    // nothing.
    for (const char* raw : {"rcmd", "ropt", "off", "lcmd"}) {
        click(control<QRadioButton>(MenuAction::pickKey, raw));
        EXPECT_EQ(app->settings().value("convert.key").toString(), raw);
        EXPECT_TRUE(control<QRadioButton>(MenuAction::pickKey, raw)->isChecked()) << raw;
        // With "off" the watcher holds no detector at all; with any of the three keys it holds
        // one.
        EXPECT_EQ(app->watcher().detector.has_value(), QString(raw) != "off") << raw;
    }
    // Open at login: the autostart entry written and removed.
    const QString entry = app->autostartEntry().entryPath();
    click(control<QCheckBox>(MenuAction::toggleLogin));
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(control<QCheckBox>(MenuAction::toggleLogin)->isChecked());
    click(control<QCheckBox>(MenuAction::toggleLogin));
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(control<QCheckBox>(MenuAction::toggleLogin)->isChecked());
    // The file-manager entries: on at first, switched off and on again.
    EXPECT_TRUE(control<QCheckBox>(MenuAction::toggleFileManagerActions)->isChecked());
    click(control<QCheckBox>(MenuAction::toggleFileManagerActions));
    EXPECT_FALSE(app->settings().value("convert.fileManagerActions").toBool());
    EXPECT_FALSE(control<QCheckBox>(MenuAction::toggleFileManagerActions)->isChecked());
    click(control<QCheckBox>(MenuAction::toggleFileManagerActions));
    EXPECT_TRUE(app->settings().value("convert.fileManagerActions").toBool());

    // A window opened afresh reads what is stored.
    click(control<QRadioButton>(MenuAction::pickKey, "ropt"));
    // The old application is destroyed before the new one is made; assigning alone would build the
    // second while the first still lived.
    app.reset();
    app = std::make_unique<ConvertApp>(input);
    app->alertsEnabled = false;
    app->perform(MenuAction::showSettings);
    // "ropt" is not the default, so a window that ignored the stored value would show "lcmd" and
    // fail both checks.
    EXPECT_TRUE(control<QRadioButton>(MenuAction::pickKey, "ropt")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(MenuAction::pickKey, "lcmd")->isChecked());
}

TEST_F(Settings, AChordTypedThereBecomesTheHotKeyAndNoneTakesItAway) {
    app->perform(MenuAction::showSettings);
    auto* editor = control<QKeySequenceEdit>(MenuAction::setHotKey);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->keySequence().toString(QKeySequence::PortableText), "Ctrl+Alt+C")
        << "the default";
    // Two chords typed: the first one counts.
    editor->setKeySequence(QKeySequence("Ctrl+Shift+K, Ctrl+J"));
    // Setting the sequence from code does not emit this signal, which the widget sends when a user
    // stops typing, so the test emits it itself.
    emit editor->editingFinished();
    test::serveEvents(50);
    EXPECT_EQ(app->settings().value("convert.hotKey").toString(), "Ctrl+Shift+K");
    EXPECT_EQ(control<QKeySequenceEdit>(MenuAction::setHotKey)
                  ->keySequence()
                  .toString(QKeySequence::PortableText),
              "Ctrl+Shift+K");
    // The button's text carries the chord, which shows that the rest of the window was refreshed
    // along with the editor.
    EXPECT_EQ(control<QPushButton>(MenuAction::convertNow)->text(),
              "Convert the selected files now (Ctrl+Shift+K)");
    // A key that would be taken from typing is refused with a message, and nothing changes.
    editor = control<QKeySequenceEdit>(MenuAction::setHotKey);
    editor->setKeySequence(QKeySequence("Shift+K"));
    emit editor->editingFinished();
    test::serveEvents(50);
    // Still the chord stored before: the refused one has not overwritten it.
    EXPECT_EQ(app->settings().value("convert.hotKey").toString(), "Ctrl+Shift+K");
    ASSERT_NE(app->toaster().current(), nullptr);
    EXPECT_TRUE(app->toaster().current()->message().startsWith("I can't use that as a hot key"));

    // Having no hot key is stored as the word "off", while the editor shows an empty sequence and
    // the button's text loses its brackets.
    click(control<QPushButton>(MenuAction::setHotKey, "off"));
    EXPECT_EQ(app->settings().value("convert.hotKey").toString(), "off");
    EXPECT_TRUE(control<QKeySequenceEdit>(MenuAction::setHotKey)->keySequence().isEmpty());
    EXPECT_EQ(control<QPushButton>(MenuAction::convertNow)->text(),
              "Convert the selected files now");
}

TEST_F(Settings, TheFocusStaysOnTheControlUsedAndEscapeCloses) {
    app->perform(MenuAction::showSettings);
    SettingsWindow& window = *app->settingsWindow();
    window.activateWindow();
    // Activation is up to the window system and comes later, so the test waits for it before
    // relying on the focus.
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }, 10));
    QRadioButton* right = control<QRadioButton>(MenuAction::pickKey, "rcmd");
    ASSERT_NE(right, nullptr);
    right->setFocus();
    ASSERT_EQ(window.focusWidget(), right);
    click(right);
    ASSERT_NE(window.focusWidget(), nullptr);
    // Compares names and not pointers, since the click may have replaced the button that `right`
    // points to.
    EXPECT_EQ(window.focusWidget()->objectName(),
              SettingsWindow::controlName(MenuAction::pickKey, "rcmd"))
        << "the rebuilt window keeps the keyboard where it was";
    // Tab reaches every control; the key choices are one stop, where the arrows choose.
    std::set<QString> reached;
    // The focus is asked for again at each step and goes round once it has passed the last
    // control; the set ignores repeats. The 30 steps have to exceed the number of tab stops.
    for (int step = 0; step < 30; ++step) {
        QWidget* focused = window.focusWidget();
        ASSERT_NE(focused, nullptr);
        reached.insert(focused->objectName());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Radio buttons are left out because Tab stops at the checked one of a group; the check
        // after the loop covers that one.
        if (qobject_cast<QRadioButton*>(button) == nullptr) {
            EXPECT_TRUE(reached.contains(button->objectName())) << button->text().toStdString();
        }
    }
    EXPECT_TRUE(reached.contains(SettingsWindow::controlName(MenuAction::pickKey, "rcmd")));
    control<QRadioButton>(MenuAction::pickKey, "rcmd")->setFocus();  // rebuilt by the click
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Goes to the focused radio button, where an arrow key both moves the focus and checks the
    // neighbour: from rcmd to lcmd, which is then stored.
    QApplication::sendEvent(window.focusWidget(), &down);
    test::serveEvents(50);
    EXPECT_EQ(app->settings().value("convert.key").toString(), "lcmd") << "Down picks the next key";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the window's visibility can be checked at
    // once.
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
}

// Launches twice in the same home: the first launch opens the window and shows no toast, the
// second shows the toast and opens no window.
TEST_F(Settings, TheFirstStartWithoutATrayOpensThemAndLaterStartsSayHow) {
    tray = false;
    app->launch();
    ASSERT_TRUE(waitUntil([&] { return app->settingsWindow() != nullptr; }, 10))
        << "the first start without a tray opens the settings";
    EXPECT_TRUE(app->settingsWindow()->isVisible());
    EXPECT_EQ(app->toaster().current(), nullptr) << "in place of the toast";

    app.reset();
    // A new application has none of what SetUp put on the old one, so the same switches are set
    // again before launch.
    app = std::make_unique<ConvertApp>(input);
    app->alertsEnabled = false;
    app->session = {};
    app->trayAvailable = [] { return false; };
    app->launch();
    ASSERT_TRUE(waitUntil([&] { return app->toaster().current() != nullptr; }, 10));
    EXPECT_EQ(app->toaster().current()->message(), DesktopWords::noSystemTray);
    // Checked after the toast has appeared, when the launch has had time to act.
    EXPECT_EQ(app->settingsWindow(), nullptr);
}

TEST_F(Settings, WithATrayTheFirstStartOpensNoWindow) {
    app->launch();
    // There is no event to wait for when nothing should happen, so the test serves events for a
    // fixed time and then looks.
    test::serveEvents(200);
    EXPECT_EQ(app->settingsWindow(), nullptr);
    EXPECT_EQ(app->toaster().current(), nullptr);
}

// Needs no fixture, as welcomeContent is called directly with its arguments. The last one says
// whether there is a tray: the two calls differ in that alone and give different messages.
TEST(WelcomeWithoutTray, SaysHowTheSettingsAreReachedAndThatTheFileManagerConverts) {
    const AlertContent content = welcomeContent(TapKey::leftCtrl, true, false);
    EXPECT_EQ(content.message, "Kelvo Convert is running");
    // Compares the end of the text, so what comes before the part about the missing tray is left
    // open.
    EXPECT_TRUE(content.informative.endsWith(
        "This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert "
        "again, from the applications or a terminal, to open its settings window; in the file "
        "manager, Convert with Kelvo Convert… in a file's menu converts it."))
        << content.informative.toStdString();
    EXPECT_EQ(welcomeContent(TapKey::leftCtrl, true, true).message,
              "Kelvo Convert is in your system tray");
}

}  // namespace
}  // namespace kelvo
