/*
 * Plans a document's outermost tables from its XML and builds them as Qt text tables. planOf makes
 * one forward pass that gathers rows, cells, widths and borders, then settles vertical merges once
 * a table is complete. applyStyle works on such a finished plan, because it needs the final spans
 * and table size, and stores the style's share in the cells beside their own settings. It has to
 * run before insert, which combines both when it formats the cells and then merges them. Lengths
 * are points in the plan and become pixels when the Qt formats are made.
 */
#include "DocxTables.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/ConvertError.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RowHeights.h"
#include "engine/document/model/RunLook.h"

namespace kelvo {

namespace {

// Word allows 63 columns; more is no table anyone made.
constexpr int maxColumns = 1000;
using OfficeUnits::eighthsPerPoint;
using OfficeUnits::twipsPerPoint;
// Word's default cell margins, 0.08 inch left and right.
constexpr double cellPadding = 5.4;

// Negative lengths become 0, as does text that is not a whole number; 1440 twips give 72 points.
double twipsOf(const QString& value) {
    bool ok = false;
    const int twips = value.toInt(&ok);
    return ok ? std::clamp(twips, 0, OfficeUnits::maxTwips) / twipsPerPoint : 0;
}

// A line of kind "none" comes back as a plain DocxBorder, not as an absent one. The edge then
// counts as stated and hides whatever the style or the table would draw there.
DocxBorder borderOf(const SafeXmlReader& reader) {
    const QString kind = reader.attribute(u"w:val");
    if (kind.isEmpty() || kind == u"nil" || kind == u"none") {
        return {};
    }
    bool ok = false;
    const int eighths = reader.attribute(u"w:sz").toInt(&ok);
    DocxBorder border;
    // The size is in eighths of a point and is held between 2 and 96, so a line is 0.25 to 12
    // points wide; w:sz="4" gives 0.5, the same as an unreadable size.
    border.width = ok ? std::clamp(eighths, 2, 96) / eighthsPerPoint : 0.5;
    const QString colour = reader.attribute(u"w:color");
    border.colour =
        colour.isEmpty() || colour == u"auto" ? QColor(Qt::black) : QColor(u'#' + colour);
    if (!border.colour.isValid()) {
        border.colour = Qt::black;
    }
    return border;
}

// Nothing is returned for an automatic or unreadable fill, so that the shading of a lower layer
// can show through.
std::optional<QColor> shadingOf(const SafeXmlReader& reader) {
    const QString fill = reader.attribute(u"w:fill");
    if (fill.isEmpty() || fill == u"auto") {
        return std::nullopt;
    }
    const QColor colour(u'#' + fill);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

// A span is at least 1, so a cell always moves the column count on, even when its value is 0 or
// unreadable.
int spanOf(const SafeXmlReader& reader) {
    bool ok = false;
    const int span = reader.attribute(u"w:val").toInt(&ok);
    return ok ? std::clamp(span, 1, maxColumns) : 1;
}

/// Gives each cell that starts a vertical merge the rows it spans.
void spanMergedRows(DocxTablePlan& plan) {
    // Cells are stored in document order, so a merge is met from its top row down. Indexes into
    // plan.cells stand for the starting cells.
    std::map<int, std::size_t> openMerges;  // by column: the cell that started it
    for (std::size_t index = 0; index < plan.cells.size(); ++index) {
        DocxCellPlan& cell = plan.cells[index];
        const auto open = openMerges.find(cell.column);
        // A continuation has to start in the same column and be as wide as the cell above;
        // otherwise the merged area would not be a rectangle.
        if (cell.continuesAbove && open != openMerges.end() &&
            plan.cells[open->second].columnSpan == cell.columnSpan) {
            DocxCellPlan& first = plan.cells[open->second];
            // The span grows with each continuation: a merge that starts in row 1 has span 2 after
            // row 2 and span 3 after row 3.
            first.rowSpan = cell.row - first.row + 1;
            continue;
        }
        cell.continuesAbove = false;  // nothing above to continue: a cell of its own
        // A new cell ends the merges that start in any column it covers, then enters itself as the
        // one a later row may continue. Plain cells are entered as well, so a continuation below
        // one of them joins it.
        for (int column = cell.column; column < cell.column + cell.columnSpan; ++column) {
            openMerges.erase(column);
        }
        openMerges[cell.column] = index;
    }
}

}  // namespace

// An edge that is stated but has no width does not count, since it draws nothing. insert uses this
// to choose between the table's borders and the style's.
bool DocxBorders::any() const {
    for (const auto* edge : {&top, &left, &bottom, &right, &insideH, &insideV}) {
        if (*edge && (*edge)->width > 0) {
            return true;
        }
    }
    return false;
}

namespace {

// A table's or a cell's margins, in points, up to the end of the element the reader is on.
QMarginsF readMargins(SafeXmlReader& reader) {
    QMarginsF margins(cellPadding, 0, cellPadding, 0);  // Word's defaults: left and right
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        // A width in percent cannot be turned into points here, so that side keeps its default.
        if (!reader.isStart() || reader.attribute(u"w:type") == u"pct") {
            continue;
        }
        const QStringView name = reader.name();
        const double width = std::max(twipsOf(reader.attribute(u"w:w")), 0.0);
        if (name == u"w:top") {
            margins.setTop(width);
        } else if (name == u"w:bottom") {
            margins.setBottom(width);
        } else if (name == u"w:left" || name == u"w:start") {
            margins.setLeft(width);
        } else if (name == u"w:right" || name == u"w:end") {
            margins.setRight(width);
        }
    }
    return margins;
}

// w:tblLook: its bits in w:val (Word 2007), or an attribute for each (later versions).
DocxTableLook lookOf(const SafeXmlReader& reader) {
    DocxTableLook look;
    bool ok = false;
    // The value is hexadecimal text. "04A0" sets 0x0400, 0x0080 and 0x0020: first row and first
    // column on, column bands off. Row bands stay on because the two band bits are negative, and
    // 0x0200 is not set.
    const int bits = reader.attribute(u"w:val").toInt(&ok, 16);
    if (ok) {
        look.firstRow = bits & 0x0020;
        look.lastRow = bits & 0x0040;
        look.firstColumn = bits & 0x0080;
        look.lastColumn = bits & 0x0100;
        look.rowBands = !(bits & 0x0200);
        look.columnBands = !(bits & 0x0400);
    }
    // The separate attributes come second and so win over the bits, while an absent one leaves its
    // bit's result alone. The last tuple member turns the negative band attributes round:
    // w:noHBand switched on makes rowBands false.
    for (const auto& [attribute, flag, shows] :
         {std::tuple{u"w:firstRow", &look.firstRow, true},
          std::tuple{u"w:lastRow", &look.lastRow, true},
          std::tuple{u"w:firstColumn", &look.firstColumn, true},
          std::tuple{u"w:lastColumn", &look.lastColumn, true},
          std::tuple{u"w:noHBand", &look.rowBands, false},
          std::tuple{u"w:noVBand", &look.columnBands, false}}) {
        const QString given = reader.attribute(QStringView(attribute));
        if (!given.isEmpty()) {
            *flag = switchedOn(given) == shows;
        }
    }
    return look;
}

// Zero and negative sizes give nothing, so the style's size or 1 is used instead. This also keeps
// partsHolding from dividing by zero.
std::optional<int> bandOf(const SafeXmlReader& reader) {
    bool ok = false;
    const int size = reader.attribute(u"w:val").toInt(&ok);
    return ok && size > 0 ? std::optional(std::min(size, maxColumns)) : std::nullopt;
}

}  // namespace

// Adds to `look` without clearing it, so whatever the element does not mention keeps its earlier
// value. Run properties are left to the caller's readRun.
void DocxTables::readCellLook(SafeXmlReader& reader, DocxCellLook& look,
                              const std::function<void(SafeXmlReader&, RunLook&)>& readRun) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:rPr") {
            readRun(reader, look.run);
        } else if (name == u"w:shd") {
            look.shading = shadingOf(reader);
        } else if (name == u"w:tcBorders" || name == u"w:tblBorders") {
            const DocxBorders read = readBorders(reader);
            for (const auto& [into, from] : {std::pair{&look.borders.top, &read.top},
                                             std::pair{&look.borders.left, &read.left},
                                             std::pair{&look.borders.bottom, &read.bottom},
                                             std::pair{&look.borders.right, &read.right},
                                             std::pair{&look.borders.insideH, &read.insideH},
                                             std::pair{&look.borders.insideV, &read.insideV}}) {
                // Borders are merged edge by edge. A later border element replaces just the edges
                // it states, and an explicit "none" counts as stated.
                if (*from) {
                    *into = *from;
                }
            }
        }
    }
}

