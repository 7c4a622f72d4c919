#pragma once

// Fills a QTextDocument paragraph by paragraph, run by run: the one way every reader writes.

#include <QTextBlock>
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

    /// Appends `characters` with `format` to the current paragraph. Newlines and paragraph
    /// separators inside become line breaks, so that paragraphs are made only by
    /// endParagraph.
    void add(QString characters, const QTextCharFormat& format);
    void addLineBreak(const QTextCharFormat& format);
    /// Gives the current paragraph `format` (heading level, alignment).
    void setParagraphFormat(const QTextBlockFormat& format);
    /// Ends the current paragraph; the next text starts a new one.
    void endParagraph();
    /// Makes the current paragraph the first item of a new list; later items join it by the
    /// list's object index in their paragraph format.
    QTextList* startList(const QTextListFormat& format);
    /// Inserts `format`'s picture into the current paragraph.
    void addPicture(const QTextImageFormat& format);
    /// Ends the current paragraph and inserts a table of `rows` by `columns` after it, each
    /// cell counting as a paragraph. Throws ConvertError beyond the paragraph limit.
    QTextTable* insertTable(int rows, int columns, const QTextTableFormat& format);
    /// Writes on in the cell at `row`, `column` of `table`, from its first paragraph.
    void enterCell(QTextTable* table, int row, int column);
    /// Writes on after `table`.
    void leaveTable(QTextTable* table);
    /// The paragraph ended last, before the current one; invalid when there is none (at the
    /// start of the text or of a table cell).
    QTextBlock previousParagraph() const;
    /// Whether the current paragraph holds no characters yet.
    bool paragraphEmpty() const { return paragraphEmpty_; }

  private:
    void openParagraph();
    void countParagraphs(qint64 count);
    void continueIn(int position);

    QTextDocument& text_;
    QTextCursor cursor_;
    QTextBlockFormat pendingFormat_;
    int paragraphs_ = 0;
    bool firstParagraph_ = true;
    bool paragraphOpen_ = false;
    bool paragraphEmpty_ = true;
};

}  // namespace kelvo
