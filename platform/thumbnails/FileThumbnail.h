#pragma once

#include <QImage>
#include <chrono>
#include <filesystem>

namespace kelvo {

/// Largest side, in pixels, of the pictures made for the hub.
inline constexpr int thumbnailPixels = 192;

/// A fresh entry of the freedesktop thumbnail cache (~/.cache/thumbnails): one whose recorded
/// modification time is the file's own. Null when there is none.
QImage cachedThumbnail(const std::filesystem::path& file);

/// A thumbnail decoded from the file itself by the engine, at most 192 pixels on its longer
/// side: an image, a PDF's first page, a video's first frame, a sound file's cover. Null for
/// other kinds, on any failure, and when it is not ready by `deadline`. Blocks up to the
/// deadline; call it away from the main thread.
QImage decodedThumbnail(const std::filesystem::path& file,
                        std::chrono::steady_clock::time_point deadline);

}  // namespace kelvo
