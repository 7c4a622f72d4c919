#pragma once

// Quality 0..1 on the scales of the WebP and AVIF savers, mapped as the HEIC one is: through
// points where the format matches our JPEG of that quality (see bench/web_image_quality.py),
// straight lines in between.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kelvo {

/// The saver quality at `quality` on a line through `points` (quality, saver quality).
template <std::size_t N>
int mappedQuality(double quality, const std::array<std::pair<double, double>, N>& points) {
    const double q = std::clamp(quality, 0.0, 1.0);
    std::size_t upper = 1;
    while (upper + 1 < points.size() && q > points[upper].first) {
        ++upper;
    }
    const auto [q0, s0] = points[upper - 1];
    const auto [q1, s1] = points[upper];
    return std::clamp(static_cast<int>(std::lround(s0 + (s1 - s0) * (q - q0) / (q1 - q0))), 1, 100);
}

/// libwebp's 1..100 for `quality`. WebP's lossy coding does not reach the luma SSIM of our
/// JPEG at 0.92 (4:4:4) on camera photos at any setting: at 100 it is still 0.002 short and
/// a third larger, and its presets, sharp chroma, effort 6 and near-lossless coding move the
/// balance of size and SSIM by less than that. 93 is the highest that stays smaller than that
/// JPEG on every photo measured.
inline int webpSaverQuality(double quality) {
    constexpr std::array<std::pair<double, double>, 4> matches = {
        {{0.0, 1.0}, {0.55, 60.0}, {0.92, 93.0}, {1.0, 100.0}}};
    return mappedQuality(quality, matches);
}

/// libheif's AV1 1..100 for `quality`. libheif steps AV1's quantizer a level per 1.6 of its
/// scale: at 97 an AVIF of a camera photo has at least the luma SSIM of our JPEG at 0.92 and
/// at most 0.88 of its size; 95 and 96 (one level coarser) are up to 0.0002 short. At 0.55 it
/// is 60.
inline int avifSaverQuality(double quality) {
    constexpr std::array<std::pair<double, double>, 4> matches = {
        {{0.0, 1.0}, {0.55, 60.0}, {0.92, 97.0}, {1.0, 100.0}}};
    return mappedQuality(quality, matches);
}

}  // namespace kelvo
