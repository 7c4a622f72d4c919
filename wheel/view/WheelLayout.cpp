/*
 * Divides a ring into equal sectors and finds the sector under a point.
 */
#include "WheelLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {

double WheelLayout::sectorWidth(int n) {
    return 360.0 / std::max(n, 1);
}

double WheelLayout::centreAngle(int index, int n) {
    return -90.0 + index * sectorWidth(n);
}

std::optional<WheelHit> WheelLayout::hit(double x, double y) const {
    const double distance = std::hypot(x, y);
    int ring = 0;
    // The hub and the space between the rings (140 to 147 with actions) hit nothing.
    if (formats > 0 && distance >= hubRadius && distance <= innerRingOuter()) {
        ring = 0;
    } else if (actions > 0 && distance >= outerInner && distance <= outerOuter) {
        ring = 1;
    } else {
        return std::nullopt;
    }
    const int n = count(ring);
    const double sector = 360.0 / n;
    const double angle = std::atan2(y, x) * 180.0 / std::numbers::pi;
    // Half a sector is added because option 0 is centred on the top: with 4 options, straight up
    // gives 45 and index 0.
    double turned = std::fmod(angle + 90.0 + sector / 2, 360.0);
    // fmod keeps the sign: straight left at -180 gives -45, then 315 and index 3.
    if (turned < 0) {
        turned += 360.0;
    }
    // Rounding can land exactly on 360, which belongs to the last sector.
    const int index = std::min(static_cast<int>(turned / sector), n - 1);
    return WheelHit{ring, index};
}

}  // namespace kelvo
