#include "PrintedPage.h"

#include <algorithm>

#include "engine/document/model/PageSetup.h"

namespace kelvo {

namespace {

// Paper from a business card to the largest page a PDF may have.
constexpr double smallestPaper = 72;
constexpr double largestPaper = 14400;
// Margins leave at least this much of the paper to the text, across and down.
constexpr double leastColumnShare = 0.25;

bool fitsPdf(const QSizeF& paper) {
    return paper.width() >= smallestPaper && paper.height() >= smallestPaper &&
           paper.width() <= largestPaper && paper.height() <= largestPaper;
}

bool leavesRoom(const QMarginsF& margins, const QSizeF& paper) {
    const bool positive =
        margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return positive &&
           paper.width() - margins.left() - margins.right() >= paper.width() * leastColumnShare &&
           paper.height() - margins.top() - margins.bottom() >= paper.height() * leastColumnShare;
}

}  // namespace

PrintedPage PrintedPage::of(const PageFrame& frame) {
    PrintedPage page{
        QSizeF(PageSetup::paperWidth, PageSetup::paperHeight),
        QMarginsF(PageSetup::margin, PageSetup::margin, PageSetup::margin, PageSetup::margin)};
    if (frame.paper && fitsPdf(*frame.paper)) {
        page.paper = *frame.paper;
    }
    if (frame.margins && leavesRoom(*frame.margins, page.paper)) {
        page.margins = *frame.margins;
    } else if (!leavesRoom(page.margins, page.paper)) {
        // A small stated paper with the standard margins: margins in proportion instead.
        const double side = std::min(page.paper.width(), page.paper.height()) / 10;
        page.margins = QMarginsF(side, side, side, side);
    }
    return page;
}

QSizeF PrintedPage::column() const {
    return {paper.width() - margins.left() - margins.right(),
            paper.height() - margins.top() - margins.bottom()};
}

}  // namespace kelvo
