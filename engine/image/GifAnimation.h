#pragma once

#include <filesystem>
#include <istream>

namespace kelvo {

/// Whether the GIF data in `in` holds more than one picture: an animation. Walks the blocks
/// up to the second picture, skipping each by its stated length without decoding anything,
/// so that only the first picture's bytes are read. False for data that is not a GIF, or that
/// ends or breaks before a second picture.
bool gifIsAnimated(std::istream& in);

/// gifIsAnimated on the first 2 MiB of a regular file; false when it cannot be read.
bool gifFileIsAnimated(const std::filesystem::path& file);

}  // namespace kelvo
