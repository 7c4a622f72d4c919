#pragma once

// A \pict group of an RTF document: what kind of picture it holds, its data, and the size
// it is shown at.

#include <QByteArray>
#include <QSizeF>
#include <optional>

namespace kelvo {

struct RtfPicture {
    enum class Kind { unknown, png, jpeg, vector };
    Kind kind = Kind::unknown;
    int widthPixels = 0;  ///< \picw: pixels for bitmaps, 1/100 mm for metafiles
    int heightPixels = 0;
    int goalWidthTwips = 0;  ///< \picwgoal
    int goalHeightTwips = 0;
    int scaleX = 100;  ///< \picscalex, in percent
    int scaleY = 100;
    std::optional<QSizeF> shapeBox;  ///< in points, from the shape that holds the picture

    /// Appends one hexadecimal digit of the data; other characters are ignored.
    void addHexDigit(char digit);
    /// Appends raw bytes (\bin).
    void addBytes(const char* bytes, std::size_t length);
    const QByteArray& bytes() const { return bytes_; }
    /// Whether the data grew past what one picture may hold, and was dropped.
    bool tooLarge() const { return tooLarge_; }

    /// The size in points the picture is shown at; `pixels` is the decoded image's own size,
    /// used when the group states none. Nothing when no size is known.
    std::optional<QSizeF> shownSize(QSizeF pixels = {}) const;

  private:
    QByteArray bytes_;
    int high_ = -1;
    bool tooLarge_ = false;
};

}  // namespace kelvo
