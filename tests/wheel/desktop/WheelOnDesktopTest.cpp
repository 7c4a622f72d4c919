// The wheel on a real X display: files selected in pcmanfm, the panel at the pointer, Escape,
// clicks inside and outside, and a conversion picked with the mouse.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/InputEvents.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/FrontWindow.h"
#include "tests/support/Renders.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelLayout.h"
#include "wheel/view/WheelPanel.h"
#include "wheel/view/WheelView.h"

namespace kelvo {
namespace {

using test::DesktopSession;
using test::FileManagerWindow;
using test::serveEvents;
using test::TempFolder;
using test::waitUntil;
using test::xdotool;

/// A window of our own that counts the keys it is sent.
class KeyRecorder : public QWidget {
  public:
    int keys = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

/// True once the wheel's opening spring has come to rest.
bool appeared(const ConvertWheel& wheel) {
    return std::abs(wheel.panel()->view().appearValue() - 1) < 1e-3;
}

void movePointer(QPoint to) {
    xdotool({"mousemove", std::to_string(to.x()), std::to_string(to.y())});
}

void clickAt(QPoint at) {
    movePointer(at);
    serveEvents(100);
    xdotool({"click", "1"});
}

class Desktop : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = DesktopSession::current();
        if (const std::string why = DesktopSession::whyNoSession(); !why.empty()) {
            GTEST_SKIP() << "needs an X session: " << why;
        }
        ASSERT_EQ(session_->problem(), "");
        home_ = std::make_unique<TempFolder>();
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_->path() / ".config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_->path() / ".cache").c_str(), 1);
    }

    void TearDown() override {
        if (manager_) {
            ConvertWheel::shared().onSay = nullptr;
            manager_.reset();
        }
    }

    /// Shows `folder` in pcmanfm with everything in it selected, and summons the shared wheel
    /// with the pointer at `pointer`; what the wheel says goes to `said_`. Skips the test where
    /// pcmanfm cannot run; callers stop on a skip or a fatal failure.
    void summonOver(const TempFolder& folder, QPoint pointer) {
        manager_ = std::make_unique<FileManagerWindow>(*session_, folder.path());
        if (!manager_->unavailable().empty()) {
            GTEST_SKIP() << manager_->unavailable();
        }
        ASSERT_EQ(manager_->problem(), "");
        manager_->selectAll();
        movePointer(pointer);
        serveEvents(100);
        ConvertWheel& wheel = ConvertWheel::shared();
        wheel.onSay = [this](const QString& text) { said_.push_back(text); };
        wheel.summon(false);
        ASSERT_TRUE(waitUntil([&] { return wheel.panelVisible(); }, 20))
            << "the wheel did not open";
    }

    bool stopped() const { return IsSkipped() || HasFatalFailure(); }

    DesktopSession* session_ = nullptr;
    std::unique_ptr<TempFolder> home_;
    std::unique_ptr<FileManagerWindow> manager_;
    std::vector<QString> said_;
};

/// A 400 x 300 photo of plain blue.
void writePhoto(const std::filesystem::path& path) {
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor(30, 140, 220));
    photo.save(QString::fromStdString(path.string()));
}

/// A controller with fakes, on the real display.
class DesktopPanel : public Desktop {
  protected:
    void SetUp() override {
        Desktop::SetUp();
        if (IsSkipped()) {
            return;
        }
        wheel_ = test::wheelWithFakes(runner_);
        folder_.write("photo.png", "bytes");
    }

    void openAt(QPoint pointer) {
        wheel_->open({folder_ / "photo.png"}, pointer);
        ASSERT_TRUE(waitUntil([&] { return wheel_->panel()->isActiveWindow(); }, 20))
            << "the panel never got the keyboard focus";
    }

    TempFolder folder_;
    test::FakeRunner* runner_ = nullptr;
    std::unique_ptr<ConvertWheel> wheel_;
};

TEST_F(DesktopPanel, OpensCentredOnThePointerAndEscapeClosesIt) {
    KeyRecorder behind;
    behind.resize(300, 200);
    ASSERT_TRUE(test::showInFront(behind));
    openAt(QPoint(640, 400));
    EXPECT_EQ(wheel_->panel()->frameGeometry().center(), QPoint(639, 399));
    xdotool({"key", "Escape"});
    EXPECT_TRUE(waitUntil([&] { return !wheel_->panelVisible(); }, 20));
    EXPECT_EQ(behind.keys, 0);  // Escape went no further
    EXPECT_TRUE(waitUntil([&] { return behind.isActiveWindow(); }, 20))
        << "the window the user was in did not get the focus back";
}

