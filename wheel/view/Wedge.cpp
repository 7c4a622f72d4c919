/*
 * Computes where a wedge lies from the wheel's layout and turns it into a painter path. The radii
 * and the gap are inset for a stroke that the caller is expected to draw around the outline.
 */
#include "Wedge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "WheelLayout.h"

namespace kelvo {

namespace {

constexpr double channelHalfWidth = 2.5;

double degreesOf(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

QPointF onCircle(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(radians) * radius, std::sin(radians) * radius);
}

QRectF square(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, radius * 2, radius * 2};
}

}  // namespace

// The stroke covers half its width on each side of the outline, so `gap` includes corner / 2 and a
// clear channel of 5 remains. A corner of 6 gives a gap of 5.5.
Wedge Wedge::of(const WheelLayout& layout, int ring, int index, double corner) {
    const int n = layout.count(ring);
    return Wedge{layout.ringInner(ring) + corner / 2, layout.ringOuter(ring) - corner / 2,
                 WheelLayout::centreAngle(index, n), WheelLayout::sectorWidth(n),
                 corner / 2 + channelHalfWidth};
}

QPainterPath Wedge::path(const QRectF& rect) const {
    const QPointF centre = rect.center();
    QPainterPath outline;
    // A lone option spans 360 degrees and has no neighbour to leave a channel to.
    if (span >= wholeRing) {
        outline.addEllipse(square(centre, r1));
        outline.addEllipse(square(centre, r0));
        outline.setFillRule(Qt::OddEvenFill);
        return outline;
    }
    const double start = mid - span / 2;
    const double end = mid + span / 2;
    // A fixed distance takes a larger angle on a smaller circle, which keeps the channel sides
    // parallel: a gap of 5.5 is about 2.3 degrees at radius 137 and 4.6 at 69. The cap at 1 keeps
    // asin defined when the gap exceeds the radius.
    const double outerInset = degreesOf(std::asin(std::min(gap / r1, 1.0)));
    const double innerInset = degreesOf(std::asin(std::min(gap / r0, 1.0)));
    // Qt's arc angles grow anticlockwise on screen, so clockwise degrees are negated.
    outline.moveTo(onCircle(centre, r1, start + outerInset));
    outline.arcTo(square(centre, r1), -(start + outerInset), -(span - 2 * outerInset));
    outline.lineTo(onCircle(centre, r0, end - innerInset));
    outline.arcTo(square(centre, r0), -(end - innerInset), span - 2 * innerInset);
    outline.closeSubpath();
    outline.setFillRule(Qt::OddEvenFill);
    return outline;
}

}  // namespace kelvo
