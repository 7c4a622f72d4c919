#pragma once

// A picture of styled text as the bytes of a file another program can open.

#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <optional>

namespace kelvo {

struct EncodedPicture {
    QByteArray bytes;
    QString mimeType;  ///< "image/png" or "image/jpeg"
};

/// The picture `text` holds under `name`, encoded: as PNG when it has transparency or few
/// colours (drawings, screenshots), as JPEG when it is a photograph. Nothing when `text`
/// holds no such picture.
std::optional<EncodedPicture> encodedPicture(const QTextDocument& text, const QString& name);

/// The picture as a data URL, so that a page carries it in itself; empty when there is none.
QString pictureDataUrl(const QTextDocument& text, const QString& name);

}  // namespace kelvo
