#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kelvo {

/// Quality 0..1 on the 1..100 scale of the JPEG saver.
inline int saverQuality(double quality) {
    return std::clamp(static_cast<int>(std::lround(quality * 100.0)), 1, 100);
}

/// Quality 0..1 as x265's 1..100 for HEIC, chosen so that a HEIC looks as close to its photo as
/// the JPEG of the same quality and is no larger: x265 reaches the luma SSIM of JPEG's Q92 at
/// about 75 and of JPEG's Q55 at 45 (measured on real photos); in between, a straight line.
inline int heicSaverQuality(double quality) {
    constexpr std::array<std::pair<double, double>, 4> matches = {
        {{0.0, 1.0}, {0.55, 45.0}, {0.92, 75.0}, {1.0, 100.0}}};
    const double q = std::clamp(quality, 0.0, 1.0);
    size_t upper = 1;
    while (upper + 1 < matches.size() && q > matches[upper].first) {
        ++upper;
    }
    const auto [q0, x0] = matches[upper - 1];
    const auto [q1, x1] = matches[upper];
    const double x265 = x0 + (x1 - x0) * (q - q0) / (q1 - q0);
    return std::clamp(static_cast<int>(std::lround(x265)), 1, 100);
}

}  // namespace kelvo
