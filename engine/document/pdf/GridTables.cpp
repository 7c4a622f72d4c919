/*
 * Replaces large, simple tables by one short paragraph per row, each holding an inline object as
 * tall as the row, and paints the cells itself when Qt draws those objects. The constructor
 * measures the cells, stores them in `tables_` and swaps the tables out; reserveHeaders needs the
 * resulting layout and makes room for repeated header rows; drawObject then paints from the stored
 * rows. Table and row numbers kept in the text's formats link each object to its entry in
 * `tables_`. Measuring and painting share the same line-breaking helpers, and must, or text would
 * not fit its row.
 */
#include "GridTables.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RowHeights.h"

namespace kelvo {

namespace {

// A row's object: its character format's object type, its table and row and its height.
constexpr int gridObject = QTextFormat::UserObject + 0x4D;
// Set on both the row's paragraph and its object: reserveHeaders finds the rows by the paragraph
// format, drawObject by the object's.
constexpr int gridTable = QTextFormat::UserProperty + 0x4D01;
constexpr int gridRow = QTextFormat::UserProperty + 0x4D02;
// In device pixels. reserveHeaders raises it for a row that also draws the headers above itself.
constexpr int gridHeight = QTextFormat::UserProperty + 0x4D03;
// Layout positions against page edges, in device pixels, as the page slices judge them.
constexpr qreal tolerance = 1;

// Says whether this class can draw the table. Tables with inline objects or with cells spanning
// several rows are refused: each row here is measured and placed on its own, which a cell reaching
// into the next row would break.
bool printable(QTextTable& table) {
    const QTextCursor start(table.firstCursorPosition());
    QTextBlock block = start.block();
    const int end = table.lastPosition();
    for (; block.isValid() && block.position() <= end; block = block.next()) {
        if (block.text().contains(QChar::ObjectReplacementCharacter)) {
            return false;  // pictures keep Qt's layout
        }
    }
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            if (table.cellAt(row, column).rowSpan() > 1) {
                return false;
            }
        }
    }
    return true;
}

// Column edges from the table's width constraints, within the room the column leaves it.
std::vector<qreal> columnEdges(const QTextTableFormat& format, int columns, qreal room,
                               qreal scale) {
    const QTextLength width = format.width();
    // A fixed width is scaled to the device and capped at the room, a percentage is taken of the
    // room, and a table without a width fills it.
    const qreal tableWidth =
        width.type() == QTextLength::FixedLength        ? std::min(width.rawValue() * scale, room)
        : width.type() == QTextLength::PercentageLength ? room * width.rawValue() / 100
                                                        : room;
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    std::vector<qreal> widths(static_cast<std::size_t>(columns), 0);
    qreal fixed = 0;
    int free = 0;
    for (int column = 0; column < columns; ++column) {
        // A column beyond the stated constraints gets a default QTextLength, which is of variable
        // type, so it counts as free.
        const QTextLength length =
            column < constraints.size() ? constraints[column] : QTextLength();
        if (length.type() == QTextLength::FixedLength) {
            widths[column] = length.rawValue() * scale;
        } else if (length.type() == QTextLength::PercentageLength) {
            widths[column] = tableWidth * length.rawValue() / 100;
        } else {
            ++free;
            continue;
        }
        fixed += widths[column];
    }
    // Free columns split what the others leave, down to zero. In a table 500 wide with columns of
    // 100 fixed, 20 percent and two free, the widths are 100, 100, 150 and 150, and the edges 0,
    // 100, 200, 350 and 500.
    const qreal share = free > 0 ? std::max(tableWidth - fixed, 0.0) / free : 0;
    for (int column = 0; column < columns; ++column) {
        const QTextLength length =
            column < constraints.size() ? constraints[column] : QTextLength();
        if (length.type() == QTextLength::VariableLength) {
            widths[column] = share;
        }
    }
    // A table wider than its room is squeezed into it.
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Columns adding up to 800 in a room of 600 are each multiplied by 0.75; narrower tables are
    // not stretched.
    const qreal squeeze = total > room && total > 0 ? room / total : 1;
    // One more edge than there are columns, so the right side of a cell is the edge at its column
    // plus its span, even in the last column.
    std::vector<qreal> edges{0};
    for (const qreal each : widths) {
        edges.push_back(edges.back() + each * squeeze);
    }
    return edges;
}

