/*
 * Gets a file's small picture from either of two independent sources, the desktop's thumbnail
 * cache or a decode by the engine; both answer with a null image when they have none.
 */
#include "FileThumbnail.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

#include "engine/ConvertEngine.h"

namespace kelvo {

namespace {

QString uriOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded);
}

QString cacheFolder() {
    const QByteArray own = qgetenv("XDG_CACHE_HOME");
    const QString base = own.isEmpty() ? QDir::homePath() + "/.cache" : QString::fromLocal8Bit(own);
    return base + "/thumbnails";
}

}  // namespace

QImage cachedThumbnail(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return {};
    }
    const QString uri = uriOf(file);
    // Entries are named by the MD5 of the file's URI, so a URI encoded differently from the
    // writer's finds nothing.
    const QString name =
        QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";
    // "large" (256 pixels) comes first as the smallest size that covers 192; a 256 x 128 entry is
    // returned as 192 x 96. A stale entry only moves the search to the next size.
    for (const char* size : {"large", "x-large", "normal"}) {
        QImage entry(cacheFolder() + "/" + size + "/" + name);
        if (entry.isNull()) {
            continue;
        }
        const bool fresh = entry.text("Thumb::MTime") == QString::number(status.st_mtime) &&
                           entry.text("Thumb::URI") == uri;
        if (fresh) {
            return entry.width() > thumbnailPixels || entry.height() > thumbnailPixels
                       ? entry.scaled(thumbnailPixels, thumbnailPixels, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                       : entry;
        }
    }
    return {};
}

QImage decodedThumbnail(const std::filesystem::path& file,
                        std::chrono::steady_clock::time_point deadline) {
    const std::optional<Thumbnail> picture =
        ConvertEngine::thumbnail(file, thumbnailPixels, deadline);
    if (!picture) {
        return {};
    }
    // This QImage only borrows the pixels of `picture`, which end with this function; copy() gives
    // the result its own.
    return QImage(picture->rgba.data(), picture->width, picture->height,
                  qsizetype{picture->width} * 4, QImage::Format_RGBA8888)
        .copy();
}

}  // namespace kelvo
