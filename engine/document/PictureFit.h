#pragma once

// Pictures made to fit the printed column.

#include <QSizeF>
#include <QTextDocument>

namespace kelvo::PictureFit {

/// Scales every picture of `text` that is wider or taller than `column` (in points) down to
/// fit it, keeping its proportions. A picture taller than a page would be cut at the page's
/// end and drawn again on the next one.
void fitTo(QTextDocument& text, const QSizeF& column);

}  // namespace kelvo::PictureFit
