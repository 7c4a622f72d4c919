/*
 * Collects the data of one picture and works out the size it is shown at. Hexadecimal digits pair
 * up into bytes, which join the raw bytes in one buffer that stops growing for good once it would
 * pass the size limit. The size comes from the first source that is usable: the stated goal, the
 * box of the surrounding shape, the stated dimensions, then the decoded image.
 */
#include "RtfPicture.h"

#include <algorithm>

#include "engine/document/model/ResourceLimitedDocument.h"

namespace kelvo {

namespace {

// A picture is shown no larger than 22 inches a side, Word's largest page.
constexpr double maxSidePoints = 1584;
// Bitmaps without a stated size are shown at 96 pixels an inch.
constexpr double pointsPerPixel = 0.75;
// Metafile sizes are in hundredths of a millimetre.
constexpr double pointsPerHundredthMillimetre = 72.0 / 2540.0;

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

}  // namespace

// The first digit of a pair waits in high_, so line breaks between the two do no harm: 4 then f
// gives 4 * 16 + 15 = 79.
void RtfPicture::addHexDigit(char digit) {
    const int value = hexValue(digit);
    if (value < 0 || tooLarge_) {
        return;
    }
    if (high_ < 0) {
        high_ = value;
        return;
    }
    const char byte = static_cast<char>(high_ * 16 + value);
    high_ = -1;
    addBytes(&byte, 1);
}

void RtfPicture::addBytes(const char* bytes, std::size_t length) {
    if (tooLarge_) {
        return;
    }
    if (static_cast<qint64>(bytes_.size()) + static_cast<qint64>(length) + 1 >
        ResourceLimitedDocument::maxResourceBytes) {
        tooLarge_ = true;
        bytes_.clear();
        return;
    }
    bytes_.append(bytes, static_cast<qsizetype>(length));
}

std::optional<QSizeF> RtfPicture::shownSize(QSizeF pixels) const {
    QSizeF size;
    if (goalWidthTwips > 0 && goalHeightTwips > 0) {
        size = QSizeF(goalWidthTwips / 20.0, goalHeightTwips / 20.0);
    } else if (shapeBox && !shapeBox->isEmpty()) {
        // The shape's box is final: percentages do not scale it.
        return shapeBox->boundedTo(QSizeF(maxSidePoints, maxSidePoints));
    } else if (widthPixels > 0 && heightPixels > 0) {
        const double unit = kind == Kind::vector ? pointsPerHundredthMillimetre : pointsPerPixel;
        size = QSizeF(widthPixels * unit, heightPixels * unit);
    } else if (!pixels.isEmpty()) {
        size = pixels * pointsPerPixel;
    } else {
        return std::nullopt;
    }
    // A goal of 2880 twips is 144 points, and 50 percent makes it 72.
    size = QSizeF(size.width() * std::clamp(scaleX, 1, 1000) / 100.0,
                  size.height() * std::clamp(scaleY, 1, 1000) / 100.0);
    return QSizeF(std::clamp(size.width(), 1.0, maxSidePoints),
                  std::clamp(size.height(), 1.0, maxSidePoints));
}

}  // namespace kelvo