TEST_F(DesktopPanel, NearACornerTheWheelStaysOnScreen) {
    openAt(QPoint(5, 795));
    serveEvents(300);  // where the window manager put it
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The canvas sits in the corner; the room for its shadow around it may reach off screen.
    const QRect canvas(wheel_->panel()->mapToGlobal(WheelView::canvasOrigin()), QSize(480, 480));
    EXPECT_TRUE(available.contains(canvas)) << available.bottom();
    EXPECT_EQ(canvas.left(), available.left());
    EXPECT_EQ(canvas.bottom(), available.bottom());
    wheel_->close();
}

TEST_F(DesktopPanel, AClickOnAWedgePicksIt) {
    openAt(QPoint(640, 400));
    ASSERT_TRUE(waitUntil([&] { return appeared(*wheel_); }, 20));
    const QPoint centre = wheel_->panel()->frameGeometry().center();
    movePointer(centre + QPoint(0, -100));  // the first format, at the top
    EXPECT_TRUE(waitUntil([&] { return wheel_->hovered() == wheel_->formats().front().id; }, 20));
    clickAt(centre + QPoint(0, -100));
    ASSERT_TRUE(waitUntil([&] { return wheel_->busy().has_value(); }, 20));
    EXPECT_EQ(runner_->pending.front().optionId, wheel_->formats().front().id);
    EXPECT_TRUE(wheel_->panelVisible());
    wheel_->close();
}

TEST_F(DesktopPanel, AClickOnAnotherWindowHidesTheWheelAndTheRunStillReports) {
    std::vector<QString> said;
    wheel_->onSay = [&](const QString& text) { said.push_back(text); };
    KeyRecorder other;
    other.setWindowTitle("other");
    other.setGeometry(20, 20, 200, 150);
    other.show();
    serveEvents(300);
    const QPoint onOther = other.frameGeometry().center();

    openAt(QPoint(640, 400));
    wheel_->pick(wheel_->formats().front());
    clickAt(onOther);
    ASSERT_TRUE(waitUntil([&] { return !wheel_->panelVisible(); }, 20))
        << "the running wheel stayed in the way";
    EXPECT_EQ(wheel_->underway().total, 1) << "the run goes on";
    runner_->finish(ConvertOutcome{MadeFiles{{folder_ / "photo.jpg"}}});
    EXPECT_TRUE(waitUntil([&] { return !said.empty(); }, 20));
    EXPECT_EQ(said, std::vector<QString>{"photo.jpg is ready"});
}

TEST_F(DesktopPanel, APressReportedByTheInputWatcherHidesTheWheelAndEscapeCancelsARun) {
    ASSERT_TRUE(InputEvents::shared().granted()) << "Xvfb offers XInput 2, so the watcher listens";
    openAt(QPoint(640, 400));
    wheel_->pick(wheel_->formats().front());
    xdotool({"key", "Escape"});
    ASSERT_TRUE(waitUntil([&] { return wheel_->cancelling(); }, 20))
        << "Escape during a run cancels it";
    EXPECT_TRUE(runner_->pending.front().control->cancelled());
    clickAt(QPoint(1270, 790));  // the bare desktop
    EXPECT_TRUE(waitUntil([&] { return !wheel_->panelVisible(); }, 20));
    runner_->finish(ConvertError::cancellation());
    EXPECT_TRUE(waitUntil([&] { return wheel_->underway().total == 0; }, 20));
}

