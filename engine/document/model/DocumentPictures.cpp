/*
 * Puts pictures into a text document as named resources and hands back the image format that shows
 * each one. Real pictures are decoded through Pictures::add, and undrawable ones get a painted
 * grey box; both draw on one pixel budget and one count, so together they stay within the
 * document's limits. Both paths end in formatFor, which fits the size to the column and converts
 * points to pixels. The text document is held by reference and must outlive this object.
 */
#include "DocumentPictures.h"

#include <QImage>
#include <QPainter>
#include <QUrl>
#include <algorithm>

#include "Pictures.h"
#include "QtLengths.h"

namespace kelvo {

namespace {

constexpr double pointsPerInch = 72;
constexpr int placeholderPixelsPerInch = 96;
constexpr int largestPlaceholderSide = 4000;

}  // namespace

DocumentPictures::DocumentPictures(QTextDocument& text) : text_(text) {}

std::optional<QTextImageFormat> DocumentPictures::formatFor(const QString& name, QSizeF points,
                                                            double column) const {
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones.
    if (!(points.width() > 0) || !(points.height() > 0)) {
        return std::nullopt;
    }
    // Height shrinks in proportion: 600 by 300 points in a 450 point column become 450 by 225. A
    // column of 0 or less means no limit.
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
    // A stated size with a side of zero or less counts as not stated, which an empty QSizeF
    // expresses from here on.
    const QSizeF stated = shown && shown->width() > 0 && shown->height() > 0 ? *shown : QSizeF();
    if (!Pictures::add(text_, name, bytes, stated, budget_)) {
        return std::nullopt;
    }
    // Counted once the resource is stored, even if formatFor then finds no usable size.
    ++added_;
    // Without a stated size the picture is decoded whole and shown at its own size.
    const QSizeF points =
        stated.isEmpty() ? Pictures::pointsOf(text_, Pictures::formatOf(name, {})) : stated;
    return formatFor(name, points, column);
}

std::optional<QTextImageFormat> DocumentPictures::addPlaceholder(const QString& name, QSizeF shown,
                                                                 const QString& description,
                                                                 double column) {
    if (added_ >= maxPictures || !(shown.width() > 0) || !(shown.height() > 0)) {
        return std::nullopt;
    }
    const double perPoint = placeholderPixelsPerInch / pointsPerInch;
    // 72 by 36 points give 96 by 48 pixels. The lower bound of 1 keeps a tiny picture from making
    // a null image; the upper bound limits only the bitmap, as the format still shows it at its
    // stated size.
    const QSize size(
        std::clamp(static_cast<int>(shown.width() * perPoint), 1, largestPlaceholderSide),
        std::clamp(static_cast<int>(shown.height() * perPoint), 1, largestPlaceholderSide));
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height());
    // Taken before the image is allocated, so a refused box costs no memory.
    if (!budget_.take(pixels)) {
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
    ++added_;
    text_.addResource(QTextDocument::ImageResource, QUrl(name), box);
    return formatFor(name, shown, column);
}

}  // namespace kelvo
