#pragma once

// Tables too big for Qt's table layout, which takes seconds for every ten thousand cells and
// lays a whole table out again whenever anything in it changes. The printed copy keeps each
// row of such a table as a paragraph holding one object as tall as the row, which the page
// layout places like a line of text, moving it whole to the next page when it does not fit;
// the object draws the row's cells, with their text, shading and borders, and the header rows
// again above the first row of every page the table goes on to.

#include <QObject>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <vector>

namespace kelvo {

class GridTables : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    /// Tables with more cells than this are printed row by row.
    static constexpr int minCells = 5'000;

    /// Takes every big table out of `text`, not laid out yet, and measures its rows for
    /// `device` in a column `columnWidth` device pixels wide. Tables with cells spanning rows
    /// or holding pictures keep Qt's layout.
    /// Draws them in the palette's text colour where a run has none; `text` must not be
    /// laid out or drawn after this is gone.
    GridTables(QTextDocument& text, const QPaintDevice& device, qreal columnWidth,
               const QPalette& palette);

    /// Once `text` has its page size: makes room for the header rows above the first row of
    /// each page a table goes on to.
    void reserveHeaders(QTextDocument& text);

    QSizeF intrinsicSize(QTextDocument* text, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* text, int position,
                    const QTextFormat& format) override;

  private:
    struct Edge {
        qreal width = 0;  // device pixels, 0 for none
        QBrush brush;
    };
    struct Paragraph {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        QFont font;
        Qt::Alignment alignment = Qt::AlignLeft;
        qreal top = 0;  // from the cell's content top, device pixels
    };
    struct Cell {
        int column = 0;
        int span = 1;
        std::vector<Paragraph> paragraphs;
        QBrush background;
        Edge top, bottom, left, right;
        qreal paddingLeft = 0, paddingRight = 0, paddingTop = 0;
    };
    struct Row {
        std::vector<Cell> cells;
        qreal height = 0;  // device pixels, without the line's descent below the object
        QTextBlock placeholder;
        bool headersAbove = false;
    };
    struct Table {
        std::vector<qreal> columnLeft;  // with one more for the right edge
        qreal indent = 0;
        std::vector<Row> rows;
        int headerRows = 0;
        qreal headerHeight = 0;
    };

    void take(QTextDocument& text, class QTextTable& table);
    void drawRow(QPainter& painter, const Table& table, const Row& row, qreal top) const;

    const QPaintDevice& device_;
    qreal columnWidth_;
    QPalette palette_;
    qreal descent_ = 0;  // of a row's line below its object, device pixels
    qreal scale_;        // device pixels per CSS pixel
    std::vector<Table> tables_;
};

}  // namespace kelvo