// Lays `text` out in lines `width` wide; returns the height they take.
qreal layOut(QTextLayout& layout, qreal width) {
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it decides which text the line takes, and so the height read
        // below.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Qt's layout takes the device it measures for as a mutable pointer; it only reads it.
QPaintDevice* measuredOn(const QPaintDevice& device) {
    return const_cast<QPaintDevice*>(&device);
}

// Used both for measuring in take() and for painting in drawRow(), so lines break alike in both.
// Wrapping anywhere when needed keeps a long word inside a narrow cell.
void prepare(QTextLayout& layout, const QList<QTextLayout::FormatRange>& formats,
             Qt::Alignment alignment) {
    layout.setFormats(formats);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
}

}  // namespace

// Changes `text` at once, replacing its tables. The object registers itself as the painter of its
// row objects, so it has to stay alive while the text is laid out and drawn.
GridTables::GridTables(QTextDocument& text, const QPaintDevice& device, qreal columnWidth,
                       const QPalette& palette)
    : device_(device),
      columnWidth_(columnWidth),
      palette_(palette),
      scale_(device.logicalDpiY() / QtLengths::pixelsPerInch) {
    // Collected before any is replaced, since take() removes tables from the very list of frames
    // walked here.
    std::vector<QTextTable*> big;
    // Looks just at frames directly in the root frame, so a table nested in another is not picked
    // on its own.
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        // The product is computed in 64 bits so that it cannot overflow, and the cheap size test
        // spares small tables the walk through their cells.
        if (table && static_cast<long long>(table->rows()) * table->columns() > minCells &&
            printable(*table)) {
            big.push_back(table);
        }
    }
    for (QTextTable* table : big) {
        take(text, *table);
    }
    if (!tables_.empty()) {
        text.documentLayout()->registerHandler(gridObject, this);
    }
}

