/*
 * Turns a picture held by a text document into file bytes with a MIME type, and on request into a
 * data URL. The original file's bytes are preferred; only when there are none is the decoded image
 * encoded anew, as JPEG or PNG depending on its transparency and a colour count.
 */
#include "EncodedPicture.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QUrl>

#include "Pictures.h"

namespace kelvo {

namespace {

// A photograph shows more distinct colours in a sample of its pixels than a drawing does.
constexpr int sampleSide = 64;
constexpr int photoColours = 1024;
constexpr int jpegQuality = 90;

// Samples a grid rather than each pixel: 640 by 480 gives steps of 10 and 7, so 64 columns by 69
// rows. It stops at the 1025th distinct colour, so an image of 1024 pixels or fewer never counts
// as a photo.
bool looksLikePhoto(const QImage& image) {
    QSet<QRgb> colours;
    const int stepX = std::max(1, image.width() / sampleSide);
    const int stepY = std::max(1, image.height() / sampleSide);
    for (int y = 0; y < image.height(); y += stepY) {
        for (int x = 0; x < image.width(); x += stepX) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > photoColours) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<EncodedPicture> encodedPicture(const QTextDocument& text, const QString& name) {
    // The document's own PNG or JPEG file travels as it came, without a second encoding.
    if (const QByteArray original = Pictures::originalBytes(text, name); !original.isEmpty()) {
        // Whatever lacks the PNG signature is labelled JPEG, so this relies on originalBytes
        // returning no third format.
        const bool png = original.startsWith("\x89PNG");
        return EncodedPicture{original, png ? u"image/png"_qs : u"image/jpeg"_qs};
    }
    const QImage image = Pictures::imageOf(text, name);
    if (image.isNull()) {
        return std::nullopt;
    }
    // JPEG cannot hold transparency, so an alpha channel forces PNG whatever the colour count.
    const bool jpeg = !image.hasAlphaChannel() && looksLikePhoto(image);
    EncodedPicture picture;
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? jpegQuality : -1)) {
        return std::nullopt;
    }
    picture.mimeType = jpeg ? u"image/jpeg"_qs : u"image/png"_qs;
    return picture;
}

QString pictureDataUrl(const QTextDocument& text, const QString& name) {
    const auto picture = encodedPicture(text, name);
    if (!picture) {
        return {};
    }
    return u"data:"_qs + picture->mimeType + u";base64,"_qs +
           QString::fromLatin1(picture->bytes.toBase64());
}

}  // namespace kelvo
