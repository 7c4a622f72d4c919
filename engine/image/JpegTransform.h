#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The eight ways to turn or mirror a picture a quarter turn at a time, as a JPEG can be
/// transformed without decoding its pixels.
enum class PictureTurn {
    none,
    mirror,
    halfTurn,
    flip,
    transpose,
    quarterTurn,
    transverse,
    threeQuarterTurn
};

/// The turn that stands a picture with Exif orientation `orientation` (1..8) upright;
/// none for values outside that range.
PictureTurn uprightTurnFor(int orientation);

/// `first`, then a quarter turn clockwise.
PictureTurn thenQuarterTurn(PictureTurn first);

/// The JPEG `bytes` turned by `turn` on their DCT blocks, so no pixel is decoded and encoded
/// again; no metadata segment is copied. None when the turn would have to trim edge blocks that do
/// not fill a whole MCU, or when the data is damaged: callers then decode and encode instead.
std::optional<std::string> turnedJpeg(std::string_view bytes, PictureTurn turn);

}  // namespace kelvo
