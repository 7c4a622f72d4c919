#pragma once

// Pictures embedded in documents, decoded within the image engine's limits.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>

namespace kelvo::PictureBytes {

/// `bytes` decoded, when they hold a picture Qt reads (PNG, JPEG, GIF, BMP, TIFF, WebP) of at
/// most `maxPixels` pixels; nothing otherwise. The size is read from the header first, so an
/// oversized picture is never decoded.
std::optional<QImage> decoded(const QByteArray& bytes, std::uint64_t maxPixels);

/// A light grey box that stands for a picture in a format that cannot be drawn (EMF, WMF),
/// shown at that picture's size.
QImage placeholder();

}  // namespace kelvo::PictureBytes
