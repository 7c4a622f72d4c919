/*
 * Decodes picture bytes to an image under a pixel limit and makes the plain box used in place of a
 * picture.
 */
#include "PictureBytes.h"

#include <QBuffer>
#include <QImageReader>

namespace kelvo {

std::optional<QImage> PictureBytes::decoded(const QByteArray& bytes, std::uint64_t maxPixels) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Widened before multiplying, as 50000 by 50000 pixels would overflow an int; a header without
    // a readable size is refused too.
    if (!size.isValid() || size.isEmpty() ||
        static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) >
            maxPixels) {
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return std::nullopt;
    }
    return image;
}

QImage PictureBytes::placeholder() {
    QImage box(8, 8, QImage::Format_RGB32);
    box.fill(QColor(0xDD, 0xDD, 0xDD));
    return box;
}

}  // namespace kelvo
