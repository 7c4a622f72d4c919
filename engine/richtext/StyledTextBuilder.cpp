/*
 * Paragraphs are opened lazily: text, pictures, lists and endParagraph all go through
 * openParagraph, which counts the paragraph and applies the pending format. Ending one only
 * changes flags, so the cursor stays in it and no empty block trails the text. Entering a cell or
 * leaving a table restarts this state in a block that already exists.
 */
#include "StyledTextBuilder.h"

#include "../core/ConvertError.h"
#include "RichLimits.h"

namespace kelvo {

StyledTextBuilder::StyledTextBuilder(QTextDocument& text) : text_(text) {
    text_.clear();
    cursor_ = QTextCursor(&text_);
}

void StyledTextBuilder::openParagraph() {
    if (paragraphOpen_) {
        return;
    }
    countParagraphs(1);
    // An empty document, a cell and the spot after a table already hold a block; inserting another
    // would leave an empty paragraph ahead of the text.
    if (firstParagraph_) {
        cursor_.setBlockFormat(pendingFormat_);
        firstParagraph_ = false;
    } else {
        cursor_.insertBlock(pendingFormat_, QTextCharFormat());
    }
    paragraphOpen_ = true;
}

void StyledTextBuilder::countParagraphs(qint64 count) {
    // Compared by subtraction so that a huge count cannot overflow: with a limit of 100 and 98
    // counted, 2 passes and 3 throws.
    if (count > RichLimits::maxParagraphs - paragraphs_) {
        throw ConvertError("This document has more paragraphs than I can lay out");
    }
    paragraphs_ += count;
}

QTextList* StyledTextBuilder::startList(const QTextListFormat& format) {
    openParagraph();
    QTextList* list = cursor_.createList(format);
    pendingFormat_ = cursor_.blockFormat();
    return list;
}

QTextBlock StyledTextBuilder::previousParagraph() const {
    // An ended paragraph keeps the cursor until the next one opens.
    if (firstParagraph_) {
        return {};
    }
    return paragraphOpen_ ? cursor_.block().previous() : cursor_.block();
}

void StyledTextBuilder::addPicture(const QTextImageFormat& format) {
    openParagraph();
    cursor_.insertImage(format);
    paragraphEmpty_ = false;
}

QTextTable* StyledTextBuilder::insertTable(int rows, int columns, const QTextTableFormat& format) {
    if (paragraphOpen_) {
        endParagraph();
    }
    // Widened before multiplying, since 50000 x 50000 overflows an int. Call enterCell or
    // leaveTable before writing on, as insertTable does not reset the paragraph state.
    countParagraphs(qint64{rows} * columns);
    return cursor_.insertTable(rows, columns, format);
}

void StyledTextBuilder::continueIn(int position) {
    cursor_.setPosition(position);
    firstParagraph_ = true;
    paragraphOpen_ = false;
    paragraphEmpty_ = true;
    pendingFormat_ = QTextBlockFormat();
}

void StyledTextBuilder::enterCell(QTextTable* table, int row, int column) {
    continueIn(table->cellAt(row, column).firstPosition());
}

void StyledTextBuilder::leaveTable(QTextTable* table) {
    continueIn(table->lastPosition() + 1);
}

void StyledTextBuilder::add(QString characters, const QTextCharFormat& format) {
    if (characters.isEmpty()) {
        return;
    }
    // insertText would split blocks at newlines, bypassing the paragraph count.
    for (QChar& c : characters) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == u'\v' ||
            c == u'\f') {
            c = QChar::LineSeparator;
        } else if (c.unicode() < 0x20 && c != u'\t') {
            c = u' ';
        }
    }
    openParagraph();
    cursor_.insertText(characters, format);
    paragraphEmpty_ = false;
}

void StyledTextBuilder::addLineBreak(const QTextCharFormat& format) {
    add(QString(QChar::LineSeparator), format);
}

void StyledTextBuilder::setParagraphFormat(const QTextBlockFormat& format) {
    pendingFormat_ = format;
    if (paragraphOpen_) {
        cursor_.setBlockFormat(format);
    }
}

void StyledTextBuilder::endParagraph() {
    // Opening first makes two ends in a row yield an empty paragraph.
    openParagraph();
    paragraphOpen_ = false;
    paragraphEmpty_ = true;
    pendingFormat_ = QTextBlockFormat();
}

}  // namespace kelvo
