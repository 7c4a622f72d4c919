#pragma once

// The tables of a Word part, planned in a first pass over its XML so that each is made whole
// at once (Qt redoes a table's whole grid after every change of its shape): the grid, spans,
// widths, shading and borders. Tables inside table cells are not planned; their text flows
// into the cell.

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QTextTable>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/RunLook.h"
#include "engine/document/model/StyledTextBuilder.h"

namespace kelvo {

struct DocxBorder {
    double width = 0;  ///< points; 0 for none
    QColor colour;
};

struct DocxBorders {
    std::optional<DocxBorder> top, left, bottom, right, insideH, insideV;
    bool any() const;
};

/// What a table style gives the cells of one of its parts (w:tblStylePr): their fill, their
/// lines (top, bottom, left and right at the part's edges, insideH and insideV within it) and
/// the look of their text.
struct DocxCellLook {
    std::optional<QColor> shading;
    DocxBorders borders;
    RunLook run;
};

/// A table style's parts by w:tblStylePr's type ("wholeTable", "firstRow", "band1Horz", ...)
/// and the rows and columns a band takes.
struct DocxTableStyle {
    std::map<QString, DocxCellLook> parts;
    std::optional<int> rowBand;
    std::optional<int> columnBand;
};

/// Which parts of its style a table shows (w:tblLook); Word's default without one.
struct DocxTableLook {
    bool firstRow = true;
    bool lastRow = false;
    bool firstColumn = true;
    bool lastColumn = false;
    bool rowBands = true;
    bool columnBands = false;
};

struct DocxCellPlan {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    bool continuesAbove = false;  ///< a vertically merged cell below the first: no text
    std::optional<QColor> shading;
    DocxBorders borders;
    std::optional<QMarginsF> margins;  ///< w:tcMar, points
    /// What the table style's parts give the cell: its fill, edges and text look.
    std::optional<QColor> styleShading;
    DocxBorders styleBorders;
    RunLook styleRun;
};

struct DocxTablePlan {
    std::vector<double> columnWidths;  ///< points, from the grid
    int rows = 0;
    int columns = 0;
    int headerRows = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    double indent = 0;  ///< points
    QString style;
    DocxBorders borders;              ///< the table's own; the style's when it states none
    std::vector<DocxCellPlan> cells;  ///< in the order of the part's w:tc elements
    /// Each row's stated height in points (0 for none) and whether it is exact.
    std::vector<std::pair<double, bool>> rowHeights;
    /// The cells' margins (top, left, bottom, right) in points, where the table states them.
    std::optional<QMarginsF> cellMargins;
    DocxTableLook look;
    std::optional<int> rowBand;  ///< w:tblStyleRowBandSize of the table itself
    std::optional<int> columnBand;
};

namespace DocxTables {

/// The top-level tables of the part `xml`, in order; `onSection` is called on each section's
/// properties (w:sectPr) on the way. Throws ConvertError for malformed XML, or a table wider
/// than any word processor makes.
std::deque<DocxTablePlan> planOf(const QByteArray& xml,
                                 const std::function<void(SafeXmlReader&)>& onSection = {});

/// Reads a w:tblBorders or w:tcBorders element the reader stands on.
DocxBorders readBorders(SafeXmlReader& reader);

/// Gives each cell of `plan` what the parts of `style` that hold it give: the first and last
/// row and column where the table's look shows them, its band of rows or columns, the whole
/// table; a higher part's fill, line or text look over a lower one's.
void applyStyle(DocxTablePlan& plan, const DocxTableStyle& style);

/// Reads a w:tblStylePr element the reader stands on into `look`; `readRun` reads its w:rPr.
void readCellLook(SafeXmlReader& reader, DocxCellLook& look,
                  const std::function<void(SafeXmlReader&, RunLook&)>& readRun);

/// Inserts the table of `plan` with `out`, framed for a column `columnPoints` wide; the
/// style's borders stand in when the table states none.
QTextTable* insert(StyledTextBuilder& out, const DocxTablePlan& plan, double columnPoints,
                   const DocxBorders& styleBorders);

}  // namespace DocxTables

}  // namespace kelvo
