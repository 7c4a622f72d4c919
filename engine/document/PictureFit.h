#pragma once

// Pictures made to fit the printed column.

#include <QSizeF>
#include <QTextDocument>

namespace kelvo::PictureFit {

/// Scales every picture of `text` that is wider than `column` (in points), or too tall for
/// a line of it, down to fit, keeping its proportions. A picture taller than a page would be
/// cut at the page's end and drawn again on the next one.
void fitTo(QTextDocument& text, const QSizeF& column);

}  // namespace kelvo::PictureFit
