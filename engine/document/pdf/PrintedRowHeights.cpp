/*
 * Measures table rows in the finished layout and adds the height they lack to the bottom padding
 * of their cells. It works in two phases: all rows of all tables are measured and the new paddings
 * recorded, then the paddings are written in one edit block. Measurements are in device pixels but
 * stated heights and paddings in CSS pixels, so `scale` stands between the two throughout.
 */
#include "PrintedRowHeights.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <vector>

#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RowHeights.h"

namespace kelvo {

namespace {

// Rows this much shorter than stated, in device pixels, are left as they are.
constexpr qreal slack = 0.5;

// A padding to write once measuring is over. It is the cell's whole new bottom padding, not just
// the part added.
struct Growth {
    QTextTableCell cell;
    qreal bottomPadding;  // CSS pixels
};

// Recurses into tables as well as other frames, so a table nested in a cell is found too, after
// the one around it.
void collectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            tables.push_back(table);
        }
        collectTables(child, tables);
    }
}

}  // namespace

void PrintedRowHeights::apply(QTextDocument& text, const QPaintDevice& device) {
    std::vector<QTextTable*> tables;
    collectTables(text.rootFrame(), tables);
    const qreal scale = device.logicalDpiY() / QtLengths::pixelsPerInch;
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    std::vector<Growth> growths;
    for (QTextTable* table : tables) {
        // A cell without padding of its own takes the table's.
        const qreal tablePadding = table->format().cellPadding();
        const auto paddingOf = [tablePadding](const QTextTableCellFormat& format,
                                              QTextFormat::Property side) {
            return format.hasProperty(side) ? format.doubleProperty(side) : tablePadding;
        };
        for (int row = 0; row < table->rows(); ++row) {
            qreal stated = 0;
            qreal top = 0;
            qreal bottom = 0;
            bool measured = false;
            std::vector<QTextTableCell> cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // cellAt returns a merged cell for each grid place it covers; the row and column
                // test takes it once, at its top left. Cells spanning several rows are left out,
                // since their height does not belong to this row alone.
                if (cell.row() == row && cell.column() == column && cell.rowSpan() == 1) {
                    cells.push_back(cell);
                    // A cell that states nothing reads as 0, and the largest stated height counts
                    // for the row.
                    stated = std::max(stated, cell.format().doubleProperty(RowHeights::stated));
                }
            }
            // Only rows with a stated height are measured: measuring lays the text out.
            if (stated <= 0) {
                continue;
            }
            for (const QTextTableCell& cell : cells) {
                const QTextTableCellFormat format = cell.format().toTableCellFormat();
                const QRectF first = layout->blockBoundingRect(cell.firstCursorPosition().block());
                const QRectF last = layout->blockBoundingRect(cell.lastCursorPosition().block());
                const qreal cellTop =
                    first.top() - paddingOf(format, QTextFormat::TableCellTopPadding) * scale;
                const qreal cellBottom =
                    last.bottom() + paddingOf(format, QTextFormat::TableCellBottomPadding) * scale;
                // The first cell sets both edges. Starting from the initial 0 would stretch the
                // row up to the top of the document.
                top = measured ? std::min(top, cellTop) : cellTop;
                bottom = measured ? std::max(bottom, cellBottom) : cellBottom;
                measured = true;
            }
            // With a scale of 12.5, a stated 40 is 500 device pixels; a row measuring 400 lacks
            // 100, which adds 8 CSS pixels of padding. A row taller than stated gives a negative
            // value and is skipped, so rows never shrink.
            const qreal missing = stated * scale - (bottom - top);
            if (!measured || missing <= slack) {
                continue;
            }
            for (const QTextTableCell& cell : cells) {
                growths.push_back({cell, paddingOf(cell.format().toTableCellFormat(),
                                                   QTextFormat::TableCellBottomPadding) +
                                             missing / scale});
            }
        }
    }
    if (growths.empty()) {
        return;
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    // Written only now because a changed format invalidates the layout, which would have to be
    // redone before the next row could be measured.
    for (Growth& growth : growths) {
        QTextTableCellFormat format = growth.cell.format().toTableCellFormat();
        format.setBottomPadding(growth.bottomPadding);
        growth.cell.setFormat(format);
    }
    cursor.endEditBlock();
}

}  // namespace kelvo
