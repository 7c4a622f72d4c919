#include "PictureFit.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <vector>

namespace kelvo::PictureFit {

namespace {

// Qt sizes pictures in CSS pixels, 96 to the inch, against 72 points.
constexpr qreal pixelsPerPoint = 96.0 / 72.0;
// A picture shares its line with the text's descent and its paragraph's spacing, which must
// fit on the page too: this much of the column's height is left to them, in points.
constexpr qreal lineRoom = 72;

// The size Qt gives a picture: its stated width and height, one of them and the
// picture's proportions, or the picture's own size.
QSizeF shownSize(const QTextImageFormat& format, const QTextDocument& text) {
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight) {
        return {format.width(), format.height()};
    }
    const QVariant resource = text.resource(QTextDocument::ImageResource, QUrl(format.name()));
    const QImage image = resource.value<QImage>();
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        return {};
    }
    const qreal aspect = qreal(image.width()) / image.height();
    if (hasWidth) {
        return {format.width(), format.width() / aspect};
    }
    if (hasHeight) {
        return {format.height() * aspect, format.height()};
    }
    return QSizeF(image.size()) / image.devicePixelRatio();
}

struct Picture {
    int position;
    QSizeF size;
};

}  // namespace

void fitTo(QTextDocument& text, const QSizeF& column) {
    const QSizeF room =
        QSizeF(column.width(), std::max(column.height() / 2, column.height() - lineRoom)) *
        pixelsPerPoint;
    std::vector<Picture> pictures;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            const QSizeF size = shownSize(fragment.charFormat().toImageFormat(), text);
            if (size.width() > room.width() || size.height() > room.height()) {
                const qreal scale =
                    std::min(room.width() / size.width(), room.height() / size.height());
                // One character a picture; a fragment of several is one picture repeated.
                for (int at = 0; at < fragment.length(); ++at) {
                    pictures.push_back({fragment.position() + at, size * scale});
                }
            }
        }
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (const Picture& picture : pictures) {
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat fitted = cursor.charFormat().toImageFormat();
        fitted.setWidth(picture.size.width());
        fitted.setHeight(picture.size.height());
        cursor.mergeCharFormat(fitted);
    }
    cursor.endEditBlock();
}

}  // namespace kelvo::PictureFit