namespace {

// A part of a table style that holds a cell, and which of the cell's edges are the part's.
struct HeldBy {
    // Points into the style's own parts, so it is valid only as long as that style lives
    // unchanged.
    const DocxCellLook* look;
    // True where the cell's edge is also the outer edge of the part; false where it lies inside
    // the part and takes one of its inner lines.
    bool top, bottom, left, right;
};

// The parts of `style` that hold `cell`, the highest first, as Word lays them over each other.
std::vector<HeldBy> partsHolding(const DocxTablePlan& plan, const DocxTableStyle& style,
                                 const DocxCellPlan& cell) {
    const DocxTableLook& look = plan.look;
    const int rows = plan.rows;
    const int columns = plan.columns;
    const int rowEnd = cell.row + cell.rowSpan;
    const int columnEnd = cell.column + cell.columnSpan;
    const bool firstRow = look.firstRow && cell.row == 0;
    // A table of one row has no last row, so its cells can only take the first-row part. The same
    // holds below for a single column.
    const bool lastRow = look.lastRow && rowEnd >= rows && rows > 1;
    const bool firstColumn = look.firstColumn && cell.column == 0;
    const bool lastColumn = look.lastColumn && columnEnd >= columns && columns > 1;
    // The body is what remains between the special rows and columns that are switched on. Bands
    // are counted from its start, and its ends are the outer edges of the bands.
    const int bodyTop = look.firstRow ? 1 : 0;
    const int bodyBottom = look.lastRow ? rows - 1 : rows;
    const int bodyLeft = look.firstColumn ? 1 : 0;
    const int bodyRight = look.lastColumn ? columns - 1 : columns;
    std::vector<HeldBy> held;
    const auto add = [&](const QString& type, bool top, bool bottom, bool left, bool right) {
        const auto part = style.parts.find(type);
        // A part the style does not define is left out, and the lower ones then decide alone.
        if (part != style.parts.end()) {
            held.push_back({&part->second, top, bottom, left, right});
        }
    };
    const bool atTop = cell.row == 0;
    const bool atBottom = rowEnd >= rows;
    const bool atLeft = cell.column == 0;
    const bool atRight = columnEnd >= columns;
    // The order of these calls is the order of rank: rows before columns, then row bands, column
    // bands and the whole table. A special row is one row high, so its top and bottom are outer
    // edges, while its left and right are outer ones just at the table's sides.
    if (firstRow) {
        add(QStringLiteral("firstRow"), true, true, atLeft, atRight);
    }
    if (lastRow) {
        add(QStringLiteral("lastRow"), true, true, atLeft, atRight);
    }
    if (firstColumn) {
        add(QStringLiteral("firstCol"), atTop, atBottom, true, true);
    }
    if (lastColumn) {
        add(QStringLiteral("lastCol"), atTop, atBottom, true, true);
    }
    if (look.rowBands && !firstRow && !lastRow) {
        // The table's own band size comes before the style's, and 1 is the last resort.
        const int band = plan.rowBand.value_or(style.rowBand.value_or(1));
        // With a first row and a band size of 2, rows 1 and 2 give 0 and take band1Horz, while
        // rows 3 and 4 give 1 and take band2Horz. Row 0 never gets here in that case, so the
        // difference is not negative.
        const bool odd = ((cell.row - bodyTop) / band) % 2 == 0;
        // Top and bottom refer to the whole body, not to a single band, so the line between two
        // bands is the part's insideH.
        add(odd ? QStringLiteral("band1Horz") : QStringLiteral("band2Horz"), cell.row == bodyTop,
            rowEnd >= bodyBottom, atLeft, atRight);
    }
    if (look.columnBands && !firstColumn && !lastColumn) {
        const int band = plan.columnBand.value_or(style.columnBand.value_or(1));
        const bool odd = ((cell.column - bodyLeft) / band) % 2 == 0;
        add(odd ? QStringLiteral("band1Vert") : QStringLiteral("band2Vert"), atTop, atBottom,
            cell.column == bodyLeft, columnEnd >= bodyRight);
    }
    // Holds every cell and comes last, so it fills in what the more specific parts leave open.
    add(QStringLiteral("wholeTable"), atTop, atBottom, atLeft, atRight);
    return held;
}

}  // namespace

