#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "tests/support/Renders.h"
#include "wheel/view/WheelBackdrop.h"
#include "wheel/view/WheelPainter.h"

namespace kelvo {
namespace {

struct DesktopCase {
    const char* name;
    bool compositor;
    bool blurOffered;
    WheelBackdrop expected;
};

class BackdropFor : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(BackdropFor, ThinOnlyOverBlurOpaqueAndRoundWithoutACompositor) {
    EXPECT_EQ(WheelBackdrop::forDesktop(GetParam().compositor, GetParam().blurOffered),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, BackdropFor,
    ::testing::Values(
        DesktopCase{"no_compositor", false, false, {.alpha = 1, .blur = false, .roundMask = true}},
        // Nobody would blur without a compositor, whatever is announced.
        DesktopCase{"blur_without_compositor", false, true, {1, false, true}},
        DesktopCase{"compositor", true, false, {0.92, false, false}},
        DesktopCase{"compositor_with_blur", true, true, {0.55, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int room = WheelPainter::shadowRoom;
constexpr int side = 480 + 2 * room;

/// Paints a wheel of both rings with `backdrop` over black and white stripes, as the window
/// holds it: the canvas with the shadow's room around it.
QImage overStripes(const WheelBackdrop& backdrop, const char* name) {
    QImage image(side, side, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int x = 0; x < side; x += 8) {
        painter.fillRect(x, 0, 4, side, Qt::black);
        painter.fillRect(x + 4, 0, 4, side, Qt::white);
    }
    WheelScene scene;
    scene.formats = {{"jpg", "JPG", std::nullopt, 0}, {"png", "PNG", std::nullopt, 0}};
    scene.actions = {{"compress", "Compress", std::nullopt, 1}};
    scene.backdrop = backdrop;
    painter.translate(room, room);
    WheelPainter::paint(painter, scene);
    painter.end();
    image.save(test::renderFile(QString(name) + ".png"));
    return image;
}

/// How far the grey level strays in the channel between the rings, across the stripes.
int spreadInTheChannel(const QImage& image) {
    int darkest = 255;
    int lightest = 0;
    // The channel lies between radius 140 and 147; straight above the centre, off every label.
    const int y = room + 240 - 143;
    for (int x = room + 218; x <= room + 262; ++x) {
        const int level = qGray(image.pixel(x, y));
        darkest = std::min(darkest, level);
        lightest = std::max(lightest, level);
    }
    return lightest - darkest;
}

struct SeeThroughCase {
    const char* name;
    WheelBackdrop backdrop;
    int most;
    int least;
};

class StripesBehind : public ::testing::TestWithParam<SeeThroughCase> {};

TEST_P(StripesBehind, ShowThroughOnlyAsFarAsTheBackdropLets) {
    const int spread = spreadInTheChannel(overStripes(GetParam().backdrop, GetParam().name));
    EXPECT_LE(spread, GetParam().most);
    EXPECT_GE(spread, GetParam().least);
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, StripesBehind,
    ::testing::Values(
        // Black at 0.55 leaves 45% of the stripes (115 levels); the blur behind evens them out.
        SeeThroughCase{"backdrop-over-blur", {0.55, true, false}, 125, 105},
        // At 0.92 white shows as grey 20 at most.
        SeeThroughCase{"backdrop-over-glass", {0.92, false, false}, 22, 0},
        SeeThroughCase{"backdrop-opaque", {1, false, true}, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(WheelShadow, FitsTheRoomAroundTheCanvas) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    WheelScene scene;
    scene.formats = {{"jpg", "JPG", std::nullopt, 0}};
    scene.actions = {{"compress", "Compress", std::nullopt, 1}};
    scene.backdrop = {0.92, false, false};
    painter.translate(room, room);
    WheelPainter::paint(painter, scene);
    painter.end();
    image.save(test::renderFile("shadow.png"));
    // Beside the disc (radius 239) the shadow falls outside the 480 canvas, and it has faded
    // out before the window's edge: no straight cut at either side or below.
    const int middle = room + 240 + 6;
    for (const int x : {room - 4, side - room + 3}) {
        EXPECT_LT(qGray(image.pixel(x, middle)), 235) << x;
    }
    EXPECT_LT(qGray(image.pixel(side / 2, side - room + 3)), 235);
    for (const int x : {0, 1, side - 2, side - 1}) {
        EXPECT_EQ(qGray(image.pixel(x, middle)), 255) << x;
    }
    EXPECT_EQ(qGray(image.pixel(side / 2, side - 1)), 255);
    // Without a compositor the window is cut round: no shadow at all.
    image.fill(Qt::white);
    painter.begin(&image);
    scene.backdrop = {1, false, true};
    painter.translate(room, room);
    WheelPainter::paint(painter, scene);
    painter.end();
    EXPECT_EQ(qGray(image.pixel(room - 4, middle)), 255);
}

}  // namespace
}  // namespace kelvo
