#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "tests/support/Renders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/view/WheelLayout.h"
#include "wheel/view/WheelPainter.h"
#include "wheel/view/WheelView.h"

namespace kelvo {
namespace {

/// The grey of the desktop behind the wheel in these renders.
constexpr int desktopGrey = 128;

ConvertOption format(const char* id) {
    return {id, QString(id).toUpper().toStdString(), std::nullopt, 0};
}

std::vector<ConvertOption> imageActions() {
    std::vector<ConvertOption> actions;
    for (const ConvertOption& option : ConvertEngine::options("x.png")) {
        if (option.ring == 1) {
            actions.push_back(option);
        }
    }
    return actions;
}

WheelScene twoRings() {
    WheelScene scene;
    scene.formats = {format("jpg"), format("heic"), format("tiff"), format("pdf")};
    scene.actions = imageActions();
    scene.fileCount = 1;
    scene.firstName = "holiday-at-the-seaside-with-the-whole-family.png";
    return scene;
}

/// Renders a scene over the desktop grey, and keeps a PNG of it in the build folder.
QImage render(const WheelScene& scene, const char* name) {
    QImage image(480, 480, QImage::Format_ARGB32);
    image.fill(QColor(desktopGrey, desktopGrey, desktopGrey));
    QPainter painter(&image);
    WheelPainter::paint(painter, scene);
    painter.end();
    image.save(test::renderFile(QString(name) + ".png"));
    return image;
}

QPoint at(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return QPoint(static_cast<int>(std::lround(240 + std::cos(radians) * radius)),
                  static_cast<int>(std::lround(240 + std::sin(radians) * radius)));
}

int brightness(const QImage& image, QPoint point) {
    return qGray(image.pixel(point));
}

// Expected grey levels: the backdrop is black at 0.55 over the desktop; a wedge adds white at
// its opacity over that.
constexpr double backdrop = desktopGrey * 0.45;
constexpr double innerIdle = backdrop * 0.89 + 255 * 0.11;
constexpr double outerIdle = backdrop * 0.925 + 255 * 0.075;
constexpr double lit = backdrop * 0.06 + 255 * 0.94;

// Inside a wedge, off its label: near the inner edge on the centre line.
constexpr double innerProbe = 76;
constexpr double outerProbe = 157;

TEST(WheelPainter, IdleWedgesAreFaintAndAHoveredOneNearlyWhite) {
    WheelScene scene = twoRings();
    const QImage idle = render(scene, "idle-two-rings");
    EXPECT_NEAR(brightness(idle, at(innerProbe, -90)), innerIdle, 4);
    EXPECT_NEAR(brightness(idle, at(outerProbe, -90)), outerIdle, 4);
    EXPECT_NEAR(brightness(idle, at(236, 0)), backdrop, 6);     // beyond the rings, on the disc
    EXPECT_NEAR(brightness(idle, at(143.5, 45)), backdrop, 4);  // the channel between the rings

    scene.hovered = "heic";
    scene.highlight["heic"] = 1;
    const QImage hovered = render(scene, "hovered");
    EXPECT_NEAR(brightness(hovered, at(innerProbe, 0)), lit, 4);
    EXPECT_NEAR(brightness(hovered, at(innerProbe, -90)), innerIdle, 4);
}

TEST(WheelPainter, NeighboursAreParted) {
    const QImage idle = render(twoRings(), "idle-two-rings");
    // On the boundary between the first two formats (at -45 degrees) lies a 5-point channel.
    EXPECT_NEAR(brightness(idle, at(100, -45)), backdrop, 4);
    EXPECT_NEAR(brightness(idle, at(100, -45 - 10)), innerIdle, 4);
    // The stroke carries each wedge out to the nominal radius 66.
    EXPECT_NEAR(brightness(idle, at(67, -60)), innerIdle, 6);
}

TEST(WheelPainter, OneRingShrinksTheBackdrop) {
    WheelScene scene = twoRings();
    scene.actions.clear();
    const QImage image = render(scene, "one-ring");
    EXPECT_NEAR(brightness(image, at(200, 20)), desktopGrey, 2);
    EXPECT_NEAR(brightness(image, at(168, 20)), backdrop, 6);
    EXPECT_NEAR(brightness(image, at(150, -90)), innerIdle, 4);
}

TEST(WheelPainter, ALoneOptionIsAWholeRingWithoutStroke) {
    WheelScene scene = twoRings();
    scene.formats = {format("pdf")};
    scene.actions.clear();
    const QImage image = render(scene, "lone-option");
    for (const double degrees : {-45.0, 10.0, 100.0, 200.0}) {
        EXPECT_NEAR(brightness(image, at(85, degrees)), innerIdle, 4) << degrees;
    }
    // Filled only: the ring starts at 70.5, so 68 is still the backdrop.
    EXPECT_NEAR(brightness(image, at(68, 30)), backdrop, 4);
}

TEST(WheelPainter, BusyDimsTheWedgesAndShowsNoHighlight) {
    WheelScene scene = twoRings();
    scene.hovered = "heic";
    scene.highlight["heic"] = 1;
    scene.busy = "HEIC";
    scene.progress = {2, 5};
    const QImage image = render(scene, "busy");
    const double dimmed = backdrop * (1 - 0.11 * 0.35) + 255 * 0.11 * 0.35;
    EXPECT_NEAR(brightness(image, at(innerProbe, 0)), dimmed, 4);
    EXPECT_NEAR(brightness(image, at(innerProbe, -90)), dimmed, 4);
}

TEST(WheelPainter, TheRingAroundTheHubShowsTheShareDoneFromTheTopClockwise) {
    const double ring = WheelLayout::hubRadius - 5;
    const struct {
        const char* name;
        RunProgress progress;
        double doneAngle;    // a canvas angle the ring has reached
        double notYetAngle;  // one it has not
    } cases[] = {
        {"busy-one-file", {0, 1, 0.42}, -45, 120},
        {"busy-batch", {3, 12, 0.3}, -30, 60},
        {"busy-batch-nearly-done", {11, 12, 0.95}, 200, 260},
    };
    for (const auto& c : cases) {
        WheelScene scene = twoRings();
        scene.busy = "PNG";
        scene.progress = c.progress;
        const QImage image = render(scene, c.name);
        EXPECT_GT(brightness(image, at(ring, c.doneAngle)), 200) << c.name;
        EXPECT_LT(brightness(image, at(ring, c.notYetAngle)), 120) << c.name;
    }
}

TEST(WheelPainter, ARepaintOfTheHubAloneDrawsItAsAWholeFrameWould) {
    WheelScene scene = twoRings();
    scene.busy = "TIFF";
    scene.progress = {4, 9, 0.5};
    const QImage whole = render(scene, "busy-whole-frame");
    // Another frame's progress underneath, then the hub repainted over it as the view does.
    QImage part = whole.copy();
    const QRect hub(240 - 67, 240 - 67, 134, 134);
    QPainter painter(&part);
    painter.setClipRect(hub);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(hub, QColor(desktopGrey, desktopGrey, desktopGrey));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    WheelPainter::paint(painter, scene);
    painter.end();
    EXPECT_EQ(part, whole);
}

// Bright pixels of the cancel mark's cross, in the upper half of the hub.
int crossPixels(const QImage& image) {
    int bright = 0;
    for (int y = 200; y < 240; ++y) {
        for (int x = 225; x < 255; ++x) {
            bright += brightness(image, QPoint(x, y)) > 170;
        }
    }
    return bright;
}

TEST(WheelPainter, ARunShowsTheCancelMarkUntilItIsCancelled) {
    WheelScene scene = twoRings();
    scene.busy = "MP4";
    scene.progress = {0, 1, 0.6};
    const int running = crossPixels(render(scene, "busy-cancel-mark"));
    scene.cancelling = true;
    const int cancelling = crossPixels(render(scene, "busy-cancelling"));
    EXPECT_GT(running, 15);
    EXPECT_LT(cancelling, running / 3);
}

TEST(WheelPainter, FailureShowsTheWarningInOrange) {
    WheelScene scene = twoRings();
    scene.failed = "I couldn't open holiday.png because it is damaged beyond repair";
    const QImage image = render(scene, "failed");
    int orange = 0;
    for (int y = 186; y < 294; ++y) {
        for (int x = 189; x < 291; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            orange += pixel.red() > 200 && pixel.green() > 110 && pixel.green() < 190 &&
                      pixel.blue() < 60;
        }
    }
    EXPECT_GT(orange, 20);
}

TEST(WheelPainter, AWideThumbnailIsLetterboxed) {
    WheelScene scene = twoRings();
    QImage wide(200, 50, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    scene.thumb = wide;
    const QImage image = render(scene, "thumbnail");
    auto isRed = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
    };
    int tall = 0;
    for (int y = 186; y < 294; ++y) {
        tall += isRed(240, y);
    }
    int top = 186;
    while (top < 294 && !isRed(240, top)) {
        ++top;
    }
    int wideRun = 0;
    for (int x = 189; x < 291; ++x) {
        wideRun += isRed(x, top + 7);
    }
    // 200 x 50 fitted into 58 x 58 is 58 x 14.5.
    EXPECT_NEAR(tall, 14, 2);
    EXPECT_NEAR(wideRun, 58, 3);
}

TEST(WheelPainter, ALongLabelKeepsToTwoLines) {
    WheelScene scene = twoRings();
    scene.actions[3].label = "Strip metadata and every trace of where it was taken";
    const QImage image = render(scene, "long-label");
    // The fourth action sits at the bottom, its stack centred 189.5 below the centre: two lines
    // end above 451, a third would reach 456.
    int inked = 0;
    for (int x = 200; x < 280; ++x) {
        for (int y = 452; y < 460; ++y) {
            inked += brightness(image, QPoint(x, y)) > 150;
        }
    }
    EXPECT_EQ(inked, 0);
}

TEST(WheelPainter, TheAppearAnimationStartsSmallAndTransparent) {
    WheelScene scene = twoRings();
    scene.appear = 0;
    const QImage image = render(scene, "appear-start");
    EXPECT_EQ(brightness(image, at(100, -90)), desktopGrey);
}

/// A controller with fakes behind a view, for hover and click rules.
class ViewClicks : public ::testing::Test {
  protected:
    ViewClicks() {
        wheel_ = test::wheelWithFakes(runner_);
        view_ = std::make_unique<WheelView>(*wheel_);
        for (const char* name : {"a.png", "a.m4a"}) {
            folder_.write(name, "bytes");
        }
    }
    void open(const char* name) { wheel_->open({folder_ / name}, QPoint(500, 500)); }
    static QPointF point(double radius, double degrees) { return at(radius, degrees); }

