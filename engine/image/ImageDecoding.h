#pragma once

#include <vips/vips8>

#include <optional>

#include "ImageSource.h"

namespace kelvo {

/// The source's first image, header only (pixels are decoded on demand). Throws VError.
vips::VImage openHeader(const ImageSource& source);

namespace ConvertEngine {

/// The source's first image decoded with its stored orientation applied, scaled down (while
/// decoding where the format allows) so that its longer side is at most `maxSide`; without a
/// cap at full size. Decoding is lazy: a damaged file fails when the pixels are first read.
/// Throws ConvertError "I couldn't read this image".
vips::VImage upright(const ImageSource& source, std::optional<int> maxSide = std::nullopt);

/// True when every pixel of the source's first image decodes without error. Tells a damaged
/// source from a failing encoder once writing has failed.
bool decodesCompletely(const ImageSource& source);

}  // namespace ConvertEngine

}  // namespace kelvo
