#pragma once

#include <vector>

namespace kelvo {

/// A small picture of a file for the wheel's hub: 8-bit RGBA rows, upright.
struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4 bytes
};

}  // namespace kelvo