TEST_F(Desktop, FilesSelectedInTheFileManagerAreConvertedFromTheWheel) {
    TempFolder folder;
    test::makeTone(folder / "tone.wav", 44100, 1);
    summonOver(folder, QPoint(700, 420));
    if (stopped()) {
        return;
    }
    ConvertWheel& wheel = ConvertWheel::shared();
    EXPECT_EQ(wheel.files(), std::vector{folder / "tone.wav"});
    EXPECT_TRUE(waitUntil([&] { return appeared(wheel); }, 20));
    serveEvents(200);  // the thumbnail, which gives no sign
    QGuiApplication::primaryScreen()->grabWindow(0).save(test::renderFile("desktop-open.png"));

    const QPoint centre = wheel.panel()->frameGeometry().center();
    EXPECT_EQ(centre, QPoint(699, 419));
    // M4A's wedge, wherever the ring puts it.
    const std::vector<ConvertOption> formats = wheel.formats();
    const auto m4a = std::find_if(formats.begin(), formats.end(),
                                  [](const ConvertOption& option) { return option.id == "m4a"; });
    ASSERT_NE(m4a, formats.end());
    const double radians = WheelLayout::centreAngle(static_cast<int>(m4a - formats.begin()),
                                                    static_cast<int>(formats.size())) *
                           std::numbers::pi / 180;
    clickAt(centre + QPoint(static_cast<int>(std::lround(std::cos(radians) * 110)),
                            static_cast<int>(std::lround(std::sin(radians) * 110))));
    ASSERT_TRUE(waitUntil([&] { return !said_.empty(); }, 30)) << "no message after the pick";
    EXPECT_EQ(said_, std::vector<QString>{"tone.m4a is ready"});
    EXPECT_TRUE(std::filesystem::exists(folder / "tone.m4a"));
    EXPECT_FALSE(wheel.panelVisible());
    serveEvents(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(test::renderFile("desktop-after.png"));
}

TEST_F(Desktop, TheKeyboardAloneHighlightsAndConverts) {
    TempFolder folder;
    writePhoto(folder / "photo.png");
    summonOver(folder, QPoint(640, 400));
    if (stopped()) {
        return;
    }
    ConvertWheel& wheel = ConvertWheel::shared();
    ASSERT_TRUE(waitUntil([&] { return wheel.panel()->isActiveWindow(); }, 20))
        << "the wheel never got the keyboard focus";
    ASSERT_EQ(wheel.formats().front().id, "jpg");
    // Right starts at the first format and goes on clockwise; Up goes out to the actions.
    xdotool({"key", "Right", "Right"});
    EXPECT_TRUE(waitUntil([&] { return wheel.hovered() == wheel.formats()[1].id; }, 20));
    xdotool({"key", "Up"});
    EXPECT_TRUE(
        waitUntil([&] { return wheel.hovered() == std::optional<std::string>("half"); }, 20));
    EXPECT_TRUE(waitUntil([&] { return appeared(wheel); }, 20));
    serveEvents(300);  // the highlight's ease-out
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        test::renderFile("desktop-keyboard-highlight.png"));
    // Shift+Tab goes back through the options in order: half, compress, then the formats from
    // the last to the first.
    const std::size_t back = wheel.formats().size() + 1;
    for (std::size_t i = 0; i < back; ++i) {
        xdotool({"key", "shift+Tab"});
    }
    EXPECT_TRUE(waitUntil([&] { return wheel.hovered() == std::optional<std::string>("jpg"); }, 20))
        << wheel.hovered().value_or("(none)");
    xdotool({"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return !said_.empty(); }, 30)) << "no message after Return";
    EXPECT_EQ(said_, std::vector<QString>{"photo.jpg is ready"});
    EXPECT_TRUE(std::filesystem::exists(folder / "photo.jpg"));
    EXPECT_FALSE(wheel.panelVisible());
}

TEST_F(Desktop, AMixedSelectionSaysWhatItLeftOut) {
    TempFolder folder;
    writePhoto(folder / "a-beach.png");
    // Of other kinds; never converted, so their bytes do not matter.
    for (const char* name : {"b-clip.mov", "c-notes.docx", "d-report.pdf", "e-song.m4a"}) {
        folder.write(name, "bytes");
    }
    summonOver(folder, QPoint(640, 400));
    if (stopped()) {
        return;
    }
    ConvertWheel& wheel = ConvertWheel::shared();
    EXPECT_EQ(wheel.files(), std::vector{folder / "a-beach.png"});
    EXPECT_EQ(wheel.panel()->view().scene().caption(), "1 of 5 files");
    ASSERT_TRUE(waitUntil([&] { return appeared(wheel); }, 20));
    serveEvents(200);  // the thumbnail, which gives no sign
    QGuiApplication::primaryScreen()->grabWindow(0).save(test::renderFile("desktop-mixed.png"));

    ASSERT_EQ(wheel.formats().front().id, "jpg");
    clickAt(wheel.panel()->frameGeometry().center() + QPoint(0, -100));
    ASSERT_TRUE(waitUntil([&] { return !said_.empty(); }, 30)) << "no message after the pick";
    EXPECT_EQ(said_,
              std::vector<QString>{"a-beach.jpg is ready. 4 files of another kind were left out"});
    EXPECT_TRUE(std::filesystem::exists(folder / "a-beach.jpg"));
}

TEST_F(Desktop, PhotosShowBothRingsAndTheirThumbnail) {
    TempFolder folder;
    for (const char* name : {"beach.png", "dunes.png", "pier.png"}) {
        writePhoto(folder / name);
    }
    summonOver(folder, QPoint(640, 400));
    if (stopped()) {
        return;
    }
    ConvertWheel& wheel = ConvertWheel::shared();
    EXPECT_EQ(wheel.files().size(), 3u);
    // The icon first, then the picture decoded away from the main thread: 400 x 300 in 192.
    EXPECT_TRUE(waitUntil([&] { return wheel.thumb().size() == QSize(192, 144); }, 20));
    // The hub is drawn at full size and opacity once the spring has come to rest.
    ASSERT_TRUE(waitUntil([&] { return appeared(wheel); }, 20));
    serveEvents(100);  // the last frame reaches the screen
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    screen.save(test::renderFile("desktop-photos.png"));
    // The hub shows the photo's blue above the count.
    const QColor hub = screen.pixelColor(wheel.panel()->frameGeometry().center() - QPoint(0, 10));
    EXPECT_GT(hub.blue(), 180);
    EXPECT_LT(hub.red(), 80);
    wheel.close();
}

}  // namespace
}  // namespace kelvo
