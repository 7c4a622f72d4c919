// libvips (through GLib) before Qt, whose "signals" keyword GLib's headers use as a name.
#include <vips/vips8>

#include "FileThumbnail.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "engine/ConvertEngine.h"
#include "engine/core/FreeWith.h"

namespace kelvo {

namespace {

constexpr const char* ffmpegProgram = "/usr/bin/ffmpeg";

QString uriOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded);
}

QString cacheFolder() {
    const QByteArray own = qgetenv("XDG_CACHE_HOME");
    const QString base = own.isEmpty() ? QDir::homePath() + "/.cache" : QString::fromLocal8Bit(own);
    return base + "/thumbnails";
}

QImage viaVips(const std::filesystem::path& file) {
    try {
        // Shrink-on-load, the orientation applied, the first page of a PDF.
        vips::VImage picture = vips::VImage::thumbnail(
            file.c_str(), thumbnailPixels,
            vips::VImage::option()->set("height", thumbnailPixels)->set("size", VIPS_SIZE_DOWN));
        if (picture.interpretation() != VIPS_INTERPRETATION_sRGB) {
            picture = picture.colourspace(VIPS_INTERPRETATION_sRGB);
        }
        if (!picture.has_alpha()) {
            picture = picture.bandjoin_const({255});
        }
        picture = picture.cast(VIPS_FORMAT_UCHAR);
        size_t length = 0;
        void* bytes = picture.write_to_memory(&length);
        const Owned<void, g_free> owned(bytes);
        QImage image(static_cast<const uchar*>(bytes), picture.width(), picture.height(),
                     qsizetype{picture.width()} * 4, QImage::Format_RGBA8888);
        return image.copy();
    } catch (const vips::VError&) {
        return {};
    }
}

QImage viaFfmpeg(const std::filesystem::path& file) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return {};
    }
    const std::string frame = folder.filePath("frame.png").toStdString();
    const std::string scale = "scale=" + std::to_string(thumbnailPixels) + ":" +
                              std::to_string(thumbnailPixels) +
                              ":force_original_aspect_ratio=decrease";
    try {
        // "file:" keeps a name that starts with a hyphen or holds a colon from being read as
        // anything else.
        const int status = runChildProcess(
            ffmpegProgram, {"-nostdin", "-v", "error", "-i", "file:" + file.string(), "-frames:v",
                            "1", "-vf", scale, "-y", "file:" + frame});
        if (status != 0) {
            return {};
        }
    } catch (const ConvertError&) {
        return {};
    }
    return QImage(QString::fromStdString(frame));
}

}  // namespace

QImage cachedThumbnail(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return {};
    }
    const QString uri = uriOf(file);
    const QString name =
        QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";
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

QImage decodedThumbnail(const std::filesystem::path& file) {
    switch (ConvertEngine::thumbnailStyle(file)) {
        case ThumbnailStyle::picture:
            return viaVips(file);
        case ThumbnailStyle::videoFrame:
            return viaFfmpeg(file);
        case ThumbnailStyle::none:
            break;
    }
    return {};
}

}  // namespace kelvo
