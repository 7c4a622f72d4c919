#pragma once

// The styled text as the writers see it: paragraphs of runs, and tables of such paragraphs,
// with every attribute spelled out, taken from a QTextDocument.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextListFormat>
#include <optional>
#include <vector>

namespace kelvo {

/// A picture in the text, in place of one character.
struct RichPicture {
    QImage image;
    /// The picture's file as the reader kept it (PNG or JPEG), empty when only `image` is.
    QByteArray bytes;
    QByteArray bytesFormat;  ///< "png" or "jpeg" for `bytes`
    QSizeF points;           ///< the size it is shown at
    /// What a stand-in for a picture that could not be drawn (a Windows metafile) says; such
    /// a picture's image is the grey box drawn for it.
    QString standInFor;
};

/// A picture as the file a writer stores: the bytes its reader kept, else its image as PNG;
/// empty bytes when it has neither.
struct PictureFile {
    QByteArray bytes;
    QByteArray format;  ///< "png" or "jpeg"
};
PictureFile fileOf(const RichPicture& picture);

struct RichRun {
    QString text;  ///< line breaks as QChar::LineSeparator, tabs as '\t'; empty for a picture
    std::optional<RichPicture> picture;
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
    /// For the mark that cites a footnote (its text), the note's number in RichModel::notes;
    /// 0 otherwise.
    int footnote = 0;
};

/// A paragraph's place in a list.
struct RichListItem {
    int list = 0;   ///< which of the document's lists, counted from 0 in order of appearance
    int level = 0;  ///< from 0 for the outermost
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    QString numberPrefix;
    QString numberSuffix;  ///< "." in "1.", ")" in "a)"
};

struct RichParagraph {
    /// For a list item, the first run is its visible marker ("• ", "1. ").
    std::vector<RichRun> runs;
    int headingLevel = 0;  ///< 1 to 6, 0 for body text
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBeforeTwips = 0;  ///< the paragraph's top and bottom margins, in 1/20 point
    int spaceAfterTwips = 0;
    // Indents in 1/20 point; the first line's is negative when it hangs.
    int leftIndentTwips = 0;
    int rightIndentTwips = 0;
    int firstLineIndentTwips = 0;
    /// Line spacing: a percentage of a single line for ProportionalHeight, 1/20 point for
    /// FixedHeight and MinimumHeight; 0 for single.
    int lineHeight = 0;
    QTextBlockFormat::LineHeightTypes lineHeightType = QTextBlockFormat::SingleHeight;
    bool pageBreakBefore = false;
    bool rightToLeft = false;
    std::optional<RichListItem> list;
    /// For a paragraph of a cited footnote's text, the note's number; 0 otherwise. Writers
    /// without notes of their own write such paragraphs where they stand, after the text.
    int footnote = 0;
};

struct RichCell {
    std::vector<RichParagraph> paragraphs;  ///< empty for a cell covered by a span
    // Where the cell starts: its own place, or that of the cell spanning over it.
    int row = 0;
    int column = 0;
    int rowSpan = 1;  ///< 0 for a covered cell
    int columnSpan = 1;
    std::optional<QColor> background;
    /// Whether another cell spans over this one; its text is in that cell.
    bool covered() const { return rowSpan == 0; }
};

struct RichTable {
    std::vector<std::vector<RichCell>> rows;  ///< every row holds `columns` cells
    int columns = 0;
    std::vector<double> columnWidths;  ///< points for each column; 0 for one not fixed
    int headerRows = 0;                ///< rows repeated at the top of every page
    double borderWidth = 0;            ///< points; 0 for a table drawn without lines
    QColor borderColour = Qt::black;
};

struct RichBlock {
    std::optional<RichParagraph> paragraph;
    std::optional<RichTable> table;
};

/// A footnote the text cites: the mark it is cited by and its paragraphs, the mark that
/// opens its first paragraph left out.
struct RichNote {
    int number = 0;
    QString mark;
    std::vector<RichParagraph> paragraphs;
};

struct RichModel {
    std::vector<RichBlock> blocks;
    /// The cited footnotes, in order; their paragraphs are in `blocks` too, marked.
    std::vector<RichNote> notes;
    QString defaultFamily;         ///< empty unless the document sets its default font
    double defaultPointSize = 12;  ///< the document's own, or 12
};

/// The model of `text`. List items carry their visible marker ("• ", "1. ") as text; tables
/// inside table cells are flattened into the cell's paragraphs; a covered cell has rowSpan 0
/// and the position of the cell that covers it.
RichModel richModelOf(const QTextDocument& text);

/// The family to write for a monospaced run that names none.
inline constexpr const char* monospaceFamily = "Courier New";

}  // namespace kelvo
