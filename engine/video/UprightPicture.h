#pragma once

#include <cstdint>
#include <vector>

namespace kelvo {

/// One frame as shown: upright, scaled, 8-bit RGBA with full opacity, rows without padding.
struct UprightPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace kelvo
