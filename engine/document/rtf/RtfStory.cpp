#include "RtfStory.h"

#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/ConvertError.h"
#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/RowHeights.h"

namespace kelvo {

namespace {

// Word allows 63 columns; a row that states more shares the last ones.
constexpr int maxColumns = 63;
// A cell edge past 22 inches is no page's.
constexpr int maxEdgeTwips = 31680;
// Qt lays a table out at about half a millisecond a cell; past this many cells a table is
// written as lines of tab-separated cells, which take a small part of that.
constexpr long long maxGridCells = 10'000;
// A cell without its \cellx is given an inch.
constexpr int defaultCellTwips = 1440;

using Lists = std::map<int, std::vector<QTextList*>>;

void writeParagraph(QTextCursor& cursor, const RtfParagraph& paragraph, bool& fresh,
                    double widthPoints, Lists& lists) {
    if (fresh) {
        cursor.setBlockFormat(paragraph.format);
        fresh = false;
    } else {
        cursor.insertBlock(paragraph.format, QTextCharFormat());
    }
    for (const RtfPiece& piece : paragraph.pieces) {
        if (!piece.format.isImageFormat()) {
            cursor.insertText(piece.text, piece.format);
            continue;
        }
        // Pictures are sized in Qt's pixels, the column in points.
        QTextImageFormat image = piece.format.toImageFormat();
        const double widthPixels = widthPoints * QtLengths::pixelsPerPoint;
        if (widthPixels > 0 && image.width() > widthPixels) {
            image.setHeight(image.height() * widthPixels / image.width());
            image.setWidth(widthPixels);
        }
        cursor.insertImage(image);
    }
    if (paragraph.list) {
        // A paragraph at a level ends the deeper levels: their numbers start again after it.
        std::vector<QTextList*>& levels = lists[paragraph.list->list];
        levels.resize(static_cast<std::size_t>(paragraph.list->level) + 1);
        QTextList*& list = levels.back();
        // A level whose look changed starts a list of its own.
        if (list && list->format().style() == paragraph.list->format.style()) {
            list->add(cursor.block());
        } else {
            list = cursor.createList(paragraph.list->format);
        }
    }
}

/// Appends the paragraphs of a cell merged into another, leaving out its empty ones.
void appendMerged(std::vector<RtfParagraph>& into, std::vector<RtfParagraph>& merged) {
    for (RtfParagraph& paragraph : merged) {
        if (!paragraph.pieces.empty()) {
            into.push_back(std::move(paragraph));
        }
    }
}

void writeParagraphs(QTextCursor& cursor, const std::vector<RtfParagraph>& paragraphs,
                     double widthPoints, bool fresh, Lists& lists) {
    for (const RtfParagraph& paragraph : paragraphs) {
        writeParagraph(cursor, paragraph, fresh, widthPoints, lists);
    }
}

/// A cell placed on the table's grid, with what merges into it.
struct PlacedCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    std::vector<RtfParagraph> paragraphs;
    std::optional<QColor> shading;
    std::optional<RtfCellEdge> top, left, bottom, right;  // its lines
    bool hasEdges() const { return top || left || bottom || right; }

    /// Takes the lines of `definition`, a cell it starts with or that merges into it from
    /// the right: its right side, and its top and bottom where it states them.
    void takeEdges(const RtfCellDefinition& definition, bool first) {
        if (first) {
            left = definition.left;
        }
        right = definition.right;
        top = top ? top : definition.top;
        bottom = bottom ? bottom : definition.bottom;
    }
};

class Grid {
  public:
    explicit Grid(const std::vector<RtfStory::Row>& rows);

    int columns() const { return static_cast<int>(edges_.size()); }
    /// The width of columns [first, first + count) in points.
    double widthPoints(int first, int count) const;
    std::vector<PlacedCell> place(std::vector<RtfStory::Row>& rows) const;

  private:
    /// The column whose right edge is the first at or past `twips`.
    int columnEndingAt(int twips) const;

