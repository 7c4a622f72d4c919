#pragma once

// Fills a QTextDocument paragraph by paragraph, run by run: the one way every reader writes.

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

namespace kelvo {

class StyledTextBuilder {
  public:
    /// Clears `text` and writes into it from the start.
    explicit StyledTextBuilder(QTextDocument& text);
    ~StyledTextBuilder();
    StyledTextBuilder(const StyledTextBuilder&) = delete;
    StyledTextBuilder& operator=(const StyledTextBuilder&) = delete;

    /// Appends `characters` with `format` to the current paragraph. Newlines and paragraph
    /// separators inside become line breaks, so that paragraphs are made only by
    /// endParagraph.
    void add(QString characters, const QTextCharFormat& format);
    /// Gives the current paragraph `format` (heading level, alignment).
    void setParagraphFormat(const QTextBlockFormat& format);
    /// Ends the current paragraph; the next text starts a new one.
    void endParagraph();
    /// Whether the current paragraph holds no characters yet.
    bool paragraphEmpty() const { return paragraphEmpty_; }
    /// Makes the current paragraph the first item of a new list; later items join it by the
    /// list's object index in their paragraph format.
    QTextList* startList(const QTextListFormat& format);
    /// Inserts `format`'s picture into the current paragraph.
    void addPicture(const QTextImageFormat& format);
    /// The paragraph ended last, before the current one; invalid when there is none (at the
    /// start of the text or of a table cell).
    QTextBlock previousParagraph() const;
    /// The current paragraph, opened when none is (to join it to a list).
    QTextBlock paragraph();

    /// Ends the open paragraph and puts a table of `rows` by `columns` after what was
    /// written; every cell counts as a paragraph. Throws ConvertError past the limit.
    QTextTable* insertTable(int rows, int columns, const QTextTableFormat& format);
    /// Gives `table` at least `rows` rows, under the same limit; it grows ahead, so that a
    /// long table is not restructured again for every row.
    void ensureRows(QTextTable& table, int rows);
    /// Removes the rows of `table` from `rows` on, grown ahead and not used.
    void trimRows(QTextTable& table, int rows);
    /// Adds `columns` columns at the right of `table`, under the same limit.
    void appendColumns(QTextTable& table, int columns);
    /// Writes on in `cell`, whose first paragraph is its own empty one.
    void writeIn(const QTextTableCell& cell);
    /// Writes on after `table`.
    void writeAfter(const QTextTable& table);
    /// Writes on in the cell at `row`, `column` of `table`, from its first paragraph.
    void enterCell(QTextTable* table, int row, int column) { writeIn(table->cellAt(row, column)); }
    /// Writes on after `table`.
    void leaveTable(QTextTable* table) { writeAfter(*table); }

  private:
    void openParagraph();
    void count(long long paragraphs);
    void continueAt(const QTextCursor& at);

    QTextDocument& text_;
    QTextCursor cursor_;
    QTextCursor editBlock_;
    QTextBlockFormat pendingFormat_;
    int paragraphs_ = 0;
    bool firstParagraph_ = true;
    bool paragraphOpen_ = false;
    bool paragraphEmpty_ = true;
};

}  // namespace kelvo
