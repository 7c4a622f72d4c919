#pragma once

// Pictures that documents carry inside them, kept as image resources of the styled text:
// decoded within the image engine's limits, sized in points, with the file's own bytes kept
// for the writers when they are PNG or JPEG.

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <QTextImageFormat>
#include <cstdint>

#include "QtLengths.h"

namespace kelvo::Pictures {

/// The image format property holding the description of a picture drawn as a stand-in.
inline constexpr int standInDescription = QTextFormat::UserProperty + 0x4B01;

/// What one document's pictures may cost together, in decoded pixels.
class Budget {
  public:
    Budget();
    /// Takes `pixels` from the budget; false, taking nothing, when they do not fit.
    bool take(std::uint64_t pixels);

  private:
    std::uint64_t left_;
};

/// Adds the picture file `bytes` to `text` as resource `name`, decoded at no more detail than
/// printing at `shownPoints` needs; false, adding nothing, when it does not decode or does not
/// fit `budget`.
bool add(QTextDocument& text, const QString& name, const QByteArray& bytes, QSizeF shownPoints,
         Budget& budget);

/// Adds a light grey box of `points` with `description` written in it as resource `name`, for
/// a picture that cannot be drawn (a Windows metafile).
void addStandIn(QTextDocument& text, const QString& name, QSizeF points,
                const QString& description);

/// The format that shows resource `name` at `points`.
QTextImageFormat formatOf(const QString& name, QSizeF points);

/// Keeps the picture file `bytes` of resource `name` for the writers when it is PNG or JPEG.
void keepOriginal(QTextDocument& text, const QString& name, const QByteArray& bytes);

/// The PNG or JPEG file of resource `name`: the one a reader kept, or the resource itself when
/// it is such a file's bytes; empty otherwise.
QByteArray originalBytes(const QTextDocument& text, const QString& name);

/// The picture of resource `name`, held as an image or as a file's bytes decoded within the
/// image engine's limits; null when there is none.
QImage imageOf(const QTextDocument& text, const QString& name);

/// The size in points at which `format` shows its picture in `text`.
QSizeF pointsOf(const QTextDocument& text, const QTextImageFormat& format);

/// Scales every picture of `text` wider than `columnPoints` down to that width.
void fitToColumn(QTextDocument& text, double columnPoints);

}  // namespace kelvo::Pictures
