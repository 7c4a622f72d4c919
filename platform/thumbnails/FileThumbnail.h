#pragma once

#include <QImage>
#include <filesystem>

namespace kelvo {

/// Largest side, in pixels, of the pictures made for the hub.
inline constexpr int thumbnailPixels = 192;

/// A fresh entry of the freedesktop thumbnail cache (~/.cache/thumbnails): one whose recorded
/// modification time is the file's own. Null when there is none.
QImage cachedThumbnail(const std::filesystem::path& file);

/// A thumbnail decoded from the file itself, at most 192 pixels on its longer side: images and
/// the first page of a PDF through libvips, the first frame of a video through ffmpeg. Null
/// for other kinds or on any failure. Blocks; call it away from the main thread.
QImage decodedThumbnail(const std::filesystem::path& file);

}  // namespace kelvo
