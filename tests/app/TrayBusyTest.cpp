// The tray while files convert: the badge on the icon, the tooltip, the cancel item, and a run
// whose wheel closed that still ends in a toast.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <fstream>

#include "app/ConvertApp.h"
#include "app/TrayIcon.h"
#include "tests/support/FakeInputEvents.h"
#include "tests/support/Renders.h"
#include "tests/support/ScopedHome.h"
#include "tests/wheel/FakeServices.h"

namespace kelvo {
namespace {

// The text names the file being worked on, one more than those finished and capped at the total:
// {2, 12} reads "3 of 12", while {12, 12} stays at "12 of 12". A total of one drops the count, and
// a total of zero gives the idle name. The third value never shows in the text.
TEST(TrayToolTip, SaysHowFarTheFilesAre) {
    const struct {
        RunProgress underway;
        QString expected;
    } cases[] = {
        {{0, 0, 0}, "Kelvo Convert"},          {{0, 1, 0.4}, "Converting…"},
        {{2, 12, 0.2}, "Converting 3 of 12…"}, {{0, 12, 0}, "Converting 1 of 12…"},
        {{12, 12, 1}, "Converting 12 of 12…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trayToolTip(c.underway), c.expected);
    }
}

// The pixel positions read below are on this 64 by 64 scale, so a different size here would move
// them off the badge.
QImage iconImage(const QIcon& icon) {
    return icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(BusyTrayIcon, TheBadgeFillsClockwiseAndTheIconStaysVisible) {
    const QPalette light(QColor(240, 240, 240));
    const QImage idle = iconImage(trayIcon(light));
    const QImage none = iconImage(busyTrayIcon(light, 0));
    const QImage quarter = iconImage(busyTrayIcon(light, 0.3));
    const QImage full = iconImage(busyTrayIcon(light, 1));
    none.save(test::renderFile("tray-busy-0.png"));
    quarter.save(test::renderFile("tray-busy-30.png"));
    full.save(test::renderFile("tray-busy-100.png"));
    // Saved only to be looked at; no expectation reads the dark-panel picture.
    iconImage(busyTrayIcon(QPalette(QColor(30, 30, 30)), 0.6))
        .save(test::renderFile("tray-busy-60-dark-panel.png"));

    // The first page is the icon's own, away from the badge.
    EXPECT_EQ(none.pixelColor(10, 30), idle.pixelColor(10, 30));
    // Upper right of the badge's middle: done by a third; lower left: not yet.
    const QPoint upperRight(53, 41);
    // Both points lie 6 pixels across and 6 down or up from (47, 47). Clockwise from the top they
    // stand at 45 and 225 degrees, an eighth and five eighths of a turn, so a fill of 0.3 (108
    // degrees) has passed the first but not the second.
    const QPoint lowerLeft(41, 53);
    // Ranges instead of one exact colour, so small differences in shade from drawing do not fail
    // the test.
    const auto orange = [](const QColor& colour) {
        return colour.red() > 180 && colour.green() > 80 && colour.green() < 160 &&
               colour.blue() < 60;
    };
    const auto dark = [](const QColor& colour) { return colour.lightness() < 60; };
    EXPECT_TRUE(dark(none.pixelColor(upperRight)));
    EXPECT_TRUE(orange(quarter.pixelColor(upperRight)));
    EXPECT_TRUE(dark(quarter.pixelColor(lowerLeft)));
    EXPECT_TRUE(orange(full.pixelColor(lowerLeft)));
}

/// The tray application around a wheel with fake services.
class TrayBusy : public test::ScopedHome {
  protected:
    // The order matters: the base class comes first because home_ is used right after it, the
    // settings path is set before the application exists so that its settings land in that home,
    // and the welcome is marked as seen before launch() so that it does not come up.
    void SetUp() override {
        ScopedHome::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((home_ / ".config").string()));
        // This call is what sets runner, which is null until then.
        wheel = test::wheelWithFakes(runner);
        app = std::make_unique<ConvertApp>(input, *wheel);
        app->alertsEnabled = false;
        app->session = {};
        app->settings().setValue("convert.welcomed", true);
        app->launch();
        // The contents are no real pictures; the outcomes come from the fake runner, so only the
        // paths matter.
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            std::ofstream(home_ / name) << "bytes";
            files.push_back(home_ / name);
        }
    }
    // The application was built on *wheel, so it goes first, and both are gone before the base
    // class tears down the home.
    void TearDown() override {
        app.reset();
        wheel.reset();
        ScopedHome::TearDown();
    }
    // Starts a run over all three files. "jpg" must be among the options the wheel offers for
    // them, since the search result is dereferenced directly.
    void pickJpg() {
        wheel->open(files, QPoint(400, 300));
        wheel->pick(*std::find_if(wheel->options().begin(), wheel->options().end(),
                                  [](const ConvertOption& o) { return o.id == "jpg"; }));
    }
    // Empty when no toast is up, so a missing toast shows as a failed comparison.
    QString toast() const {
        return app->toaster().current() ? app->toaster().current()->message() : QString();
    }
    // Rebuilds the menu first, so that the texts reflect the present state and not that of an
    // earlier build.
    QStringList menuTexts() {
        app->rebuildMenu();
        QStringList texts;
        for (const QAction* action : app->menu().actions()) {
            texts << action->text();
        }
        return texts;
    }

    // Declared before the application, and so destroyed after it.
    test::FakeInputEvents input;
    test::FakeRunner* runner = nullptr;
    std::unique_ptr<ConvertWheel> wheel;
    std::unique_ptr<ConvertApp> app;
    std::vector<std::filesystem::path> files;
};

TEST_F(TrayBusy, ARunThatEndsAfterTheWheelClosedShowsTheToastAndTheTrayGoesIdle) {
    EXPECT_FALSE(app->showsBusy());
    pickJpg();
    // The choice is already made, so closing the wheel here must not end the run.
    wheel->close();
    test::settle();
    EXPECT_TRUE(app->showsBusy());
    EXPECT_EQ(app->tray()->toolTip(), "Converting 1 of 3…");
    EXPECT_TRUE(menuTexts().contains("Cancel conversion"));

    runner->finish(files[0], ConvertOutcome{MadeFiles{{home_ / "a.jpg"}}});
    test::settle();
    EXPECT_EQ(app->tray()->toolTip(), "Converting 2 of 3…");
    runner->finish(files[1], ConvertOutcome{MadeFiles{{home_ / "b.jpg"}}});
    runner->finish(files[2], ConvertOutcome{MadeFiles{{home_ / "c.jpg"}}});
    test::settle();
    EXPECT_EQ(toast(), "3 files ready");
    EXPECT_FALSE(app->showsBusy());
    EXPECT_EQ(app->tray()->toolTip(), "Kelvo Convert");
    EXPECT_FALSE(menuTexts().contains("Cancel conversion"));
}

TEST_F(TrayBusy, CancelConversionInTheMenuStopsARunWhoseWheelClosed) {
    pickJpg();
    wheel->close();
    test::settle();
    app->perform(MenuAction::cancelConversion);
    // Cancelling only flags the calls; they stay pending until the runner finishes them below.
    for (const auto& call : runner->pending) {
        EXPECT_TRUE(call.control->cancelled());
    }
    // One file still succeeds after the cancel, so the toast has to name it as ready.
    runner->finish(files[0], ConvertOutcome{MadeFiles{{home_ / "a.jpg"}}});
    // The loop ends because finish() takes a call off the pending list.
    while (!runner->pending.empty()) {
        runner->finish(ConvertError::cancellation());
    }
    test::settle();
    EXPECT_EQ(toast(), "Cancelled: a.jpg is ready");
    EXPECT_FALSE(app->showsBusy());
}

}  // namespace
}  // namespace kelvo
