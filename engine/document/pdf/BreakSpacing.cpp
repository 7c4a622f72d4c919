/*
 * Walks the blocks in pairs and clears the bottom margin of the earlier one where a forced break
 * lies between them.
 */
#include "BreakSpacing.h"

#include <QTextBlock>
#include <QTextCursor>

namespace kelvo::BreakSpacing {

void dropBeforeBreaks(QTextDocument& text) {
    QTextBlock previous;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const bool breaksBefore =
            block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        // The first block has none before it, and the last one's margin is never touched.
        if (previous.isValid()) {
            QTextBlockFormat format = previous.blockFormat();
            const bool breaksAfter = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter;
            // Blocks already without a margin are not rewritten.
            if ((breaksBefore || breaksAfter) && format.bottomMargin() > 0) {
                format.setBottomMargin(0);
                QTextCursor(previous).setBlockFormat(format);
            }
        }
        previous = block;
    }
}

}  // namespace kelvo::BreakSpacing
