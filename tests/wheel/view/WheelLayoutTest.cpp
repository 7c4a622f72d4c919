#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "wheel/view/Wedge.h"
#include "wheel/view/WheelLayout.h"

namespace kelvo {
namespace {

/// A point at a distance from the centre and an angle (degrees, clockwise from +x).
struct Polar {
    double distance;
    double degrees;
};

struct HitCase {
    int formats;
    int actions;
    Polar point;
    std::optional<WheelHit> expected;
};

std::ostream& operator<<(std::ostream& out, const HitCase& c) {
    return out << c.formats << "+" << c.actions << " at d=" << c.point.distance
               << " angle=" << c.point.degrees;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, FindsTheRingAndWedge) {
    const HitCase& c = GetParam();
    const double radians = c.point.degrees * std::numbers::pi / 180;
    const WheelLayout layout{c.formats, c.actions};
    EXPECT_EQ(
        layout.hit(std::cos(radians) * c.point.distance, std::sin(radians) * c.point.distance),
        c.expected);
}

constexpr double up = -90;
const std::optional<WheelHit> none;

INSTANTIATE_TEST_SUITE_P(
    Radii, HitTest,
    ::testing::Values(
        // Ring bounds are inclusive; the channel and the hub are no one's.
        HitCase{4, 2, {66, up}, WheelHit{0, 0}}, HitCase{4, 2, {65.99, up}, none},
        HitCase{4, 2, {140, up}, WheelHit{0, 0}}, HitCase{4, 2, {139.99, up}, WheelHit{0, 0}},
        HitCase{4, 2, {143, up}, none}, HitCase{4, 2, {147, up}, WheelHit{1, 0}},
        HitCase{4, 2, {232, up}, WheelHit{1, 0}}, HitCase{4, 2, {232.01, up}, none},
        HitCase{4, 2, {0, 0}, none}, HitCase{4, 2, {30, 45}, none},
        // Without actions the inner ring reaches 164.
        HitCase{4, 0, {150, up}, WheelHit{0, 0}}, HitCase{4, 0, {164, up}, WheelHit{0, 0}},
        HitCase{4, 0, {164.5, up}, none}, HitCase{4, 0, {200, up}, none},
        // Without formats the inner band is empty.
        HitCase{0, 3, {100, up}, none}, HitCase{0, 3, {200, up}, WheelHit{1, 0}}));

INSTANTIATE_TEST_SUITE_P(
    Sectors, HitTest,
    ::testing::Values(
        // Four wedges: top, right, bottom, left, clockwise from the top.
        HitCase{4, 0, {100, -90}, WheelHit{0, 0}}, HitCase{4, 0, {100, 0}, WheelHit{0, 1}},
        HitCase{4, 0, {100, 90}, WheelHit{0, 2}}, HitCase{4, 0, {100, 180}, WheelHit{0, 3}},
        HitCase{4, 0, {100, -44.9}, WheelHit{0, 1}}, HitCase{4, 0, {100, -45.1}, WheelHit{0, 0}},
        // A boundary belongs to the later wedge.
        HitCase{4, 0, {100, -45}, WheelHit{0, 1}},
        // Just anticlockwise of the top is still the first wedge; far round is the last.
        HitCase{4, 0, {100, -91}, WheelHit{0, 0}}, HitCase{4, 0, {100, -134.9}, WheelHit{0, 0}},
        HitCase{4, 0, {100, -135.1}, WheelHit{0, 3}},
        // A lone option owns its whole ring.
        HitCase{1, 1, {100, 37}, WheelHit{0, 0}}, HitCase{1, 1, {100, -170}, WheelHit{0, 0}},
        HitCase{1, 1, {200, 120}, WheelHit{1, 0}},
        HitCase{5, 6, {190, -90 + 60 * 5}, WheelHit{1, 5}},
        HitCase{5, 6, {100, -90 + 72 * 2}, WheelHit{0, 2}}));

TEST(WheelLayout, DerivesTheRadiiFromTheCounts) {
    const WheelLayout both{4, 2};
    EXPECT_EQ(both.outerLimit(), 232);
    EXPECT_EQ(both.backdropDiameter(), 478);
    EXPECT_EQ(both.innerLabelRadius(), 103);
    EXPECT_EQ(both.outerLabelRadius(), 189.5);
    const WheelLayout formatsOnly{4, 0};
    EXPECT_EQ(formatsOnly.outerLimit(), 164);
    EXPECT_EQ(formatsOnly.backdropDiameter(), 342);
    EXPECT_EQ(formatsOnly.innerLabelRadius(), 115);
}

TEST(Wedge, InsetsByHalfTheCornerAndCutsTheChannel) {
    const Wedge inner = Wedge::of(WheelLayout{4, 2}, 0, 1, 9);
    EXPECT_EQ(inner.r0, 70.5);
    EXPECT_EQ(inner.r1, 135.5);
    EXPECT_EQ(inner.mid, 0);
    EXPECT_EQ(inner.span, 90);
    EXPECT_EQ(inner.gap, 7);
    const Wedge outer = Wedge::of(WheelLayout{4, 2}, 1, 0, 9);
    EXPECT_EQ(outer.r0, 151.5);
    EXPECT_EQ(outer.r1, 227.5);
    EXPECT_EQ(Wedge::of(WheelLayout{4, 0}, 0, 0, 9).r1, 159.5);
    EXPECT_EQ(Wedge::of(WheelLayout{1, 0}, 0, 0, 9).span, 360);
}

const QRectF canvas(0, 0, 480, 480);

TEST(Wedge, WholeRingIsTwoCirclesForTheEvenOddRule) {
    for (const double span : {360.0, 359.0}) {
        const QPainterPath path = Wedge{70.5, 135.5, -90, span, 7}.path(canvas);
        EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
        EXPECT_TRUE(path.contains(QPointF(240, 240 - 100))) << span;
        EXPECT_TRUE(path.contains(QPointF(240 + 100, 240))) << span;
        EXPECT_FALSE(path.contains(QPointF(240, 240))) << span;
        EXPECT_FALSE(path.contains(QPointF(240, 240 - 140))) << span;
    }
    // Just under the limit it is a sector whose two ends leave a channel at the bottom seam.
    const QPainterPath sector = Wedge{70.5, 135.5, -90, 358.9, 7}.path(canvas);
    EXPECT_TRUE(sector.contains(QPointF(240, 240 - 100)));
    EXPECT_FALSE(sector.contains(QPointF(240, 240 + 100)));
}

TEST(Wedge, SideEdgesRunParallelToTheBoundaryAtTheGap) {
    // The wedge centred on the top, 90 degrees wide: its right edge is the line at -45 degrees
    // moved 7 points anticlockwise.
    const QPainterPath path = Wedge{70.5, 135.5, -90, 90, 7}.path(canvas);
    const double boundary = -45 * std::numbers::pi / 180;
    const QPointF along(std::cos(boundary), std::sin(boundary));
    const QPointF inward(along.y(), -along.x());  // perpendicular, towards the wedge's middle
    for (const double radius : {80.0, 100.0, 130.0}) {
        const QPointF onBoundary = QPointF(240, 240) + along * radius;
        EXPECT_FALSE(path.contains(onBoundary + inward * 6.5)) << radius;
        EXPECT_TRUE(path.contains(onBoundary + inward * 7.5)) << radius;
    }
}

TEST(Wedge, GapWiderThanTheRadiusInsetsAQuarterTurn) {
    const QPainterPath path = Wedge{5, 100, -90, 200, 7}.path(canvas);
    EXPECT_FALSE(path.isEmpty());
    EXPECT_TRUE(std::isfinite(path.boundingRect().width()));
}

}  // namespace
}  // namespace kelvo
