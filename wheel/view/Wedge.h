#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kelvo {

struct WheelLayout;

/// The outline of one option's annular sector, with a parallel-sided channel to each neighbour.
struct Wedge {
    double r0 = 0;    ///< inner radius of the outline
    double r1 = 0;    ///< outer radius of the outline
    double mid = 0;   ///< angle of the centre line, degrees, clockwise from +x
    double span = 0;  ///< angular width, degrees
    double gap = 0;   ///< half the channel width between neighbours

    /// Spans from here on are drawn as a whole ring.
    static constexpr double wholeRing = 359;

    /// The wedge of option `index` in `ring`, inset so that a stroke `corner` wide reaches the
    /// nominal radii and rounds the corners.
    static Wedge of(const WheelLayout& layout, int ring, int index, double corner);

    /// The outline centred on the middle of `rect`; a whole ring is two circles meant for
    /// the even-odd fill rule.
    QPainterPath path(const QRectF& rect) const;
};

}  // namespace kelvo
