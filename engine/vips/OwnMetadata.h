#pragma once

#include <vips/vips8>

namespace kelvo {

/// `image` with every metadata blob (colour profile, Exif, XMP, IPTC) copied into memory the
/// image owns. libvips 8.14's HEIF loader hands out blobs that live only as long as the loader:
/// once the pixels are copied (a quarter turn copies them) the loader goes, and a saver that
/// reads the profile then reads freed memory. Throws VError.
vips::VImage withOwnMetadata(const vips::VImage& image);

}  // namespace kelvo