    std::vector<int> edges_;  // right edges of the columns, in twips
    int left_ = 0;
};

Grid::Grid(const std::vector<RtfStory::Row>& rows) {
    std::vector<int> edges;
    left_ = maxEdgeTwips;
    for (const auto& row : rows) {
        left_ = std::min(left_, row.definition.leftTwips);
        for (const RtfCellDefinition& cell : row.definition.cells) {
            edges.push_back(cell.rightTwips);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (edges.size() > maxColumns) {
        // Keep evenly chosen edges and the last; cells between share a column.
        std::vector<int> kept;
        const std::size_t step = (edges.size() + maxColumns - 1) / maxColumns;
        for (std::size_t i = step - 1; i < edges.size(); i += step) {
            kept.push_back(edges[i]);
        }
        if (kept.back() != edges.back()) {
            kept.back() = edges.back();
        }
        edges = std::move(kept);
    }
    edges_ = std::move(edges);
    if (!edges_.empty() && left_ >= edges_.front()) {
        left_ = edges_.front() - defaultCellTwips;  // a row starting past its first edge
    }
}

double Grid::widthPoints(int first, int count) const {
    const int start = first == 0 ? left_ : edges_[first - 1];
    return (edges_[first + count - 1] - start) / 20.0;
}

int Grid::columnEndingAt(int twips) const {
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), twips);
    return std::min(static_cast<int>(at - edges_.begin()), columns() - 1);
}

std::vector<PlacedCell> Grid::place(std::vector<RtfStory::Row>& rows) const {
    const int columnCount = columns();
    std::vector<PlacedCell> placed;
    // Which placed cell starts at each column of the row above, for vertical merges.
    std::vector<int> above(static_cast<std::size_t>(columnCount), -1);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        RtfStory::Row& row = rows[r];
        std::vector<int> here(static_cast<std::size_t>(columnCount), -1);
        int next = 0;  // the first column not yet taken in this row
        int last = -1;
        for (std::size_t i = 0; i < row.definition.cells.size(); ++i) {
            const RtfCellDefinition& definition = row.definition.cells[i];
            std::vector<RtfParagraph> content =
                i < row.cells.size() ? std::move(row.cells[i]) : std::vector<RtfParagraph>();
            const int end = columnEndingAt(definition.rightTwips);
            if (next >= columnCount || end < next) {
                // Edges out of order: the cell's text joins the last one.
                if (last >= 0) {
                    appendMerged(placed[last].paragraphs, content);
                }
                continue;
            }
            const int start = next;
            next = end + 1;
            if (definition.mergesLeft && last >= 0 && placed[last].row == r &&
                placed[last].rowSpan == 1) {
                placed[last].columnSpan = end - placed[last].column + 1;
                placed[last].takeEdges(definition, false);
                appendMerged(placed[last].paragraphs, content);
                continue;
            }
            const int master = above[start];
            if (definition.mergesUp && master >= 0 && placed[master].column == start &&
                placed[master].column + placed[master].columnSpan == end + 1 &&
                placed[master].row + placed[master].rowSpan == r) {
                ++placed[master].rowSpan;
                appendMerged(placed[master].paragraphs, content);
                here[start] = master;
                last = -1;
                continue;
            }
            placed.push_back(
                {r, start, 1, end - start + 1, std::move(content), definition.shading});
            placed.back().takeEdges(definition, true);
            last = static_cast<int>(placed.size()) - 1;
            here[start] = last;
        }
        above = std::move(here);
    }
    return placed;
}

// The lines a cell draws along its sides; a side without one draws none.
void setEdges(QTextTableCellFormat& format, const PlacedCell& definition) {
    const auto widthOf = [](const std::optional<RtfCellEdge>& edge) {
        return edge ? edge->widthPoints * QtLengths::pixelsPerPoint : 0.0;
    };
    const auto styleOf = [](const std::optional<RtfCellEdge>& edge) {
        return edge && edge->widthPoints > 0 ? QTextFrameFormat::BorderStyle_Solid
                                             : QTextFrameFormat::BorderStyle_None;
    };
    const auto brushOf = [](const std::optional<RtfCellEdge>& edge) {
        return QBrush(edge ? edge->colour : QColor(Qt::black));
    };
    format.setTopBorder(widthOf(definition.top));
    format.setTopBorderStyle(styleOf(definition.top));
    format.setTopBorderBrush(brushOf(definition.top));
    format.setBottomBorder(widthOf(definition.bottom));
    format.setBottomBorderStyle(styleOf(definition.bottom));
    format.setBottomBorderBrush(brushOf(definition.bottom));
    format.setLeftBorder(widthOf(definition.left));
    format.setLeftBorderStyle(styleOf(definition.left));
    format.setLeftBorderBrush(brushOf(definition.left));
    format.setRightBorder(widthOf(definition.right));
    format.setRightBorderStyle(styleOf(definition.right));
    format.setRightBorderBrush(brushOf(definition.right));
}

