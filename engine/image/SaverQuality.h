#pragma once

#include <algorithm>
#include <cmath>

namespace kelvo {

/// Quality 0..1 on the 1..100 scale of the JPEG and HEIF savers.
inline int saverQuality(double quality) {
    return std::clamp(static_cast<int>(std::lround(quality * 100.0)), 1, 100);
}

}  // namespace kelvo