// Writes only the style fields of the cells. Direct settings stay apart, so cellFormat can still
// tell them from the style's and prefer them.
void DocxTables::applyStyle(DocxTablePlan& plan, const DocxTableStyle& style) {
    if (style.parts.empty()) {
        return;
    }
    for (DocxCellPlan& cell : plan.cells) {
        const std::vector<HeldBy> held = partsHolding(plan, style, cell);
        // Run looks and shading are laid on from the lowest part up, so a higher part overwrites
        // what it states and lets the rest stand.
        for (auto part = held.rbegin(); part != held.rend(); ++part) {
            const DocxCellLook& look = *part->look;
            cell.styleRun = cell.styleRun.overlaidWith(look.run);
            if (look.shading) {
                cell.styleShading = look.shading;
            }
        }
        // Each edge from the highest part that states it: at the part's edge its outer line,
        // inside the part its inner one.
        for (const HeldBy& part : held) {
            const DocxBorders& lines = part.look->borders;
            DocxBorders& edges = cell.styleBorders;
            for (const auto& [edge, outer, inner, atEdge] :
                 {std::tuple{&edges.top, &lines.top, &lines.insideH, part.top},
                  std::tuple{&edges.bottom, &lines.bottom, &lines.insideH, part.bottom},
                  std::tuple{&edges.left, &lines.left, &lines.insideV, part.left},
                  std::tuple{&edges.right, &lines.right, &lines.insideV, part.right}}) {
                // For a first-row cell in the middle column of three, the bottom edge takes the
                // part's bottom line, but left and right take its insideV.
                const std::optional<DocxBorder>& line = atEdge ? *outer : *inner;
                // This loop runs from the highest part down, so the first line found stays and
                // lower parts fill the gaps.
                if (!*edge && line) {
                    *edge = line;
                }
            }
        }
    }
}