// Measures every cell of `table` into a Table entry, then puts the row paragraphs in the table's
// place. After this `table` is gone from the text and must not be used.
void GridTables::take(QTextDocument& text, QTextTable& table) {
    const QTextTableFormat format = table.format();
    Table taken;
    taken.indent = format.leftMargin() * scale_;
    taken.columnLeft =
        columnEdges(format, table.columns(), std::max(columnWidth_ - taken.indent, 1.0), scale_);
    // Keeps the header loops within the rows that exist.
    taken.headerRows = std::clamp(format.headerRowCount(), 0, table.rows());
    const qreal padding = std::max(format.cellPadding(), 0.0) * scale_;
    // The edge for cells that state none of their own; a border without a colour is drawn black.
    const Edge tableEdge{
        format.border() > 0 ? format.border() * scale_ : 0,
        format.borderBrush().style() == Qt::NoBrush ? QBrush(Qt::black) : format.borderBrush()};
    const QFont font = text.defaultFont();
    for (int r = 0; r < table.rows(); ++r) {
        Row row;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            // cellAt() returns the same cell for every column it spans, so only its first column
            // is kept.
            if (cell.column() != c) {
                continue;  // covered by a cell spanning from its left
            }
            const QTextTableCellFormat look = cell.format().toTableCellFormat();
            Cell drawn;
            drawn.column = c;
            // Keeps the column plus span within the edges in `columnLeft`.
            drawn.span = std::clamp(cell.columnSpan(), 1, table.columns() - c);
            drawn.background = look.background();
            // A padding stated by the cell wins over the table's; negative values count as zero.
            const auto paddingOf = [&](QTextFormat::Property property) {
                return look.hasProperty(property)
                           ? std::max(look.doubleProperty(property), 0.0) * scale_
                           : padding;
            };
            drawn.paddingLeft = paddingOf(QTextFormat::TableCellLeftPadding);
            drawn.paddingRight = paddingOf(QTextFormat::TableCellRightPadding);
            drawn.paddingTop = paddingOf(QTextFormat::TableCellTopPadding);
            const qreal paddingBottom = paddingOf(QTextFormat::TableCellBottomPadding);
            // A cell that states a width for a side is judged by its own properties alone, and the
            // style "none" makes the width zero whatever it says. Otherwise the side takes the
            // table's edge.
            const auto edgeOf = [&](QTextFormat::Property width, QTextFormat::Property brush,
                                    QTextFormat::Property style) -> Edge {
                if (!look.hasProperty(width)) {
                    return Edge(tableEdge);
                }
                const bool none = look.intProperty(style) == QTextFrameFormat::BorderStyle_None;
                const QBrush colour = look.brushProperty(brush);
                return Edge{none ? 0 : look.doubleProperty(width) * scale_,
                            colour.style() == Qt::NoBrush ? QBrush(Qt::black) : colour};
            };
            drawn.top =
                edgeOf(QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderBrush,
                       QTextFormat::TableCellTopBorderStyle);
            drawn.bottom =
                edgeOf(QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderBrush,
                       QTextFormat::TableCellBottomBorderStyle);
            drawn.left =
                edgeOf(QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderBrush,
                       QTextFormat::TableCellLeftBorderStyle);
            drawn.right =
                edgeOf(QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderBrush,
                       QTextFormat::TableCellRightBorderStyle);
            // At least one pixel, even when the paddings use up the whole cell; drawRow applies
            // the same floor.
            const qreal width = std::max(taken.columnLeft[c + drawn.span] - taken.columnLeft[c] -
                                             drawn.paddingLeft - drawn.paddingRight,
                                         1.0);
            qreal height = 0;
            const int last = cell.lastPosition();
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= last; block = block.next()) {
                const QTextBlockFormat paragraph = block.blockFormat();
                Paragraph kept{block.text(), block.textFormats(), font,
                               paragraph.alignment() & Qt::AlignHorizontal_Mask, 0};
                // Margins add up here and do not collapse: 6 below one paragraph and 4 above the
                // next put them 10 apart, before scaling.
                height += std::max(paragraph.topMargin(), 0.0) * scale_;
                // The paragraph's offset below the cell's top padding, where drawRow will place
                // it.
                kept.top = height;
                QTextLayout layout(kept.text, kept.font, measuredOn(device_));
                prepare(layout, kept.formats, kept.alignment);
                height += layOut(layout, width) + std::max(paragraph.bottomMargin(), 0.0) * scale_;
                drawn.paragraphs.push_back(std::move(kept));
            }
            // The tallest cell decides, unless a stated height is larger: cells needing 40 and 55
            // pixels with 60 stated give 60. A stated height never cuts text off.
            row.height = std::max({row.height, drawn.paddingTop + height + paddingBottom,
                                   look.doubleProperty(RowHeights::stated) * scale_});
            row.cells.push_back(std::move(drawn));
        }
        taken.rows.push_back(std::move(row));
    }
    for (int r = 0; r < taken.headerRows; ++r) {
        taken.headerHeight += taken.rows[r].height;
    }

    // A paragraph for each row, as tall as the row, before the paragraph after the table; the
    // table itself goes. The paragraph that follows a table's end joins the one before the
    // table when the table is removed, so the rows start after an empty one of their own.
    const int index = static_cast<int>(tables_.size());
    QTextCursor cursor(&text);
    cursor.setPosition(table.lastPosition() + 1);
    // The paragraph after the table is split by the first insertion, so its formats are saved and
    // given back to its text by the last insertBlock below.
    const QTextBlockFormat after = cursor.blockFormat();
    const QTextCharFormat afterLook = cursor.blockCharFormat();
    // The smallest practical font, so that the line around an object adds little to the row's
    // height.
    QTextCharFormat tiny;
    tiny.setFontPointSize(1);
    for (std::size_t r = 0; r < taken.rows.size(); ++r) {
        QTextBlockFormat placeholder;
        placeholder.setProperty(gridTable, index);
        placeholder.setProperty(gridRow, static_cast<int>(r));
        cursor.insertBlock(placeholder, tiny);
        QTextCharFormat object = tiny;
        object.setObjectType(gridObject);
        object.setProperty(gridTable, index);
        object.setProperty(gridRow, static_cast<int>(r));
        object.setProperty(gridHeight, taken.rows[r].height);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    cursor.insertBlock(after, afterLook);
    // The selection runs from one position before the first cell to one past the last, so that the
    // table itself is removed and not merely the text in its cells.
    cursor.setPosition(table.firstPosition() - 1);
    cursor.setPosition(table.lastPosition() + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    tables_.push_back(std::move(taken));
}

// Call after the text has its page size and before it is drawn. It follows the rows down the pages
// by calculation and enlarges those that open a new page, so that the header rows fit above them.
void GridTables::reserveHeaders(QTextDocument& text) {
    if (tables_.empty()) {
        return;
    }
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    // Finds the rows' paragraphs again by their numbers, as take() stores no blocks.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(gridTable)) {
            const auto table = static_cast<std::size_t>(format.intProperty(gridTable));
            const auto row = static_cast<std::size_t>(format.intProperty(gridRow));
            if (table < tables_.size() && row < tables_[table].rows.size()) {
                tables_[table].rows[row].placeholder = block;
            }
        }
    }
    // Below its object a row's line keeps the descent of its font.
    for (const Table& table : tables_) {
        const QTextBlock& first =
            table.rows.empty() ? QTextBlock() : table.rows.front().placeholder;
        if (first.isValid() && first.layout() && first.layout()->lineCount() > 0) {
            // What a line measures beyond its object, 4 for a line of 54 around an object of 50.
            // All row paragraphs use the same tiny font, so one row that has been laid out serves
            // for every table.
            descent_ =
                std::max(first.layout()->lineAt(0).height() - table.rows.front().height, 0.0);
            break;
        }
    }
    // A row that would reach past a page's foot moves to the next page; a page the table goes
    // on to starts with its header rows, drawn by the row that opens it, which grows by them.
    const qreal pageHeight = text.pageSize().height();
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    for (Table& table : tables_) {
        // A table without header rows has nothing to repeat.
        if (table.headerRows == 0 || table.rows.empty() ||
            !table.rows.front().placeholder.isValid()) {
            continue;
        }
        qreal headers = 0;
        for (int r = 0; r < table.headerRows; ++r) {
            // Each header row takes its height plus the descent, the same step drawObject advances
            // by.
            headers += table.rows[r].height + descent_;
        }
        qreal y = layout->blockBoundingRect(table.rows.front().placeholder).top();
        int page = static_cast<int>(std::floor((y + tolerance) / pageHeight));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            Row& row = table.rows[r];
            qreal pitch = row.height + descent_;
            // On pages 1000 high, a row of pitch 40 at 970 would end at 1010, so it moves to 1000
            // on the next page. With headers of 100 its pitch becomes 140 and the next row starts
            // at 1140. The second condition leaves a row already at the top of its page where it
            // is, as moving would gain it nothing.
            if (y + pitch > (page + 1) * pageHeight && y > page * pageHeight + tolerance) {
                ++page;
                y = page * pageHeight;
                // Header rows themselves never get headers above them, and neither does a row that
                // together with them would exceed a page.
                if (static_cast<int>(r) >= table.headerRows && headers + pitch <= pageHeight &&
                    row.placeholder.isValid()) {
                    row.headersAbove = true;
                    pitch += headers;
                    QTextCharFormat object = row.placeholder.begin().fragment().charFormat();
                    // `headers` already counts a descent for each header row, while this row's own
                    // comes from the line around the object.
                    object.setProperty(gridHeight, headers + row.height);
                    cursor.setPosition(row.placeholder.position());
                    // Selects the single object character, whose format carries the height.
                    cursor.setPosition(row.placeholder.position() + 1, QTextCursor::KeepAnchor);
                    cursor.setCharFormat(object);
                }
            }
            y += pitch;
        }
    }
    cursor.endEditBlock();
    // Qt lays out again only the rows whose objects grew; the rest must move down with them.
    text.markContentsDirty(0, text.characterCount());
}

