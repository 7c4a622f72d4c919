#pragma once

#include <optional>

namespace kelvo {

/// Which wedge lies under a point: ring 0 (formats) or 1 (actions) and the index in that ring.
struct WheelHit {
    int ring = 0;
    int index = 0;
    bool operator==(const WheelHit&) const = default;
};

/// The radii of the two rings, derived from how many options each holds, and the hit test.
/// Lengths are points on a 480 x 480 canvas; y points down, angles grow clockwise.
struct WheelLayout {
    int formats = 0;
    int actions = 0;

    static constexpr double canvasSize = 480;
    static constexpr double hubRadius = 66;
    static constexpr double innerOuterWithActions = 140;
    static constexpr double innerOuterAlone = 164;
    static constexpr double outerInner = 147;
    static constexpr double outerOuter = 232;
    static constexpr double backdropMargin = 7;

    bool hasActions() const { return actions > 0; }
    double innerRingOuter() const { return hasActions() ? innerOuterWithActions : innerOuterAlone; }
    /// A click beyond this distance from the centre closes the wheel.
    double outerLimit() const { return hasActions() ? outerOuter : innerOuterAlone; }
    double backdropDiameter() const { return (outerLimit() + backdropMargin) * 2; }
    double innerLabelRadius() const { return (hubRadius + innerRingOuter()) / 2; }
    double outerLabelRadius() const { return (outerInner + outerOuter) / 2; }
    double labelRadius(int ring) const {
        return ring == 0 ? innerLabelRadius() : outerLabelRadius();
    }
    /// Nominal inner and outer radius of a ring.
    double ringInner(int ring) const { return ring == 0 ? hubRadius : outerInner; }
    double ringOuter(int ring) const { return ring == 0 ? innerRingOuter() : outerOuter; }
    int count(int ring) const { return ring == 0 ? formats : actions; }

    /// Degrees of one sector in a ring of `n` options (n counted as at least 1).
    static double sectorWidth(int n);
    /// The centre angle of option `index` in a ring of `n`: option 0 at the top (-90 degrees).
    static double centreAngle(int index, int n);

    /// The ring and index under a point given relative to the wheel centre.
    std::optional<WheelHit> hit(double x, double y) const;
};

}  // namespace kelvo
