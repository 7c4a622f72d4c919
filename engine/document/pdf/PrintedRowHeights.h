#pragma once

// Rows at the height their document states (RowHeights): Qt's tables make each row as tall
// as its text, so once the text is laid out, the cells of a row that states more grow to it
// by their bottom padding.

#include <QPaintDevice>
#include <QTextDocument>

namespace kelvo::PrintedRowHeights {

/// Grows every table row of `text` shorter than its stated height to it; `text` is laid out
/// for `device` at its page size, and is laid out again where a row grew.
void apply(QTextDocument& text, const QPaintDevice& device);

}  // namespace kelvo::PrintedRowHeights
