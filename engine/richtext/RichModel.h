#pragma once

// The styled text as the writers see it: paragraphs of runs, and tables of such paragraphs,
// with every attribute spelled out, taken from a QTextDocument.

#include <QColor>
#include <QString>
#include <QTextDocument>
#include <optional>
#include <vector>

namespace kelvo {

struct RichRun {
    QString text;  ///< line breaks as QChar::LineSeparator, tabs as '\t'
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
};

struct RichTable {
    /// rows of cells of paragraphs
    std::vector<std::vector<std::vector<RichParagraph>>> rows;
    int columns = 0;
};

struct RichBlock {
    std::optional<RichParagraph> paragraph;
    std::optional<RichTable> table;
};

struct RichModel {
    std::vector<RichBlock> blocks;
    QString defaultFamily;         ///< empty unless the document sets its default font
    double defaultPointSize = 12;  ///< the document's own, or 12
};

/// The model of `text`. List items carry their visible marker ("• ", "1. ") as text; tables
/// inside table cells are flattened into the cell's paragraphs.
RichModel richModelOf(const QTextDocument& text);

/// The family to write for a monospaced run that names none.
inline constexpr const char* monospaceFamily = "Courier New";

}  // namespace kelvo
