#pragma once

// The styled text as the writers see it: paragraphs of runs, and tables of such paragraphs,
// with every attribute spelled out, taken from a QTextDocument.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTextDocument>
#include <optional>
#include <vector>

namespace kelvo {

/// A picture of the text, as the writers embed it.
struct RichPicture {
    QByteArray bytes;  ///< PNG, or JPEG where the document holds a JPEG
    bool jpeg = false;
    QSize pixels;
    QSizeF points;  ///< the size it is shown at
};

struct RichRun {
    QString text;                        ///< line breaks as QChar::LineSeparator, tabs as '\t'
    std::optional<RichPicture> picture;  ///< a picture in place of text
    QString family;
    double pointSize = 0;  ///< 0 when the run keeps the document's size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool fixedPitch = false;
    bool superscript = false;
    bool subscript = false;
    std::optional<QColor> colour;
    QString href;
};

struct RichParagraph {
    std::vector<RichRun> runs;
    int headingLevel = 0;  ///< 1 to 6, 0 for body text
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBeforeTwips = 0;  ///< the paragraph's top and bottom margins, in 1/20 point
    int spaceAfterTwips = 0;
    int leftIndentTwips = 0;  ///< with a list item's indent by its level
    int rightIndentTwips = 0;
    int firstLineIndentTwips = 0;  ///< negative for a hanging indent
    bool rightToLeft = false;
    bool pageBreakBefore = false;
};

/// The cell that covers one place of a table's grid: where it starts and how far it spans.
struct RichCellPlace {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    std::optional<QColor> background;
};

struct RichTable {
    /// rows of cells of paragraphs
    std::vector<std::vector<std::vector<RichParagraph>>> rows;
    int columns = 0;
    /// The cell covering each place, by row and column, beside `rows`.
    std::vector<std::vector<RichCellPlace>> places;
    std::vector<int> columnWidthsTwips;  ///< one a column
};

struct RichBlock {
    std::optional<RichParagraph> paragraph;
    std::optional<RichTable> table;
};

struct RichModel {
    std::vector<RichBlock> blocks;
    QString defaultFamily;         ///< empty unless the document sets its default font
    double defaultPointSize = 12;  ///< the document's own, or 12
    int columnTwips = 0;           ///< the width of the page's text column
};

/// The model of `text`. List items carry their visible marker ("• ", "1. ") as text; tables
/// inside table cells are flattened into the cell's paragraphs.
RichModel richModelOf(const QTextDocument& text);

/// The family to write for a monospaced run that names none.
inline constexpr const char* monospaceFamily = "Courier New";

}  // namespace kelvo
