/*
 * Walks the root frame's direct children once, carrying the last paragraph and the last table from
 * step to step, and raises a table's top and bottom margins to those of the paragraphs touching
 * it. Tables nested in cells or in other frames are not reached.
 */
#include "TableSpacing.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace kelvo::TableSpacing {

void keepAroundTables(QTextDocument& text) {
    QTextBlock before;            // the paragraph before the element walked
    QTextTable* table = nullptr;  // the table just walked, whose next paragraph comes
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* frame = qobject_cast<QTextTable*>(it.currentFrame())) {
            QTextTableFormat format = frame->format();
            if (before.isValid()) {
                // The larger margin wins, not the sum: a table margin of 4 after a paragraph
                // margin of 10 becomes 10.
                format.setTopMargin(
                    std::max(format.topMargin(), before.blockFormat().bottomMargin()));
                frame->setFormat(format);
            }
            table = frame;
            before = QTextBlock();
            continue;
        }
        if (it.currentFrame()) {
            table = nullptr;
            before = QTextBlock();
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (table) {
            QTextTableFormat format = table->format();
            format.setBottomMargin(
                std::max(format.bottomMargin(), block.blockFormat().topMargin()));
            table->setFormat(format);
            table = nullptr;
        }
        before = block;
    }
}

}  // namespace kelvo::TableSpacing
