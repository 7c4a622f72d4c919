/*
 * Puts pictures into a text document as named resources, at no more pixels than their printed size
 * needs, and reads them back as images, file bytes or sizes. add checks a file's size, converts
 * metafiles, charges the caller's Budget and only then decodes; it stores the image under its name
 * and, for PNG and JPEG, the untouched bytes under a second name. originalBytes looks for those
 * bytes first, while imageOf and pointsOf work from the image resource. fitToColumn runs on a text
 * whose pictures are already in place, as it may need their own sizes.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>
#include <vector>

#include "Metafiles.h"
#include "PictureBytes.h"
#include "ResourceLimitedDocument.h"
#include "engine/image/ImageLimits.h"

namespace kelvo::Pictures {

using QtLengths::pixelsPerPoint;

namespace {

// Finer detail than a printer's 300 dots per inch is never seen on paper.
constexpr double printedPixelsPerPoint = 300.0 / 72.0;
// A stand-in is drawn at twice a point's size, enough for its text to read well.
constexpr double standInPixelsPerPoint = 2;
constexpr int maxStandInSide = 2000;

// Qt keeps resources by name alone, whatever their type: the file's bytes need a name of
// their own.
QUrl originalName(const QString& name) {
    return QUrl(name + QStringLiteral("#original"));
}

bool isPngOrJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xFF\xD8\xFF");
}

/// The size of the picture of resource `name`, read from a file's header without decoding it.
QSize ownPixels(const QTextDocument& text, const QString& name) {
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(name));
    // Only a resource held as file bytes has a header to read; for the others imageOf gives the
    // image itself.
    if (resource.userType() != QMetaType::QByteArray) {
        return imageOf(text, name).size();
    }
    QByteArray bytes = resource.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.size();
}

// Picks the pixel size to keep. A picture of 3000 by 2000 shown at 144 by 96 points needs 600 by
// 400, as 144 * 300 / 72 is 600. With no shown size the stored one is kept.
QSize neededPixels(QSize stored, QSizeF shownPoints) {
    if (shownPoints.isEmpty()) {
        return stored;
    }
    const QSize printed = (shownPoints * printedPixelsPerPoint).toSize();
    // One side without pixels to spare is enough to keep the stored size, so a picture is never
    // enlarged.
    if (printed.width() >= stored.width() || printed.height() >= stored.height()) {
        return stored;
    }
    // Expanding covers both sides when the proportions differ: 4000 by 2000 pixels for a printed
    // 600 by 600 become 1200 by 600, not 600 by 300.
    return stored.scaled(printed, Qt::KeepAspectRatioByExpanding);
}

}  // namespace

// One Budget passed to several calls of add limits their pixels together to what a single picture
// may have.
Budget::Budget() : left_(maxImagePixels()) {}

bool Budget::take(std::uint64_t pixels) {
    // Compared before subtracting, as the unsigned rest would wrap around. A refusal takes
    // nothing, so a smaller picture may still fit later.
    if (pixels > left_) {
        return false;
    }
    left_ -= pixels;
    return true;
}

bool add(QTextDocument& text, const QString& name, const QByteArray& bytes, QSizeF shownPoints,
         Budget& budget) {
    if (bytes.isEmpty() || bytes.size() > ResourceLimitedDocument::maxResourceBytes) {
        return false;
    }
    // A Windows metafile is drawn through the SVG it converts to.
    if (Metafiles::isMetafile(bytes)) {
        // The SVG goes through add again, so the byte limit, the pixel limit and the budget apply
        // to it as well. Refusing a result that is itself a metafile keeps this to one extra
        // round.
        const QByteArray svg = Metafiles::toSvg(bytes);
        return !svg.isEmpty() && !Metafiles::isMetafile(svg) &&
               add(text, name, svg, shownPoints, budget);
    }
    // QBuffer needs a pointer to a non-const array; the copy shares its data with `bytes`.
    QByteArray kept = bytes;
    QBuffer buffer(&kept);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // Also true of the invalid size that the reader returns for bytes it cannot recognise.
    if (stored.isEmpty()) {
        return false;
    }
    const auto pixelsOf = [](QSize size) {
        return static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height());
    };
    // The header's size is checked before any pixel is decoded: a picture the image engine
    // would refuse costs too long to decode even when it is scaled down on the way.
    if (pixelsOf(stored) > maxImagePixels()) {
        return false;
    }
    const QSize needed = neededPixels(stored, shownPoints);
    // A decoder that cannot scale while decoding holds every stored pixel first.
    const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    // Charged before decoding, and not given back if the read below fails.
    if (!budget.take(pixelsOf(scalesWhileDecoding ? needed : stored))) {
        return false;
    }
    const QByteArray format = reader.format();
    if (scalesWhileDecoding && needed != stored) {
        reader.setScaledSize(needed);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    if (image.size() != needed) {
        image = image.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    text.addResource(QTextDocument::ImageResource, QUrl(name), image);
    keepOriginal(text, name, bytes);
    return true;
}

void keepOriginal(QTextDocument& text, const QString& name, const QByteArray& bytes) {
    // Other formats leave no original, so after add, which stores a decoded image, originalBytes
    // returns nothing for them.
    if (isPngOrJpeg(bytes)) {
        text.addResource(QTextDocument::UserResource, originalName(name), bytes);
    }
}

void addStandIn(QTextDocument& text, const QString& name, QSizeF points,
                const QString& description) {
    // For 100 by 50 points this is 200 by 100 pixels. Each side is limited separately, and the
    // minimum comes last so that an empty size still gives an image that can be painted.
    const QSize size = (points * standInPixelsPerPoint)
                           .toSize()
                           .boundedTo(QSize(maxStandInSide, maxStandInSide))
                           .expandedTo(QSize(8, 8));
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xE6, 0xE6, 0xE6));
    {
        QPainter painter(&image);
        painter.setPen(QColor(0xB0, 0xB0, 0xB0));
        // An outline reaches one pixel beyond its rectangle's width and height, so without the -1
        // the right and bottom lines would fall outside the image.
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        QFont font = painter.font();
        // An eighth of the height, within 8 to 28 pixels: a box 100 high gets 12.
        font.setPixelSize(std::clamp(size.height() / 8, 8, 28));
        painter.setFont(font);
        painter.setPen(QColor(0x50, 0x50, 0x50));
        painter.drawText(image.rect().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap,
                         description);
    }
    text.addResource(QTextDocument::ImageResource, QUrl(name), image);
}

QTextImageFormat formatOf(const QString& name, QSizeF points) {
    QTextImageFormat format;
    format.setName(name);
    // Without a size the format's width and height stay unset, which pointsOf takes as the
    // picture's own size.
    if (!points.isEmpty()) {
        format.setWidth(points.width() * pixelsPerPoint);
        format.setHeight(points.height() * pixelsPerPoint);
    }
    return format;
}

QByteArray originalBytes(const QTextDocument& text, const QString& name) {
    QByteArray kept = text.resource(QTextDocument::UserResource, originalName(name)).toByteArray();
    if (!kept.isEmpty()) {
        return kept;
    }
    // Nothing was kept under the second name, but the image resource may itself be the bytes of a
    // PNG or JPEG file.
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.userType() != QMetaType::QByteArray || !isPngOrJpeg(resource.toByteArray())) {
        return {};
    }
    // These bytes may not have come through add, so the pixel limit is applied here, from the
    // header alone.
    const QSize pixels = ownPixels(text, name);
    const bool fits = !pixels.isEmpty() && static_cast<std::uint64_t>(pixels.width()) *
                                                   static_cast<std::uint64_t>(pixels.height()) <=
                                               maxImagePixels();
    return fits ? resource.toByteArray() : QByteArray();
}

QImage imageOf(const QTextDocument& text, const QString& name) {
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.userType()) {
        case QMetaType::QImage:
            return resource.value<QImage>();
        case QMetaType::QPixmap:
            return resource.value<QPixmap>().toImage();
        case QMetaType::QByteArray:
            // Bytes that do not decode or exceed the limit give a null image, as a missing
            // resource does below.
            return PictureBytes::decoded(resource.toByteArray(), maxImagePixels())
                .value_or(QImage());
        default:
            return {};
    }
}

QSizeF pointsOf(const QTextDocument& text, const QTextImageFormat& format) {
    QSizeF pixels(format.width(), format.height());
    if (pixels.width() <= 0 || pixels.height() <= 0) {
        const QSizeF own = ownPixels(text, format.name());
        if (own.isEmpty()) {
            return {};
        }
        // One side given keeps the picture's proportions; none gives its own size.
        if (pixels.width() > 0) {
            // A width of 200 for a picture of 400 by 300 gives a height of 150.
            pixels.setHeight(pixels.width() * own.height() / own.width());
        } else if (pixels.height() > 0) {
            pixels.setWidth(pixels.height() * own.width() / own.height());
        } else {
            pixels = own;
        }
    }
    return pixels / pixelsPerPoint;
}

void fitToColumn(QTextDocument& text, double columnPoints) {
    // Ranges first: changing formats while walking the fragments would move them underfoot.
    std::vector<std::pair<int, QTextImageFormat>> wide;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QSizeF points = pointsOf(text, format);
            // A picture of unknown size has no positive width and is left alone, as is everything
            // when the column has no width.
            if (points.width() > columnPoints && columnPoints > 0) {
                // One factor for both sides keeps the proportions: 600 by 300 points in a column
                // of 450 become 450 by 225.
                const QSizeF fitted = points * (columnPoints / points.width());
                format.setWidth(fitted.width() * pixelsPerPoint);
                format.setHeight(fitted.height() * pixelsPerPoint);
                // One fragment holds every picture in a row that has the same format.
                for (int offset = 0; offset < fragment.length(); ++offset) {
                    wide.emplace_back(fragment.position() + offset, format);
                }
            }
        }
    }
    QTextCursor cursor(&text);
    for (const auto& [position, format] : wide) {
        cursor.setPosition(position);
        // A picture takes up one character, so this selects just that one. Setting a format moves
        // no text, so the positions collected above stay valid throughout the loop.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

}  // namespace kelvo::Pictures
