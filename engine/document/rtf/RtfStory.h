#pragma once

// One story of an RTF document (its body, its notes, a header or a footer) as the parser
// collects it: paragraphs and the rows of tables, written into styled text once complete,
// when a table's columns, spans and widths are all known.

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>
#include <optional>
#include <vector>

namespace kelvo {

/// A run of text, or a picture when its format is an image format.
struct RtfPiece {
    QString text;
    QTextCharFormat format;
};

/// Where a paragraph stands in a list: the list (an override number, or a negative number for
/// old-style paragraph numbering), its level from 0, and that level's look.
struct RtfListPlace {
    int list = 0;
    int level = 0;
    QTextListFormat format;
};

struct RtfParagraph {
    QTextBlockFormat format;
    std::vector<RtfPiece> pieces;
    std::optional<RtfListPlace> list;
};

/// A line along one side of a cell (\clbrdrt ... with \brdrs, \brdrw, \brdrcf).
struct RtfCellEdge {
    double widthPoints = 0.5;  ///< 0 for none
    QColor colour = Qt::black;
};

/// A cell as its row defines it: its right edge, how it merges, its fill and lines.
struct RtfCellDefinition {
    int rightTwips = 0;
    bool mergesLeft = false;  ///< \clmrg: part of the cell before it
    bool mergesUp = false;    ///< \clvmrg: part of the cell above it
    std::optional<QColor> shading;
    std::optional<RtfCellEdge> top, left, bottom, right;
    bool hasEdges() const { return top || left || bottom || right; }
};

struct RtfRowDefinition {
    /// The most cells a row may define; a table takes no more columns than Word's 63 anyway.
    static constexpr std::size_t maxCells = 1000;

    std::vector<RtfCellDefinition> cells;
    int leftTwips = 0;
    int gapTwips = 108;     ///< half the space between cells: the cells' padding
    bool bordered = false;  ///< whether a side of the row or of a cell has a line
    bool repeats = false;   ///< \trhdr: a heading row, repeated atop each page
    int heightTwips = 0;    ///< \trrh: at least this, or exactly its negation; 0 for the text's
    Qt::Alignment alignment = Qt::AlignLeft;  ///< of the table between the margins
};

class RtfStory {
  public:
    void add(const QString& text, const QTextCharFormat& format);
    /// Whether the open paragraph holds nothing yet.
    bool paragraphEmpty() const { return open_.pieces.empty(); }
    /// Ends the open paragraph with `format`, in the current table cell when `inTable`.
    void endParagraph(const QTextBlockFormat& format, std::optional<RtfListPlace> list,
                      bool inTable);
    /// Ends the current cell (and its open paragraph, when it has one or the cell is empty).
    void endCell(const QTextBlockFormat& format, std::optional<RtfListPlace> list);
    /// Ends the current row, laid out by `definition`.
    void endRow(const RtfRowDefinition& definition);
    bool empty() const { return blocks_.empty() && paragraphEmpty() && rows_.empty(); }

    /// Writes the story at `cursor`, pictures no wider than `widthPoints`. `freshBlock` tells
    /// that the cursor's block is empty and unused, to be filled rather than followed; the
    /// same is returned of the block the cursor is left in.
    bool write(QTextCursor& cursor, double widthPoints, bool freshBlock = true);

    struct Row {
        RtfRowDefinition definition;
        std::vector<std::vector<RtfParagraph>> cells;
    };

  private:
    struct Block {
        std::optional<RtfParagraph> paragraph;
        std::vector<Row> table;
    };
    void finishTable();

    std::vector<Block> blocks_;
    RtfParagraph open_;
    std::vector<std::vector<RtfParagraph>> cells_;  // of the row being read
    std::vector<RtfParagraph> cell_;                // of the cell being read
    std::vector<Row> rows_;                         // of the table being read
};

}  // namespace kelvo
