/*
 * Checks where a toast goes for a given pointer and set of screens, and how wide it may be there.
 * Both functions get the screens as plain values, so no real display is involved. They take the
 * screen under the pointer, else the main one, else none, in which case nothing limits the toast.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "app/ToastPlacement.h"

namespace kelvo {
namespace {

// Two screens side by side; the left one has a 24-pixel panel at its top.
const ScreenArea left{{0, 0, 1280, 800}, {0, 24, 1280, 776}};
// The second rectangle is the usable part: here 40 pixels at the bottom are taken, so toasts must
// end at 1040.
const ScreenArea right{{1280, 0, 1920, 1080}, {1280, 0, 1920, 1040}};
const QSize toast(200, 50);

struct PlacementCase {
    const char* name;
    QPoint pointer;
    std::vector<ScreenArea> screens;
    std::optional<ScreenArea> main;
    QSize size;
    QPoint origin;
};

class ToastPlacedFor : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ToastPlacedFor, Origin) {
    const auto& c = GetParam();
    EXPECT_EQ(toastOrigin(c.pointer, c.size, c.screens, c.main), c.origin);
}

// The wanted left edge is the pointer's x less half the width: 640 - 100 = 540. Clamping then uses
// the usable area: at the bottom of the second screen 1070 - 18 - 50 = 1002 becomes 1040 - 50 =
// 990. When a toast does not fit, the right edge wins over the left, 1280 - 1400 = -120, and the
// top wins over the bottom, 24.
INSTANTIATE_TEST_SUITE_P(
    Pointers, ToastPlacedFor,
    ::testing::Values(
        // Centred, its lower edge 18 above the pointer: 400 - 18 - 50.
        PlacementCase{"Middle", {640, 400}, {left, right}, left, toast, {540, 332}},
        PlacementCase{"TopIsPushedBelowThePanel", {640, 5}, {left, right}, left, toast, {540, 24}},
        PlacementCase{"LeftEdge", {30, 400}, {left, right}, left, toast, {0, 332}},
        PlacementCase{
            "RightEdgeOfTheLastScreen", {3190, 600}, {left, right}, left, toast, {3000, 532}},
        PlacementCase{"SecondScreen", {1300, 500}, {left, right}, left, toast, {1280, 432}},
        PlacementCase{
            "BottomOfTheSecondScreen", {2000, 1070}, {left, right}, left, toast, {1900, 990}},
        PlacementCase{
            "OffEveryScreenUsesTheMainOne", {-500, 400}, {left, right}, left, toast, {0, 332}},
        PlacementCase{"NoScreenKeepsTheWantedPlace", {100, 100}, {}, std::nullopt, toast, {0, 32}},
        PlacementCase{
            "WiderThanTheAreaMeetsItsRightEdge", {640, 400}, {left}, left, {1400, 50}, {-120, 332}},
        PlacementCase{
            "TallerThanTheAreaMeetsItsTopEdge", {640, 400}, {left}, left, {200, 900}, {540, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToastWidest, IsTheUsableWidthOfTheScreenUnderThePointer) {
    // 1280 x 800 at twice the size: 640 x 400 points.
    const ScreenArea doubled{{0, 0, 640, 400}, {0, 0, 640, 400}};
    EXPECT_EQ(toastWidest({300, 200}, {doubled}, doubled), 640);
    EXPECT_EQ(toastWidest({1300, 500}, {left, right}, left), 1920) << "the second screen";
    EXPECT_EQ(toastWidest({-500, 400}, {left, right}, left), 1280) << "off every screen";
    // With no screen to measure, the answer is Qt's own maximum widget size, so the text is not
    // wrapped.
    EXPECT_EQ(toastWidest({100, 100}, {}, std::nullopt), QWIDGETSIZE_MAX) << "no screen";
}

}  // namespace
}  // namespace kelvo
