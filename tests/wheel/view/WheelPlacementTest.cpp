#include <gtest/gtest.h>

#include <algorithm>

#include "wheel/view/WheelPlacement.h"

namespace kelvo {
namespace {

struct PlacementCase {
    const char* name;
    QPoint pointer;
    std::vector<ScreenArea> screens;
    int primary;
    QPoint expected;
};

// A 1920 x 1080 screen with a 40-pixel panel at the bottom, and one to its right.
const ScreenArea left{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
const ScreenArea right{{1920, 0, 1280, 1024}, {1920, 30, 1280, 994}};
const ScreenArea tiny{{0, 0, 400, 300}, {0, 0, 400, 300}};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CentresOnThePointerInsideTheUsableArea) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(panelOrigin(c.pointer, c.screens, c.primary), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        PlacementCase{"middle", {960, 540}, {left, right}, 0, {720, 300}},
        // Bottom-left corner: the panel sits on the usable area's corner, the wheel centre up
        // and to the right of the pointer.
        PlacementCase{"bottom left", {0, 1079}, {left, right}, 0, {0, 1040 - 480}},
        PlacementCase{"top right of second", {3199, 0}, {left, right}, 0, {3200 - 480, 30}},
        PlacementCase{"second screen", {2000, 500}, {left, right}, 0, {1920, 260}},
        // The right edge of the rightmost screen is on no screen: the primary one is used.
        PlacementCase{"off every screen", {3200, 500}, {left, right}, 0, {1920 - 480, 260}},
        PlacementCase{"off, second primary", {-5, 500}, {left, right}, 1, {1920, 260}},
        // An area smaller than the panel keeps its right and top edges.
        PlacementCase{"small screen", {200, 150}, {tiny}, 0, {400 - 480, 0}},
        PlacementCase{"no screen", {100, 100}, {}, 0, {-140, -140}}));

struct CentreCase {
    const char* name;
    std::optional<QPoint> pointer;
    std::vector<ScreenArea> screens;
    int primary;
    std::optional<QPoint> lastKnown;
    QPoint expected;
};

class Centre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centre, OnThePointerOrTheMiddleOfTheScreenWhereItWasLastKnown) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(wheelCentre(c.pointer, c.screens, c.primary, c.lastKnown), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    PointerKnownOrNot, Centre,
    ::testing::Values(
        CentreCase{"known", QPoint(100, 900), {left, right}, 0, QPoint(2000, 500), {100, 900}},
        CentreCase{"known off screen", QPoint(-50, 9), {left, right}, 1, {}, {-50, 9}},
        // The middle of the usable area, above the panel at the bottom.
        CentreCase{"last on first", {}, {left, right}, 1, QPoint(10, 10), {960, 520}},
        CentreCase{"last on second", {}, {left, right}, 0, QPoint(3000, 900), {2560, 527}},
        CentreCase{"never known", {}, {left, right}, 1, {}, {2560, 527}},
        CentreCase{"last on no screen", {}, {left, right}, 0, QPoint(5000, 0), {960, 520}},
        CentreCase{"no screen", {}, {}, 0, QPoint(7, 8), {7, 8}},
        CentreCase{"nothing at all", {}, {}, 0, {}, {0, 0}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct ScaleCase {
    QRect available;
    double expected;
};

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, DrawsTheWheelSmallerOnlyWhereItDoesNotFit) {
    const ScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(wheelScale(c.available), c.expected)
        << c.available.width() << "x" << c.available.height();
}

INSTANTIATE_TEST_SUITE_P(Areas, Scale,
                         ::testing::Values(ScaleCase{{0, 0, 1920, 1040}, 1},
                                           ScaleCase{{0, 0, 480, 480}, 1},
                                           // 1280 x 800 at twice the size: 400 points high.
                                           ScaleCase{{0, 0, 640, 400}, 400.0 / 480},
                                           ScaleCase{{0, 0, 400, 900}, 400.0 / 480},
                                           // Never below 320 points, however small the screen.
                                           ScaleCase{{0, 0, 320, 200}, 320.0 / 480},
                                           ScaleCase{{0, 0, 100, 100}, 320.0 / 480},
                                           // No screen known: whole.
                                           ScaleCase{{}, 1}));

TEST(Placement, ASmallerCanvasIsCentredAndKeptInsideToo) {
    const ScreenArea small{{0, 0, 640, 400}, {0, 0, 640, 400}};
    EXPECT_EQ(panelOrigin({320, 200}, {small}, 0, 400), QPoint(120, 0));
    EXPECT_EQ(panelOrigin({630, 390}, {small}, 0, 400), QPoint(240, 0));
    EXPECT_EQ(usableAreaAt(QPoint(10, 10), {small}, 0), small.available);
    EXPECT_EQ(usableAreaAt(QPoint(10, 10), {}, 0), QRect());
}

}  // namespace
}  // namespace kelvo
