#pragma once

// Fills a QTextDocument paragraph by paragraph, run by run: the one way every reader writes.

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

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
    /// Whether the current paragraph holds no characters yet.
    bool paragraphEmpty() const { return paragraphEmpty_; }

  private:
    void openParagraph();

    QTextDocument& text_;
    QTextCursor cursor_;
    QTextBlockFormat pendingFormat_;
    int paragraphs_ = 0;
    bool firstParagraph_ = true;
    bool paragraphOpen_ = false;
    bool paragraphEmpty_ = true;
};

}  // namespace kelvo
