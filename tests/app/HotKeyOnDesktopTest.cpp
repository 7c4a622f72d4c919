// The hot key on a real X display: a chord chosen in the settings opens the wheel, one that
// another program holds is reported in the settings window and the tray menu, and none takes
// the key back.

#include <gtest/gtest.h>

#include <QKeySequenceEdit>
#include <QLabel>
#include <QSettings>

#include "app/ConvertApp.h"
#include "app/SettingsWindow.h"
#include "engine/core/FreeWith.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FakeInputEvents.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"

// Xlib's macros clash with Qt's names, so the X headers come after every Qt header.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace kelvo {
namespace {

using test::waitUntil;

/// Another program on the display that holds Ctrl+Alt+K for as long as it lives.
class OtherProgramsGrab {
  public:
    OtherProgramsGrab() : display_(XOpenDisplay(nullptr)) {
        if (display_) {
            XGrabKey(display_.get(), XKeysymToKeycode(display_.get(), XK_k), ControlMask | Mod1Mask,
                     DefaultRootWindow(display_.get()), True, GrabModeAsync, GrabModeAsync);
            XSync(display_.get(), False);
        }
    }
    bool holds() const { return display_ != nullptr; }

  private:
    Owned<Display, XCloseDisplay> display_;
};

class HotKeyOnDesktop : public test::ScopedHome {
  protected:
    void SetUp() override {
        if (const std::string why = test::DesktopSession::whyNoSession(); !why.empty()) {
            GTEST_SKIP() << "needs an X session: " << why;
        }
        ScopedHome::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((home_ / ".config").string()));
        auto runner = std::make_unique<test::FakeRunner>();
        wheel = std::make_unique<ConvertWheel>(WheelServices{
            selection, std::move(runner), std::make_unique<test::FakeRevealer>(),
            std::make_unique<test::FakeClipboard>(), std::make_unique<test::FakeThumbnails>()});
        app = std::make_unique<ConvertApp>(input, *wheel);
        app->alertsEnabled = false;
        app->session = {};
        app->trayAvailable = [] { return true; };
        app->settings().setValue("convert.welcomed", true);
        app->launch();
    }
    void TearDown() override {
        if (app) {
            app->perform(MenuAction::setHotKey, "off");  // the grab ends with the test
        }
        app.reset();
        wheel.reset();
        ScopedHome::TearDown();
    }

    /// Presses a chord on the display and says whether it summoned the wheel.
    bool summonsTheWheel(const std::string& chord) {
        const int before = selection->reads;
        test::xdotool({"key", chord});
        return waitUntil([&] { return selection->reads > before; }, 5);
    }

    std::shared_ptr<test::FakeSelection> selection = std::make_shared<test::FakeSelection>();
    test::FakeInputEvents input;
    std::unique_ptr<ConvertWheel> wheel;
    std::unique_ptr<ConvertApp> app;
};

TEST_F(HotKeyOnDesktop, TheDefaultAndAChosenChordOpenTheWheelAndNoneDoesNot) {
    EXPECT_FALSE(app->hotKeyTaken());
    EXPECT_TRUE(summonsTheWheel("ctrl+alt+c")) << "Ctrl+Alt+C by default";
    app->perform(MenuAction::setHotKey, "Ctrl+Alt+J");
    EXPECT_FALSE(app->hotKeyTaken());
    EXPECT_TRUE(summonsTheWheel("ctrl+alt+j"));
    EXPECT_FALSE(summonsTheWheel("ctrl+alt+c")) << "the old chord was given back";
    app->perform(MenuAction::setHotKey, "off");
    EXPECT_FALSE(summonsTheWheel("ctrl+alt+j"));
}

TEST_F(HotKeyOnDesktop, AChordAnotherProgramHoldsIsReportedNotLost) {
    const OtherProgramsGrab other;
    ASSERT_TRUE(other.holds());
    app->perform(MenuAction::showSettings);
    app->perform(MenuAction::setHotKey, "Ctrl+Alt+K");
    EXPECT_TRUE(app->hotKeyTaken());
    EXPECT_EQ(app->settings().value("convert.hotKey").toString(), "Ctrl+Alt+K")
        << "the choice stays, so that it works once the other program lets go";
    // Said in the tray menu, where choosing it opens the settings.
    const std::vector<MenuEntry> entries = app->menuEntries();
    const auto warning = std::find_if(entries.begin(), entries.end(),
                                      [](const MenuEntry& entry) { return entry.warning; });
    ASSERT_NE(warning, entries.end());
    EXPECT_EQ(warning->text,
              "⚠︎ Ctrl+Alt+K is held by another program: choose another hot key…");
    // And in the settings window.
    app->settingsWindow()->refresh();
    bool said = false;
    for (const QLabel* line : app->settingsWindow()->findChildren<QLabel*>()) {
        said = said || line->text() == warning->text;
    }
    EXPECT_TRUE(said) << "the settings window says the chord is taken";
    // Another chord clears the warning.
    app->perform(MenuAction::setHotKey, "Ctrl+Alt+J");
    EXPECT_FALSE(app->hotKeyTaken());
    EXPECT_TRUE(summonsTheWheel("ctrl+alt+j"));
}

}  // namespace
}  // namespace kelvo
