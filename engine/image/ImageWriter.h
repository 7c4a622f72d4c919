#pragma once

#include <vips/vips8>

#include <filesystem>
#include <string>

#include "ImageType.h"

namespace kelvo::ConvertEngine {

/// Which of the source's metadata an output carries.
enum class KeptMetadata {
    none,   ///< nothing at all: no Exif, XMP, IPTC, ICC profile or comment
    photo,  ///< the Exif (with GPS and the TIFF fields) and IPTC data, orientation set to 1
};

/// An image field, set to 1 on an image whose pixels are a photo's whatever made them (a
/// rendered page that is mostly a photo): it is written as photos are, as JPEG and HEIC
/// sources' pixels always are (PNG with the "up" filter).
inline constexpr const char* photoPixelsField = "kelvo-photo-pixels";

/// An image field, set to 1 on a rendered page: one that is not a photo's is written as PNG at
/// zlib's fast level 3, since a page of text is mostly runs of paper that every level packs
/// alike (a text page 1.13 times the size of the default level's in under half its time).
inline constexpr const char* renderedPageField = "kelvo-rendered-page";

/// Encodes `image` into `file` as `type`; quality 0..1 maps onto the saver's own scale.
/// Writes no metadata. Throws ConvertError.
void write(const vips::VImage& image, const std::filesystem::path& file, ImageType type,
           double quality);

/// The same, keeping `metadata` of the image, with failures naming `shownName` (the output's
/// final name rather than the temporary file's).
void write(const vips::VImage& image, const std::filesystem::path& file, ImageType type,
           double quality, KeptMetadata metadata, const std::string& shownName);

/// The bytes of `image` encoded as `type`, without metadata, checked to read back as the
/// image, for a caller that writes them itself; failures name `shownName`. Throws ConvertError.
std::string encode(const vips::VImage& image, ImageType type, double quality,
                   const std::string& shownName);

}  // namespace kelvo::ConvertEngine