// An edge that is not mentioned stays empty, which differs from one stated as "none": just the
// empty one lets another layer decide. The start and end names are read as left and right.
DocxBorders DocxTables::readBorders(SafeXmlReader& reader) {
    DocxBorders borders;
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:top") {
            borders.top = borderOf(reader);
        } else if (name == u"w:left" || name == u"w:start") {
            borders.left = borderOf(reader);
        } else if (name == u"w:bottom") {
            borders.bottom = borderOf(reader);
        } else if (name == u"w:right" || name == u"w:end") {
            borders.right = borderOf(reader);
        } else if (name == u"w:insideH") {
            borders.insideH = borderOf(reader);
        } else if (name == u"w:insideV") {
            borders.insideV = borderOf(reader);
        }
    }
    return borders;
}

// Returns one plan for each outermost table, in document order. Tables inside cells get no plan of
// their own. Throws ConvertError when a table has more than maxColumns columns.
std::deque<DocxTablePlan> DocxTables::planOf(const QByteArray& xml,
                                             const std::function<void(SafeXmlReader&)>& onSection) {
    std::deque<DocxTablePlan> plans;
    SafeXmlReader reader(xml);
    int tableDepth = 0;
    int column = 0;
    bool inRowProperties = false;
    bool headerRow = false;
    DocxTablePlan* plan = nullptr;
    // Set from a cell's start to its end. It also tells the cell's properties from the table's,
    // since some element names occur in both places.
    DocxCellPlan* cell = nullptr;
    while (reader.next()) {
        const QStringView name = reader.name();
        if (reader.isEnd()) {
            if (name == u"w:tbl" && --tableDepth == 0) {
                // The grid and the rows may disagree, so the larger count wins and each cell has a
                // column to stand in.
                plan->columns =
                    std::max(plan->columns, static_cast<int>(plan->columnWidths.size()));
                // Merges are settled here because they need the rows below the starting cell, and
                // a later cell can end a merge.
                spanMergedRows(*plan);
                plan = nullptr;
            } else if (tableDepth == 1 && name == u"w:tc" && cell) {
                // The column moves on at the cell's end, because the span is read from inside the
                // cell.
                column += cell->columnSpan;
                plan->columns = std::max(plan->columns, column);
                if (plan->columns > maxColumns) {
                    throw ConvertError(QT_TRANSLATE_NOOP(
                        "Kelvo", "This document has a table too wide to lay out"));
                }
                cell = nullptr;
            } else if (tableDepth == 1 && name == u"w:trPr") {
                inRowProperties = false;
            }
            continue;
        }
        if (!reader.isStart()) {
            continue;
        }
        // Comes before the table checks, since sections mostly end outside tables and would
        // otherwise be passed over.
        if (name == u"w:sectPr" && onSection) {
            onSection(reader);
            continue;
        }
        if (name == u"w:tbl") {
            // The depth is counted for nested tables too, so that their end tags are not taken for
            // the outer table's.
            if (++tableDepth == 1) {
                plan = &plans.emplace_back();
            }
            continue;
        }
        // Skips the text outside tables and the inside of nested ones, whose rows and cells must
        // not be counted in the outer table.
        if (tableDepth != 1) {
            continue;
        }
        const QString value = reader.attribute(u"w:val");
        if (name == u"w:tr") {
            ++plan->rows;
            column = 0;
            headerRow = false;
        } else if (name == u"w:trPr") {
            inRowProperties = true;
        } else if (name == u"w:trHeight" && inRowProperties) {
            // Earlier rows without a height get an entry of 0 here. Rows after the last stated
            // height get none, which is why cellFormat checks the size first.
            plan->rowHeights.resize(static_cast<std::size_t>(plan->rows));
            plan->rowHeights.back() = {std::max(twipsOf(value), 0.0),
                                       reader.attribute(u"w:hRule") == u"exact"};
        } else if (name == u"w:tblCellMar" && !cell) {
            plan->cellMargins = readMargins(reader);
        } else if (name == u"w:tcMar" && cell) {
            cell->margins = readMargins(reader);
        } else if (name == u"w:gridBefore" && inRowProperties) {
            // Skipped grid columns move the first cell to the right: after a value of 2 it stands
            // in column 2.
            column += spanOf(reader);
        } else if (name == u"w:tblHeader" && inRowProperties && switchedOn(value)) {
            // Header rows count only as an unbroken run from the top. If rows 0 and 2 are marked
            // but row 1 is not, headerRows is 1 when row 2 comes and stays 1.
            if (!headerRow && plan->headerRows == plan->rows - 1) {
                plan->headerRows = plan->rows;
            }
            headerRow = true;
        } else if (name == u"w:tc") {
            cell = &plan->cells.emplace_back();
            cell->row = plan->rows - 1;
            cell->column = column;
        } else if (name == u"w:gridCol") {
            plan->columnWidths.push_back(twipsOf(reader.attribute(u"w:w")));
            if (plan->columnWidths.size() > maxColumns) {
                throw ConvertError(
                    QT_TRANSLATE_NOOP("Kelvo", "This document has a table too wide to lay out"));
            }
        } else if (name == u"w:tblStyle") {
            plan->style = value;
        } else if (name == u"w:tblLook" && !cell) {
            plan->look = lookOf(reader);
        } else if (name == u"w:tblStyleRowBandSize" && !cell) {
            plan->rowBand = bandOf(reader);
        } else if (name == u"w:tblStyleColBandSize" && !cell) {
            plan->columnBand = bandOf(reader);
        } else if (name == u"w:jc" && !cell) {
            // Inside a cell the same element aligns a paragraph, so it is read here only while no
            // cell is open.
            plan->alignment = value == u"center"                       ? Qt::AlignHCenter
                              : (value == u"right" || value == u"end") ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
        } else if (name == u"w:tblInd") {
            plan->indent = twipsOf(reader.attribute(u"w:w"));
        } else if (name == u"w:tblBorders") {
            plan->borders = readBorders(reader);
        } else if (cell && name == u"w:gridSpan") {
            cell->columnSpan = spanOf(reader);
        } else if (cell && name == u"w:vMerge") {
            // A merge element without a value means "continue", so everything but "restart" counts
            // as a continuation until spanMergedRows has checked it.
            cell->continuesAbove = value != u"restart";
        } else if (cell && name == u"w:shd") {
            cell->shading = shadingOf(reader);
        } else if (cell && name == u"w:tcBorders") {
            cell->borders = readBorders(reader);
        }
    }
    return plans;
}

