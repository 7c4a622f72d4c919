#pragma once

#include <vips/vips8>

namespace kelvo {

/// `image` as 8-bit sRGB (or 8-bit grey), keeping its alpha band. Throws VError.
vips::VImage srgb8(const vips::VImage& image);

/// `image` flattened onto opaque white when it has an alpha band. Throws VError.
vips::VImage ontoWhite(const vips::VImage& image);

}  // namespace kelvo
