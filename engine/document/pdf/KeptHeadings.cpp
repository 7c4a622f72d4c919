#include "KeptHeadings.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <cmath>

namespace kelvo::KeptHeadings {

namespace {

// Layout positions against page edges, in device pixels.
constexpr qreal tolerance = 1;

bool isHeading(const QTextDocument& text, const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0 &&
           text.frameAt(block.position()) == text.rootFrame();
}

// Whether the text ends a page after `heading` anyway, or starts one at `next`: then the
// heading ends its page by the document's own wish.
bool pageBreaksBetween(const QTextDocument& text, const QTextBlock& heading,
                       const QTextBlock& next) {
    if (heading.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter ||
        next.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
        return true;
    }
    for (const QTextFrame* frame = text.frameAt(next.position());
         frame && frame != text.rootFrame(); frame = frame->parentFrame()) {
        if (frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            return true;
        }
    }
    return false;
}

}  // namespace

void keepWithNext(QTextDocument& text) {
    const qreal pageHeight = text.pageSize().height();
    if (pageHeight <= 0) {
        return;
    }
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    // The top of a paragraph's first line, and the page it is on; Qt lays the text out as far
    // as asked, so a page started here moves only what is looked at afterwards.
    const auto topOf = [&](const QTextBlock& block) {
        const QTextLayout* lines = block.layout();
        return layout->blockBoundingRect(block).top() +
               (lines && lines->lineCount() > 0 ? lines->lineAt(0).y() : 0);
    };
    const auto pageOf = [&](qreal y) { return std::floor((y + tolerance) / pageHeight); };
    QTextBlock runStart;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!isHeading(text, block)) {
            runStart = QTextBlock();
            continue;
        }
        if (!runStart.isValid()) {
            runStart = block;
        }
        const QTextBlock next = block.next();
        if (!next.isValid() || isHeading(text, next) || !next.layout() ||
            next.layout()->lineCount() == 0 || pageBreaksBetween(text, block, next)) {
            continue;
        }
        const qreal start = topOf(runStart);
        const double page = pageOf(start);
        if (pageOf(topOf(next)) <= page || start - page * pageHeight < tolerance) {
            continue;
        }
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(runStart.blockFormat().pageBreakPolicy() |
                                       QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(runStart).mergeBlockFormat(breakBefore);
    }
}

}  // namespace kelvo::KeptHeadings