namespace {

QTextTableFormat tableFormat(const DocxTablePlan& plan, double columnPoints) {
    QTextTableFormat format;
    // The table itself draws no border and adds no padding, because cellFormat states both for
    // each cell.
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setLeftMargin(plan.indent * QtLengths::pixelsPerPoint);
    format.setAlignment(plan.alignment);
    // Qt repeats these rows at the top of each page the table runs on to.
    format.setHeaderRowCount(plan.headerRows);
    double total = 0;
    for (double width : plan.columnWidths) {
        total += width;
    }
    // Widths are set only when there is one for each column and they add up to something, which
    // also avoids a division by zero. Otherwise Qt chooses the widths.
    if (static_cast<int>(plan.columnWidths.size()) == plan.columns && total > 0) {
        QList<QTextLength> widths;
        // A table wider than the column is scaled down to it, as word processors print it.
        const bool fits = total <= columnPoints;
        // Grid widths of 200 and 400 points in a column of 468 do not fit, so they become 33.3 and
        // 66.7 percent of the full width and keep their proportion.
        for (double width : plan.columnWidths) {
            widths.append(
                fits ? QTextLength(QTextLength::FixedLength, width * QtLengths::pixelsPerPoint)
                     : QTextLength(QTextLength::PercentageLength, 100 * width / total));
        }
        format.setColumnWidthConstraints(widths);
        format.setWidth(
            fits ? QTextLength(QTextLength::FixedLength, total * QtLengths::pixelsPerPoint)
                 : QTextLength(QTextLength::PercentageLength, 100));
    }
    return format;
}

// An empty edge leaves the format untouched, while an edge of width 0 is written as an explicit
// "no line". The setters are passed in so that the four sides share this code.
void applyEdge(QTextTableCellFormat& format, const std::optional<DocxBorder>& edge,
               void (QTextTableCellFormat::*setWidth)(qreal),
               void (QTextTableCellFormat::*setBrush)(const QBrush&),
               void (QTextTableCellFormat::*setStyle)(QTextFrameFormat::BorderStyle)) {
    if (!edge) {
        return;
    }
    (format.*setWidth)(edge->width * QtLengths::pixelsPerPoint);
    (format.*setBrush)(edge->colour);
    (format.*setStyle)(edge->width > 0 ? QTextFrameFormat::BorderStyle_Solid
                                       : QTextFrameFormat::BorderStyle_None);
}

// `table` holds the borders that insert has chosen, which may be the style's and not the plan's.
QTextTableCellFormat cellFormat(const DocxTablePlan& plan, const DocxCellPlan& cell,
                                const DocxBorders& table) {
    QTextTableCellFormat format;
    // The cell's own margins come first, then the table's, then Word's defaults.
    const QMarginsF margins =
        cell.margins.value_or(plan.cellMargins.value_or(QMarginsF(cellPadding, 0, cellPadding, 0)));
    format.setTopPadding(margins.top() * QtLengths::pixelsPerPoint);
    format.setLeftPadding(margins.left() * QtLengths::pixelsPerPoint);
    format.setBottomPadding(margins.bottom() * QtLengths::pixelsPerPoint);
    format.setRightPadding(margins.right() * QtLengths::pixelsPerPoint);
    if (static_cast<std::size_t>(cell.row) < plan.rowHeights.size() &&
        plan.rowHeights[cell.row].first > 0) {
        format.setProperty(RowHeights::stated,
                           plan.rowHeights[cell.row].first * QtLengths::pixelsPerPoint);
        format.setProperty(RowHeights::exact, plan.rowHeights[cell.row].second);
    }
    if (const auto shading = cell.shading ? cell.shading : cell.styleShading) {
        format.setBackground(*shading);
    }
    // The table's edges and inner lines, each cell's own over them.
    const bool top = cell.row == 0;
    // The span is counted in, so a merged cell that reaches the last row takes the table's bottom
    // line and not an inner one. The right side works alike.
    const bool bottom = cell.row + cell.rowSpan >= plan.rows;
    const bool left = cell.column == 0;
    const bool right = cell.column + cell.columnSpan >= plan.columns;
    const auto pick = [](const std::optional<DocxBorder>& own,
                         const std::optional<DocxBorder>& style,
                         const std::optional<DocxBorder>& given) {
        // A stated edge wins even if it is "none", because the test is whether it is there and not
        // whether it is visible.
        return own ? own : style ? style : given;
    };
    const DocxBorders& own = cell.borders;
    const DocxBorders& style = cell.styleBorders;
    // A cell in row 0 falls back to the table's top line, a cell in any lower row to insideH.
    applyEdge(format, pick(own.top, style.top, top ? table.top : table.insideH),
              &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderBrush,
              &QTextTableCellFormat::setTopBorderStyle);
    applyEdge(format, pick(own.bottom, style.bottom, bottom ? table.bottom : table.insideH),
              &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderBrush,
              &QTextTableCellFormat::setBottomBorderStyle);
    applyEdge(format, pick(own.left, style.left, left ? table.left : table.insideV),
              &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderBrush,
              &QTextTableCellFormat::setLeftBorderStyle);
    applyEdge(format, pick(own.right, style.right, right ? table.right : table.insideV),
              &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderBrush,
              &QTextTableCellFormat::setRightBorderStyle);
    return format;
}

}  // namespace

