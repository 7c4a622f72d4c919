/*
 * Puts pictures into a QTextDocument as image resources and returns the format that shows them in
 * the text. add decodes the bytes of a real picture, addPlaceholder paints a grey box with a
 * description in it; both draw on the same count of pictures and the same pixel budget, and both
 * leave the size in the text to formatFor. An empty result from either means that the picture was
 * refused before anything was stored or charged.
 */
#include "DocumentPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "../image/ImageLimits.h"
#include "QtLengths.h"

namespace kelvo {

namespace {

// Pictures are kept sharp enough to print: at most this many pixels an inch of their shown
// size, which bounds the memory of a huge photo shown small.
constexpr double keptPixelsPerInch = 300;
constexpr double pointsPerInch = 72;
// A picture that states no size is shown at 96 pixels an inch, as browsers and Qt do.
constexpr double pointsPerPixel = 1 / QtLengths::pixelsPerPoint;
constexpr int placeholderPixelsPerInch = 96;
constexpr int largestPlaceholderSide = 4000;

}  // namespace

// The limit bounds the pictures of the document together, not each one alone.
DocumentPictures::DocumentPictures(QTextDocument& text)
    : DocumentPictures(text, maxImagePixels()) {}

DocumentPictures::DocumentPictures(QTextDocument& text, std::uint64_t pixelBudget)
    : text_(text), pixelsLeft_(pixelBudget) {}

std::optional<QTextImageFormat> DocumentPictures::formatFor(const QString& name, QSizeF points,
                                                            double column) const {
    // Written as a negation so that NaN is refused as well.
    if (!(points.width() > 0) || !(points.height() > 0)) {
        return std::nullopt;
    }
    // A picture of 600 x 300 points in a column of 450 becomes 450 x 225; a column of 0 sets no
    // limit.
    if (column > 0 && points.width() > column) {
        points = QSizeF(column, points.height() * column / points.width());
    }
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(points.width() * QtLengths::pixelsPerPoint);
    format.setHeight(points.height() * QtLengths::pixelsPerPoint);
    return format;
}

std::optional<QTextImageFormat> DocumentPictures::add(const QString& name, const QByteArray& bytes,
                                                      std::optional<QSizeF> shown, double column) {
    if (added_ >= maxPictures) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Asked for before the picture is decoded; one whose size the reader can't tell is refused.
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) {
        return std::nullopt;
    }
    const QSizeF points = shown && shown->width() > 0 && shown->height() > 0
                              ? *shown
                              : QSizeF(stored) * pointsPerPixel;
    // Decoded no larger than it is printed needs, nor than it is stored.
    const double scale =
        std::min(1.0, std::max(points.width() / stored.width(), points.height() / stored.height()) *
                          keptPixelsPerInch / pointsPerInch);
    // A 6400 x 3200 photo shown at 600 x 300 points has the scale 0.09375 * 300 / 72 = 0.390625
    // and is decoded at 2500 x 1250.
    const QSize decoded(std::max(1, static_cast<int>(std::ceil(stored.width() * scale))),
                        std::max(1, static_cast<int>(std::ceil(stored.height() * scale))));
    // Most decoders read the whole picture before scaling it, so it must fit as stored.
    const std::uint64_t storedPixels =
        static_cast<std::uint64_t>(stored.width()) * static_cast<std::uint64_t>(stored.height());
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(decoded.width()) * static_cast<std::uint64_t>(decoded.height());
    if (storedPixels > pixelsLeft_ || pixels > pixelsLeft_) {
        return std::nullopt;
    }
    if (decoded != stored) {
        reader.setScaledSize(decoded);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    // Charges the decoded size, which is what stays in memory, and only after a successful decode.
    pixelsLeft_ -= pixels;
    ++added_;
    // The text finds the image by this name, so a second picture under the same name would replace
    // it.
    text_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return formatFor(name, points, column);
}

std::optional<QTextImageFormat> DocumentPictures::addPlaceholder(const QString& name, QSizeF shown,
                                                                 const QString& description,
                                                                 double column) {
    if (added_ >= maxPictures || !(shown.width() > 0) || !(shown.height() > 0)) {
        return std::nullopt;
    }
    const double perPoint = placeholderPixelsPerInch / pointsPerInch;
    // At 96 / 72 pixels a point, 3600 points would need 4800 pixels; the box is drawn with 4000
    // and stretched to its shown size.
    const QSize size(
        std::clamp(static_cast<int>(shown.width() * perPoint), 1, largestPlaceholderSide),
        std::clamp(static_cast<int>(shown.height() * perPoint), 1, largestPlaceholderSide));
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height());
    if (pixels > pixelsLeft_) {
        return std::nullopt;
    }
    QImage box(size, QImage::Format_RGB32);
    box.fill(QColor(0xE8, 0xE8, 0xE8));
    if (!description.isEmpty()) {
        QPainter painter(&box);
        painter.setPen(QColor(0x50, 0x50, 0x50));
        painter.drawText(box.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         description);
    }
    pixelsLeft_ -= pixels;
    ++added_;
    text_.addResource(QTextDocument::ImageResource, QUrl(name), box);
    return formatFor(name, shown, column);
}

}  // namespace kelvo
