#pragma once

#include <vips/vips8>

namespace kelvo::ConvertEngine {

/// A fresh 8-bit sRGB copy of `image`: flattened onto white when `white`, turned a quarter
/// turn clockwise when `quarterTurn` (transparent areas stay transparent unless `white`).
/// Throws ConvertError "I couldn't redraw this image".
vips::VImage redraw(const vips::VImage& image, bool white, bool quarterTurn);

}  // namespace kelvo::ConvertEngine
