#pragma once

// A laid-out document drawn one page at a time, each line of text on exactly one page.

#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace kelvo {

class PageSlices {
  public:
    /// `text` laid out with its page size set; it is drawn, not changed, from here on.
    explicit PageSlices(QTextDocument& text);

    int count() const { return count_; }

    /// Draws page `page` (from 0) with the painter's origin at the top left of its column.
    void draw(QPainter& painter, int page, const QPalette& palette) const;

    /// The page (from 0) and the height on it, in device pixels, of a point of the text.
    std::pair<int, qreal> pageOf(qreal y) const;

  private:
    // A paragraph on a page other than the one it starts on: one that a page's top cuts
    // through, or whose glyphs overhang into the page before (exact line spacing smaller than
    // the font). Qt would draw the whole paragraph there, its lines from other pages clipped
    // out of sight but kept in the PDF's text layer, so these pages draw it line by line, each
    // line on the page of its baseline.
    struct Cut {
        int page;
        QTextBlock block;
        QPointF origin;  // of the paragraph's lines, in the text's coordinates
        QRectF bounds;
    };

    void drawCut(QPainter& painter, const Cut& cut, const QRectF& slice,
                 const QPalette& palette) const;

    QTextDocument& text_;
    qreal height_;
    int count_;
    std::vector<Cut> cuts_;  // by page
};

}  // namespace kelvo
