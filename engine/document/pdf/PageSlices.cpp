#include "PageSlices.h"

#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// Layout positions against page edges, in device pixels: a line that starts this close to a
// page's top belongs to that page.
constexpr qreal tolerance = 1;
// Pages are cut across only: a table wider than the column still shows into the margin.
constexpr qreal across = 1e7;

}  // namespace

PageSlices::PageSlices(QTextDocument& text)
    : text_(text), height_(text.pageSize().height()), count_(text.pageCount()) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const auto pageAt = [&](qreal y) {
        return std::clamp(static_cast<int>(std::floor(y / height_)), 0, std::max(count_ - 1, 0));
    };
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!block.isVisible() || !lines || lines->lineCount() == 0) {
            continue;
        }
        // Qt's rectangle of a paragraph starts at the origin of its lines.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QRectF bounds = lines->boundingRect().translated(origin);
        // Each line's glyphs, which overhang the line's own height where its spacing is
        // exact and smaller than the font, as far as they reach.
        qreal top = bounds.top();
        qreal bottom = bounds.bottom();
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            top = std::min(top, origin.y() + line.y());
            bottom = std::max(bottom, origin.y() + line.y() + line.height());
        }
        // Qt draws the paragraph on the page of its first line, clipped to the page; on
        // every other page it reaches into, its lines are drawn one by one.
        const QTextLine opening = lines->lineAt(0);
        const int own = pageAt(origin.y() + opening.y() + opening.ascent());
        for (int page = pageAt(top + tolerance); page <= pageAt(bottom - tolerance); ++page) {
            if (page != own) {
                cuts_.push_back({page, block, origin, bounds});
            }
        }
    }
    std::stable_sort(cuts_.begin(), cuts_.end(),
                     [](const Cut& a, const Cut& b) { return a.page < b.page; });
}

std::pair<int, qreal> PageSlices::pageOf(qreal y) const {
    const int page = std::clamp(static_cast<int>(std::floor((y + tolerance) / height_)), 0,
                                std::max(count_ - 1, 0));
    return {page, std::max(0.0, y - page * height_)};
}

void PageSlices::draw(QPainter& painter, int page, const QPalette& palette) const {
    const QRectF slice(-across, page * height_, 2 * across, height_);
    const auto [first, last] =
        std::equal_range(cuts_.begin(), cuts_.end(), Cut{page, {}, {}, {}},
                         [](const Cut& a, const Cut& b) { return a.page < b.page; });
    painter.save();
    painter.translate(0, -slice.top());
    painter.setClipRect(slice);
    for (auto cut = first; cut != last; ++cut) {
        QTextBlock(cut->block).setVisible(false);  // no relayout: Qt only skips it in drawing
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    // Inside the slice by a hair at both ends: Qt draws a paragraph whose edge only touches
    // the clip, and a line that starts exactly at the slice's end belongs to the next page.
    context.clip = slice.adjusted(0, tolerance, 0, -tolerance);
    text_.documentLayout()->draw(&painter, context);
    for (auto cut = first; cut != last; ++cut) {
        QTextBlock(cut->block).setVisible(true);
        drawCut(painter, *cut, slice, palette);
    }
    painter.restore();
}

void PageSlices::drawCut(QPainter& painter, const Cut& cut, const QRectF& slice,
                         const QPalette& palette) const {
    const QBrush background = cut.block.blockFormat().background();
    if (background.style() != Qt::NoBrush) {
        painter.fillRect(cut.bounds & slice, background);
    }
    painter.setPen(palette.color(QPalette::Text));
    const QTextLayout* lines = cut.block.layout();
    for (int index = 0; index < lines->lineCount(); ++index) {
        // A line is on the page of its baseline, which Qt's pages never cut.
        const QTextLine line = lines->lineAt(index);
        const qreal baseline = cut.origin.y() + line.y() + line.ascent();
        if (baseline >= slice.top() && baseline < slice.bottom()) {
            line.draw(&painter, cut.origin);
        }
    }
}

}  // namespace kelvo