QTextTableFormat tableFormatOf(const Grid& grid, const RtfRowDefinition& first, double scale,
                               bool bordered) {
    QTextTableFormat format;
    QList<QTextLength> widths;
    for (int column = 0; column < grid.columns(); ++column) {
        widths.append(QTextLength(QTextLength::FixedLength,
                                  grid.widthPoints(column, 1) * scale * QtLengths::pixelsPerPoint));
    }
    format.setColumnWidthConstraints(widths);
    // Lines where the document draws any, as a thin grid; none where it draws none.
    format.setBorder(bordered ? 0.5 * QtLengths::pixelsPerPoint : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    // The cells' padding is their own: \trgaph pads the sides only, not the top and bottom.
    format.setCellPadding(0);
    format.setAlignment(first.alignment);
    return format;
}

/// Writes `rows` as one paragraph a row, its cells separated by tabs and the paragraphs of a
/// cell by line breaks.
void writeRowsAsLines(QTextCursor& cursor, std::vector<RtfStory::Row>& rows, double widthPoints,
                      bool& fresh) {
    Lists none;
    for (RtfStory::Row& row : rows) {
        RtfParagraph line;
        for (std::size_t cell = 0; cell < row.cells.size(); ++cell) {
            if (cell > 0) {
                line.pieces.push_back({QStringLiteral("\t"), QTextCharFormat()});
            }
            for (std::size_t i = 0; i < row.cells[cell].size(); ++i) {
                RtfParagraph& paragraph = row.cells[cell][i];
                if (i > 0) {
                    line.pieces.push_back({QString(QChar::LineSeparator), QTextCharFormat()});
                } else if (cell == 0) {
                    line.format = paragraph.format;
                }
                std::move(paragraph.pieces.begin(), paragraph.pieces.end(),
                          std::back_inserter(line.pieces));
            }
        }
        writeParagraph(cursor, line, fresh, widthPoints, none);
    }
}

void writeTable(QTextCursor& cursor, std::vector<RtfStory::Row>& rows, double widthPoints,
                bool& fresh) {
    const Grid grid(rows);
    if (grid.columns() == 0) {
        return;
    }
    const auto cells = static_cast<long long>(rows.size()) * grid.columns();
    if (cells > RichLimits::maxParagraphs) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document has a table larger than I can lay out"));
    }
    if (cells > maxGridCells) {
        writeRowsAsLines(cursor, rows, widthPoints, fresh);
        return;
    }
    const std::vector<PlacedCell> placed = grid.place(rows);
    // A table wider than the column is narrowed to fit it.
    const double total = grid.widthPoints(0, grid.columns());
    const double scale = total > widthPoints && widthPoints > 0 ? widthPoints / total : 1.0;
    // Lines the cells draw themselves take the place of the thin grid of the row's sides.
    const bool cellLines = std::any_of(placed.begin(), placed.end(),
                                       [](const PlacedCell& cell) { return cell.hasEdges(); });
    const bool bordered =
        !cellLines && std::any_of(rows.begin(), rows.end(),
                                  [](const RtfStory::Row& row) { return row.definition.bordered; });
    QTextTable* table =
        cursor.insertTable(static_cast<int>(rows.size()), grid.columns(),
                           tableFormatOf(grid, rows.front().definition, scale, bordered));
    const auto headings = std::find_if(
        rows.begin(), rows.end(), [](const RtfStory::Row& row) { return !row.definition.repeats; });
    if (headings != rows.begin()) {
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(static_cast<int>(headings - rows.begin()));
        table->setFormat(format);
    }
    const double paddingPoints =
        std::clamp(rows.front().definition.gapTwips, 0, 1440) / OfficeUnits::twipsPerPoint;
    for (const PlacedCell& cell : placed) {
        if (cell.rowSpan > 1 || cell.columnSpan > 1) {
            table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        }
    }
    for (const PlacedCell& cell : placed) {
        QTextTableCell target = table->cellAt(cell.row, cell.column);
        const int height = rows[static_cast<std::size_t>(cell.row)].definition.heightTwips;
        {
            QTextTableCellFormat format = target.format().toTableCellFormat();
            format.setLeftPadding(paddingPoints * QtLengths::pixelsPerPoint);
            format.setRightPadding(paddingPoints * QtLengths::pixelsPerPoint);
            format.setTopPadding(0);
            format.setBottomPadding(0);
            if (cell.shading) {
                format.setBackground(*cell.shading);
            }
            if (cellLines) {
                setEdges(format, cell);
            }
            if (height != 0) {
                format.setProperty(RowHeights::stated, QtLengths::pixelsOfTwips(std::abs(height)));
                format.setProperty(RowHeights::exact, height < 0);
            }
            target.setFormat(format);
        }
        QTextCursor inside = target.firstCursorPosition();
        Lists lists;
        writeParagraphs(inside, cell.paragraphs,
                        grid.widthPoints(cell.column, cell.columnSpan) * scale - 2 * paddingPoints,
                        true, lists);
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    fresh = true;  // Qt keeps an empty paragraph after every table
}

}  // namespace