    test::TempFolder folder_;
    test::FakeRunner* runner_;
    std::unique_ptr<ConvertWheel> wheel_;
    std::unique_ptr<WheelView> view_;
};

TEST_F(ViewClicks, ACornerClickClosesEvenWhileBusy) {
    open("a.png");
    wheel_->pick(wheel_->formats().front());
    view_->clickAt(QPointF(5, 5));
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(ViewClicks, TheOuterLimitFollowsTheActions) {
    open("a.png");  // formats and actions
    ASSERT_TRUE(view_->optionAt(point(200, -90)));
    EXPECT_EQ(view_->optionAt(point(200, -90))->ring, 1);
    view_->clickAt(point(200, -90));
    EXPECT_TRUE(wheel_->busy());
}

TEST_F(ViewClicks, WithoutActionsAClickAt200Closes) {
    folder_.write("a.m4a", "bytes");
    open("a.m4a");  // sound files have formats only
    ASSERT_TRUE(wheel_->actions().empty());
    view_->clickAt(point(200, 0));
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(ViewClicks, TheHubAndTheChannelDoNothingWhileIdle) {
    open("a.png");
    view_->clickAt(QPointF(240, 240));
    view_->clickAt(point(143.5, 10));
    EXPECT_TRUE(wheel_->panelVisible());
    EXPECT_FALSE(wheel_->busy());
}

TEST_F(ViewClicks, DuringARunTheHubCancelsAndTheChannelDoesNothing) {
    open("a.png");
    wheel_->pick(wheel_->formats().front());
    view_->clickAt(point(143.5, 10));
    EXPECT_FALSE(runner_->pending.front().control->cancelled());
    view_->clickAt(point(20, 200));
    EXPECT_TRUE(runner_->pending.front().control->cancelled());
    EXPECT_TRUE(wheel_->cancelling());
}

TEST_F(ViewClicks, AfterAFailureAnyClickOnTheWheelCloses) {
    open("a.png");
    wheel_->pick(wheel_->formats().front());
    EXPECT_FALSE(view_->optionAt(point(100, -90)));  // no option while busy
    runner_->finish(ConvertError("broken"));
    test::settle();
    ASSERT_TRUE(wheel_->failed());
    EXPECT_FALSE(view_->optionAt(point(100, -90)));
    view_->clickAt(point(100, -90));  // on a wedge
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_EQ(runner_->started.size(), 1u);
}

TEST_F(ViewClicks, TheHighlightAndTheAppearanceSettle) {
    open("a.png");
    const std::string first = wheel_->formats()[0].id;
    const std::string second = wheel_->formats()[1].id;
    // Near enough to the value at rest that a frame still on its way could not pass.
    constexpr double atRest = 1e-3;
    const auto highlight = [&](const std::string& id) {
        const auto levels = view_->scene().highlight;
        const auto found = levels.find(id);
        return found == levels.end() ? -1.0 : found->second;
    };
    wheel_->setHovered(first);
    EXPECT_TRUE(test::waitUntil([&] { return std::abs(highlight(first) - 1) < atRest; }, 20))
        << "the first wedge lit: " << highlight(first);
    wheel_->setHovered(second);
    // The spring overshoots 1 on its way, so the appearance counts only with the rest.
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return std::abs(highlight(second) - 1) < atRest &&
                   std::abs(highlight(first)) < atRest &&
                   std::abs(view_->appearValue() - 1) < atRest;
        },
        5))
        << "highlights " << highlight(first) << " and " << highlight(second) << ", appearance "
        << view_->appearValue();
}

TEST_F(ViewClicks, PointerEventsMeetTheCanvasInsideTheShadowsRoom) {
    open("a.png");
    const QPointF origin = WheelView::canvasOrigin();
    const QPointF onTop = origin + point(100, -90);
    QMouseEvent move(QEvent::MouseMove, onTop, onTop, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &move);
    EXPECT_EQ(wheel_->hovered(), wheel_->formats()[0].id);
    const QPointF hub = origin + QPointF(240, 240);
    QMouseEvent onHub(QEvent::MouseButtonRelease, hub, hub, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &onHub);
    EXPECT_TRUE(wheel_->panelVisible());
    // The room around the canvas, where only the shadow falls, counts as outside the wheel.
    const QPointF inTheRoom(3, 240);
    QMouseEvent outside(QEvent::MouseButtonRelease, inTheRoom, inTheRoom, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &outside);
    EXPECT_FALSE(wheel_->panelVisible());
}

TEST_F(ViewClicks, HoverFollowsTheWedgeUnderThePointer) {
    open("a.png");
    // The second format's centre line, one sector clockwise from the top.
    const double second = -90 + 360.0 / static_cast<double>(wheel_->formats().size());
    EXPECT_EQ(view_->optionAt(point(100, second))->id, wheel_->formats()[1].id);
    EXPECT_FALSE(view_->optionAt(QPointF(240, 240)));
}

/// Sends a key press to the view as the panel does; true when the view used it.
bool press(WheelView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    return view.keyPressed(event);
}

TEST_F(ViewClicks, KeysMoveTheHighlightAndReturnPicksIt) {
    open("a.png");
    EXPECT_TRUE(press(*view_, Qt::Key_Return));  // nothing highlighted: nothing picked
    EXPECT_FALSE(wheel_->busy());
    EXPECT_TRUE(press(*view_, Qt::Key_Right));
    EXPECT_EQ(wheel_->hovered(), wheel_->formats()[0].id);
    EXPECT_TRUE(press(*view_, Qt::Key_Right));
    EXPECT_EQ(wheel_->hovered(), wheel_->formats()[1].id);
    // Up goes out to the action nearest in angle: half, the second of the six actions.
    EXPECT_TRUE(press(*view_, Qt::Key_Up));
    EXPECT_EQ(wheel_->hovered(), "half");
    EXPECT_TRUE(press(*view_, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(wheel_->hovered(), "compress");
    EXPECT_TRUE(press(*view_, Qt::Key_Tab));
    const std::string chosen = *wheel_->hovered();
    EXPECT_EQ(chosen, "half");
    EXPECT_TRUE(press(*view_, Qt::Key_Space));
    ASSERT_EQ(runner_->pending.size(), 1u);
    EXPECT_EQ(runner_->pending.front().optionId, chosen);
    // During the run the keys move nothing, and Escape is the panel's.
    EXPECT_FALSE(press(*view_, Qt::Key_Right));
    EXPECT_FALSE(press(*view_, Qt::Key_Escape));
}

TEST_F(ViewClicks, ALetterJumpsToItsLabelButNotWithControl) {
    open("a.png");  // "Rotate 90°", then "Read QR code"
    EXPECT_FALSE(press(*view_, Qt::Key_R, Qt::ControlModifier, "r"));
    EXPECT_FALSE(wheel_->hovered());
    EXPECT_TRUE(press(*view_, Qt::Key_R, Qt::NoModifier, "r"));
    EXPECT_EQ(wheel_->hovered(), "rotate");
    EXPECT_TRUE(press(*view_, Qt::Key_R, Qt::ShiftModifier, "R"));
    EXPECT_EQ(wheel_->hovered(), "qr");
    EXPECT_FALSE(press(*view_, Qt::Key_Z, Qt::NoModifier, "z"));
    EXPECT_EQ(wheel_->hovered(), "qr");
}

TEST_F(ViewClicks, AfterAFailureReturnCloses) {
    open("a.png");
    wheel_->pick(wheel_->formats().front());
    runner_->finish(ConvertError("broken"));
    test::settle();
    ASSERT_TRUE(wheel_->failed());
    EXPECT_TRUE(press(*view_, Qt::Key_Return));
    EXPECT_FALSE(wheel_->panelVisible());
    EXPECT_EQ(runner_->started.size(), 1u);
}

}  // namespace
}  // namespace kelvo
