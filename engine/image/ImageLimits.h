#pragma once

#include <cstdint>

namespace kelvo {

/// The most pixels one image may have here: total memory over a budget of 16 bytes a pixel
/// (the decoded RGBA image, one repaint, and the encoder's or recogniser's own copy).
std::uint64_t maxImagePixels();

}  // namespace kelvo
