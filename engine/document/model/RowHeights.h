#pragma once

// Row heights that documents state (Word's w:trHeight, RTF's \trrh, OpenDocument's row
// heights), kept on the format of every cell of the row: Qt's tables have no row height of
// their own, so the printer grows the row's cells to it once the table is laid out.

#include <QTextFormat>

namespace kelvo::RowHeights {

/// The row's stated height, CSS pixels (double).
inline constexpr int stated = QTextFormat::UserProperty + 0x4E01;
/// Whether the height is exact rather than at least (bool); a row whose text needs more
/// keeps it all the same, as nothing of it may be cut.
inline constexpr int exact = QTextFormat::UserProperty + 0x4E02;

}  // namespace kelvo::RowHeights