void RtfStory::add(const QString& text, const QTextCharFormat& format) {
    QString shown = text;
    for (QChar& c : shown) {
        // Paragraphs end only at paragraph marks; other control characters show as spaces.
        if (c == QChar::ParagraphSeparator) {
            c = QChar::LineSeparator;
        } else if (c.unicode() < 0x20 && c != u'\t') {
            c = u' ';
        }
    }
    open_.pieces.push_back({shown, format});
}

void RtfStory::endParagraph(const QTextBlockFormat& format, std::optional<RtfListPlace> list,
                            bool inTable) {
    open_.format = format;
    open_.list = std::move(list);
    if (inTable) {
        cell_.push_back(std::move(open_));
    } else {
        finishTable();
        blocks_.push_back({std::move(open_), {}});
    }
    open_ = RtfParagraph();
}

void RtfStory::endCell(const QTextBlockFormat& format, std::optional<RtfListPlace> list) {
    if (!paragraphEmpty() || cell_.empty()) {
        endParagraph(format, std::move(list), true);
    }
    cells_.push_back(std::move(cell_));
    cell_.clear();
}

void RtfStory::endRow(const RtfRowDefinition& definition) {
    if (!paragraphEmpty() || !cell_.empty()) {
        endCell(QTextBlockFormat(), std::nullopt);  // text after the last \cell
    }
    Row row{definition, std::move(cells_)};
    cells_.clear();
    std::vector<RtfCellDefinition>& defined = row.definition.cells;
    if (defined.size() < row.cells.size()) {
        // More cells than the row defines: the last defined cell's room is shared by it and
        // those after it; without any definition each cell is an inch wide.
        const std::size_t shared = defined.empty() ? 0 : defined.size() - 1;
        const int left = shared > 0 ? defined[shared - 1].rightTwips : row.definition.leftTwips;
        const int count = static_cast<int>(row.cells.size() - shared);
        const int right =
            defined.empty() ? left + defaultCellTwips * count : defined.back().rightTwips;
        const RtfCellDefinition look = defined.empty() ? RtfCellDefinition() : defined.back();
        defined.resize(shared);
        for (int i = 1; i <= count; ++i) {
            RtfCellDefinition cell = look;
            cell.rightTwips =
                left + static_cast<int>(static_cast<long long>(right - left) * i / count);
            defined.push_back(cell);
        }
    }
    for (RtfCellDefinition& cell : row.definition.cells) {
        cell.rightTwips = std::clamp(cell.rightTwips, -maxEdgeTwips, maxEdgeTwips);
    }
    if (!row.definition.cells.empty()) {
        rows_.push_back(std::move(row));
    }
}

void RtfStory::finishTable() {
    if (!cell_.empty() || !cells_.empty()) {
        endRow(RtfRowDefinition());  // a table whose last row has no \row
    }
    if (!rows_.empty()) {
        blocks_.push_back({std::nullopt, std::move(rows_)});
        rows_.clear();
    }
}

bool RtfStory::write(QTextCursor& cursor, double widthPoints, bool freshBlock) {
    if (!paragraphEmpty()) {
        endParagraph(QTextBlockFormat(), std::nullopt, false);
    }
    finishTable();
    Lists lists;
    bool fresh = freshBlock;
    for (Block& block : blocks_) {
        if (block.paragraph) {
            writeParagraph(cursor, *block.paragraph, fresh, widthPoints, lists);
        } else {
            writeTable(cursor, block.table, widthPoints, fresh);
        }
    }
    return fresh;
}

}  // namespace kelvo