QTextTable* DocxTables::insert(StyledTextBuilder& out, const DocxTablePlan& plan,
                               double columnPoints, const DocxBorders& styleBorders) {
    // A table without rows or cells still becomes a table of one cell.
    const int rows = std::max(plan.rows, 1);
    const int columns = std::max(plan.columns, 1);
    QTextTable* table = out.insertTable(rows, columns, tableFormat(plan, columnPoints));
    // The choice is made for the whole set: one visible border of the table's own is enough to
    // leave the style's set out.
    const DocxBorders& borders = plan.borders.any() ? plan.borders : styleBorders;
    for (const DocxCellPlan& cell : plan.cells) {
        // Continued cells are covered by the merge that starts above them, so their format would
        // have no use.
        if (cell.continuesAbove || cell.column >= columns || cell.row >= rows) {
            continue;
        }
        table->cellAt(cell.row, cell.column).setFormat(cellFormat(plan, cell, borders));
    }
    // Merging waits until the cells have their formats, so cellAt above still sees a plain grid.
    for (const DocxCellPlan& cell : plan.cells) {
        if (!cell.continuesAbove && (cell.rowSpan > 1 || cell.columnSpan > 1) &&
            cell.column < columns) {
            // The spans are cut to the table's size, so a merge cannot reach beyond the grid.
            table->mergeCells(cell.row, cell.column, std::min(cell.rowSpan, rows - cell.row),
                              std::min(cell.columnSpan, columns - cell.column));
        }
    }
    return table;
}

}  // namespace kelvo
