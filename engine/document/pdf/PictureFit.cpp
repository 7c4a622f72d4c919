#include "PictureFit.h"

#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <vector>

#include "engine/document/model/QtLengths.h"

namespace kelvo::PictureFit {

namespace {

using QtLengths::pixelsPerInch;
using QtLengths::pixelsPerPoint;
// A picture shares its line with the text's descent and its paragraph's spacing, which must
// fit on the page too: this much of the column's height is left to them, in points.
constexpr qreal lineRoom = 72;

QImage imageOf(const QTextDocument& text, const QString& name) {
    return text.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
}

// The size Qt gives a picture: its stated width and height, one of them and the
// picture's proportions, or the picture's own size.
QSizeF shownSize(const QTextImageFormat& format, const QImage& image) {
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    if (hasWidth && hasHeight) {
        return {format.width(), format.height()};
    }
    if (image.isNull()) {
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
    QSizeF size;  // CSS pixels
};

}  // namespace

void fitTo(QTextDocument& text, const QSizeF& column) {
    const QSizeF room =
        QSizeF(column.width(), std::max(column.height() / 2, column.height() - lineRoom)) *
        pixelsPerPoint;
    std::vector<Picture> pictures;
    QHash<QString, QSizeF> largest;  // of each picture's uses
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = imageOf(text, format.name());
            QSizeF size = shownSize(format, image);
            if (size.isEmpty() || image.isNull()) {
                continue;
            }
            if (size.width() > room.width() || size.height() > room.height()) {
                size *= std::min(room.width() / size.width(), room.height() / size.height());
            }
            // One character a picture; a fragment of several is one picture repeated.
            for (int at = 0; at < fragment.length(); ++at) {
                pictures.push_back({fragment.position() + at, size});
            }
            QSizeF& most = largest[format.name()];
            most = most.expandedTo(size);
        }
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (const Picture& picture : pictures) {
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat sized;
        sized.setWidth(picture.size.width());
        sized.setHeight(picture.size.height());
        cursor.mergeCharFormat(sized);
    }
    cursor.endEditBlock();
    for (auto it = largest.cbegin(); it != largest.cend(); ++it) {
        const QImage image = imageOf(text, it.key());
        const QSize needed =
            (it.value() * (printResolution / pixelsPerInch)).toSize().expandedTo({1, 1});
        if (image.width() > needed.width() && image.height() > needed.height()) {
            text.addResource(QTextDocument::ImageResource, QUrl(it.key()),
                             image.scaled(needed, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
}

}  // namespace kelvo::PictureFit