// Only the height matters to the layout. One pixel of width is enough, since drawRow takes its
// horizontal positions from the table's edges and not from the object.
QSizeF GridTables::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return QSizeF(1, format.doubleProperty(gridHeight));
}

// Called by Qt's layout for each row object it paints. Just the top of `rect` is used.
void GridTables::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
    const auto index = static_cast<std::size_t>(format.intProperty(gridTable));
    const auto row = static_cast<std::size_t>(format.intProperty(gridRow));
    // Numbers that match no stored row draw nothing.
    if (index >= tables_.size() || row >= tables_[index].rows.size()) {
        return;
    }
    const Table& table = tables_[index];
    painter->save();
    qreal y = rect.top();
    // The object was made taller by exactly these rows, so the headers fill its upper part and the
    // row itself follows below.
    if (table.rows[row].headersAbove) {
        for (int header = 0; header < table.headerRows; ++header) {
            drawRow(*painter, table, table.rows[header], y);
            y += table.rows[header].height + descent_;
        }
    }
    drawRow(*painter, table, table.rows[row], y);
    painter->restore();
}

void GridTables::drawRow(QPainter& painter, const Table& table, const Row& row, qreal top) const {
    for (const Cell& cell : row.cells) {
        const qreal left = table.indent + table.columnLeft[cell.column];
        const qreal right = table.indent + table.columnLeft[cell.column + cell.span];
        // The descent belongs to the box, so a row's lower edge falls on the upper edge of the
        // next and no gap shows between backgrounds.
        const QRectF box(left, top, right - left, row.height + descent_);
        if (cell.background.style() != Qt::NoBrush) {
            painter.fillRect(box, cell.background);
        }
        const qreal width = std::max(box.width() - cell.paddingLeft - cell.paddingRight, 1.0);
        // For text whose formats state no colour of their own; set again for each cell because the
        // edges below change the pen.
        painter.setPen(palette_.text().color());
        for (const Paragraph& paragraph : cell.paragraphs) {
            // Laid out anew at each draw from the stored text, with the same font, formats and
            // width as in take(), so the lines fall into the height measured there.
            QTextLayout layout(paragraph.text, paragraph.font, measuredOn(device_));
            prepare(layout, paragraph.formats, paragraph.alignment);
            layOut(layout, width);
            layout.draw(&painter,
                        QPointF(left + cell.paddingLeft, top + cell.paddingTop + paragraph.top));
        }
        // Painted after background and text. Neighbouring cells share a side, so both draw on the
        // same line and the later one lies on top.
        for (const auto& [edge, from, to] :
             {std::tuple{&cell.top, box.topLeft(), box.topRight()},
              std::tuple{&cell.bottom, box.bottomLeft(), box.bottomRight()},
              std::tuple{&cell.left, box.topLeft(), box.bottomLeft()},
              std::tuple{&cell.right, box.topRight(), box.bottomRight()}}) {
            if (edge->width > 0) {
                // Centred on the cell's side, half of the line to each side of it; the square cap
                // closes the corners.
                painter.setPen(QPen(edge->brush, edge->width, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(from, to);
            }
        }
    }
}

}  // namespace kelvo
