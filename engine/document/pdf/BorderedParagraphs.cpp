/*
 * Finds runs of neighbouring paragraphs with equal borders and treats each run as one box.
 * makeRoom widens the margins at the ends of a run and has to be called before layout; the
 * constructor then reads the laid-out positions, and draw paints the lines page by page. Both
 * steps rely on endsOf to group the paragraphs the same way.
 */
#include "BorderedParagraphs.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

namespace kelvo {

namespace {

// Where a paragraph is: the frame it is in, and its cell when that frame is a table.
struct Place {
    const QTextFrame* frame;
    int row = -1;
    int column = -1;
    // Comparing frame, row and column together keeps paragraphs in neighbouring cells apart,
    // though they follow each other directly in the text.
    bool operator==(const Place&) const = default;
};

// Outside tables row and column stay -1, so the frame alone decides.
Place placeOf(const QTextBlock& block) {
    const QTextCursor cursor(block);
    Place place{cursor.currentFrame()};
    if (const QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        place.row = cell.row();
        place.column = cell.column();
    }
    return place;
}

// The paragraphs that start and end a box, with their borders.
struct Ends {
    // One entry for each bordered paragraph, inner ones included: those have `first` and `last`
    // both false, and a lone paragraph has both true.
    QTextBlock block;
    ParagraphBorders borders;
    bool first;
    bool last;
};

std::vector<Ends> endsOf(const QTextDocument& text) {
    std::vector<Ends> ends;
    Place lastPlace{nullptr};
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        ParagraphBorders borders = ParagraphBorders::of(block.blockFormat());
        if (borders.empty()) {
            // An unbordered paragraph ends the run: equal borders after it start a new box.
            lastPlace = Place{nullptr};
            continue;
        }
        const Place place = placeOf(block);
        const bool joins = !ends.empty() && place == lastPlace && ends.back().borders == borders &&
                           ends.back().block.next() == block;
        // Each entry is added as the last of its box and loses that mark when the next paragraph
        // joins it.
        if (joins) {
            ends.back().last = false;
        }
        ends.push_back({block, borders, !joins, true});
        lastPlace = place;
    }
    return ends;
}

}  // namespace

void BorderedParagraphs::makeRoom(QTextDocument& text) {
    const std::vector<Ends> ends = endsOf(text);
    if (ends.empty()) {
        return;
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (const Ends& end : ends) {
        if (!end.first && !end.last) {
            continue;
        }
        // Qt lets the larger of two paragraphs' facing margins stand for both: the room goes
        // on top of that one.
        QTextBlockFormat format = end.block.blockFormat();
        // Read from the text as already changed: a box ending just above has its room in this
        // margin, so the room of both boxes adds up.
        const QTextBlock before = end.block.previous();
        const QTextBlock after = end.block.next();
        if (end.first && end.borders.top) {
            const qreal facing = before.isValid() ? before.blockFormat().bottomMargin() : 0;
            // With a top margin of 6, a facing margin of 10, padding 4 and a line of 1, the new
            // margin is 10 + 4 + 1 = 15.
            format.setTopMargin(std::max(format.topMargin(), facing) + end.borders.padding +
                                end.borders.top->width);
        }
        if (end.last && end.borders.bottom) {
            const qreal facing = after.isValid() ? after.blockFormat().topMargin() : 0;
            format.setBottomMargin(std::max(format.bottomMargin(), facing) + end.borders.padding +
                                   end.borders.bottom->width);
        }
        cursor.setPosition(end.block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

BorderedParagraphs::BorderedParagraphs(const QTextDocument& text, double pixelsPerPixel)
    : scale_(pixelsPerPixel) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (const Ends& end : endsOf(text)) {
        // A paragraph without laid-out lines has no place on the page and adds nothing to a box.
        if (!end.block.layout() || end.block.layout()->lineCount() == 0) {
            continue;
        }
        const QRectF lines = layout->blockBoundingRect(end.block);
        if (end.first || boxes_.empty()) {
            boxes_.push_back({lines, end.borders});
        } else {
            boxes_.back().text |= lines;
        }
    }
}

void BorderedParagraphs::draw(QPainter& painter, const QRectF& slice) const {
    for (const Box& box : boxes_) {
        const ParagraphBorders& borders = box.borders;
        const double padding = borders.padding * scale_;
        const auto width = [&](const std::optional<BorderLine>& side) {
            return side ? side->width * scale_ : 0.0;
        };
        // Each line lies outside the text by the padding, its inner edge towards the text.
        const QRectF outer =
            box.text.adjusted(-padding - width(borders.left), -padding - width(borders.top),
                              padding + width(borders.right), padding + width(borders.bottom));
        // A box running over a page's foot crosses two slices and is drawn for each.
        if (!outer.intersects(slice)) {
            continue;
        }
        const auto line = [&](const std::optional<BorderLine>& side, QPointF from, QPointF to) {
            if (side) {
                // The square cap lengthens each line by half its width at both ends, which fills
                // the corners.
                painter.setPen(
                    QPen(side->colour, side->width * scale_, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(from, to);
            }
        };
        const double top = outer.top() + width(borders.top) / 2;
        const double bottom = outer.bottom() - width(borders.bottom) / 2;
        const double left = outer.left() + width(borders.left) / 2;
        const double right = outer.right() - width(borders.right) / 2;
        painter.save();
        line(borders.top, {left, top}, {right, top});
        line(borders.bottom, {left, bottom}, {right, bottom});
        line(borders.left, {left, top}, {left, bottom});
        line(borders.right, {right, top}, {right, bottom});
        painter.restore();
    }
}

}  // namespace kelvo
