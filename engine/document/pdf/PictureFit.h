#pragma once

// Pictures made to fit the printed column, and no finer than print needs.

#include <QSizeF>
#include <QTextDocument>

namespace kelvo::PictureFit {

/// Pixels to the inch that a printed picture keeps at most, as print shops ask.
inline constexpr double printResolution = 300;

/// Scales every picture of `text` that is wider than `column` (in points), or too tall for
/// a line of it, down to fit, keeping its proportions; a picture taller than a page would
/// be cut at the page's end and drawn again on the next one. Then gives each picture its
/// size on the page, and makes pictures with more pixels than printResolution needs at
/// their largest size smaller: the PDF engine stores and packs every pixel it is given.
void fitTo(QTextDocument& text, const QSizeF& column);

}  // namespace kelvo::PictureFit
