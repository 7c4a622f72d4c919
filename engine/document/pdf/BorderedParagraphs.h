#pragma once

// The border boxes of paragraphs, drawn over the laid-out text page by page: Qt lays out and
// shades a paragraph but draws no border around it.

#include <QPainter>
#include <QRectF>
#include <QTextDocument>
#include <vector>

#include "engine/document/model/ParagraphBorders.h"

namespace kelvo {

class BorderedParagraphs {
  public:
    /// The boxes of `text`, laid out at `pixelsPerPixel` device pixels to a CSS pixel. A run
    /// of paragraphs with the same borders, one after the other in one place (the body, a
    /// cell), shares one box, as word processors draw it.
    BorderedParagraphs(const QTextDocument& text, double pixelsPerPixel);

    /// Gives the bordered paragraphs of `text`, before it is laid out, the room their lines and
    /// padding take above and below them, as word processors do: the lines never cover the
    /// text around.
    static void makeRoom(QTextDocument& text);

    bool empty() const { return boxes_.empty(); }

    /// Draws the boxes that cross `slice` (in the text's own coordinates, as `painter` draws).
    void draw(QPainter& painter, const QRectF& slice) const;

  private:
    struct Box {
        QRectF text;  ///< what the lines take
        ParagraphBorders borders;
    };
    std::vector<Box> boxes_;
    double scale_;
};

}  // namespace kelvo
