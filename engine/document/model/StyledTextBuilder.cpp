#include "StyledTextBuilder.h"

#include <algorithm>

#include "engine/core/ConvertError.h"

#include "RichLimits.h"

namespace kelvo {

StyledTextBuilder::StyledTextBuilder(QTextDocument& text) : text_(text) {
    text_.clear();
    // Nothing written here is undone; and in one edit block the document does not scan its
    // frames and tables again after every insertion.
    text_.setUndoRedoEnabled(false);
    cursor_ = QTextCursor(&text_);
    editBlock_ = cursor_;
    editBlock_.beginEditBlock();
}

StyledTextBuilder::~StyledTextBuilder() {
    editBlock_.endEditBlock();
}

void StyledTextBuilder::count(long long paragraphs) {
    if (paragraphs < 0 || paragraphs > RichLimits::maxParagraphs - paragraphs_) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This document has more paragraphs than I can lay out"));
    }
    paragraphs_ += static_cast<int>(paragraphs);
}

void StyledTextBuilder::openParagraph() {
    if (paragraphOpen_) {
        return;
    }
    if (firstParagraph_) {
        // A paragraph that is already there: the document's first, a cell's, or the one
        // after a table, each counted when it was made.
        cursor_.setBlockFormat(pendingFormat_);
        firstParagraph_ = false;
    } else {
        count(1);
        cursor_.insertBlock(pendingFormat_, QTextCharFormat());
    }
    paragraphOpen_ = true;
}

void StyledTextBuilder::add(QString characters, const QTextCharFormat& format) {
    if (characters.isEmpty()) {
        return;
    }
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

void StyledTextBuilder::setParagraphFormat(const QTextBlockFormat& format) {
    pendingFormat_ = format;
    if (paragraphOpen_) {
        cursor_.setBlockFormat(format);
    }
}

QTextBlock StyledTextBuilder::paragraph() {
    openParagraph();
    return cursor_.block();
}

QTextList* StyledTextBuilder::startList(const QTextListFormat& format) {
    openParagraph();
    QTextList* list = cursor_.createList(format);
    pendingFormat_ = cursor_.blockFormat();
    return list;
}

void StyledTextBuilder::addPicture(const QTextImageFormat& format) {
    openParagraph();
    cursor_.insertImage(format);
    paragraphEmpty_ = false;
}

QTextBlock StyledTextBuilder::previousParagraph() const {
    // An ended paragraph keeps the cursor until the next one opens.
    if (firstParagraph_) {
        return {};
    }
    return paragraphOpen_ ? cursor_.block().previous() : cursor_.block();
}

QTextTable* StyledTextBuilder::insertTable(int rows, int columns, const QTextTableFormat& format) {
    count(static_cast<long long>(rows) * columns);
    if (paragraphOpen_) {
        endParagraph();
    }
    firstParagraph_ = false;
    return cursor_.insertTable(rows, columns, format);
}

void StyledTextBuilder::ensureRows(QTextTable& table, int rows) {
    if (table.rows() >= rows) {
        return;
    }
    const long long columns = table.columns();
    int grown = std::max(rows, 2 * table.rows());
    if ((grown - table.rows()) * columns > RichLimits::maxParagraphs - paragraphs_) {
        grown = rows;  // past the limit only when the rows wanted are
    }
    count((grown - table.rows()) * columns);
    table.appendRows(grown - table.rows());
}

void StyledTextBuilder::trimRows(QTextTable& table, int rows) {
    if (rows >= 1 && table.rows() > rows) {
        paragraphs_ -= (table.rows() - rows) * table.columns();
        table.removeRows(rows, table.rows() - rows);
    }
}

void StyledTextBuilder::appendColumns(QTextTable& table, int columns) {
    count(static_cast<long long>(columns) * table.rows());
    table.appendColumns(columns);
}

void StyledTextBuilder::continueAt(const QTextCursor& at) {
    cursor_ = at;
    firstParagraph_ = true;
    paragraphOpen_ = false;
    paragraphEmpty_ = true;
    pendingFormat_ = QTextBlockFormat();
}

void StyledTextBuilder::writeIn(const QTextTableCell& cell) {
    continueAt(cell.firstCursorPosition());
}

void StyledTextBuilder::writeAfter(const QTextTable& table) {
    QTextCursor after = table.lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    // The paragraph after a table takes the format of the one before it: a list item's or a
    // heading's. It is plain until something is written there.
    after.setBlockFormat(QTextBlockFormat());
    continueAt(after);
}

void StyledTextBuilder::endParagraph() {
    openParagraph();
    paragraphOpen_ = false;
    paragraphEmpty_ = true;
    pendingFormat_ = QTextBlockFormat();
}

}  // namespace kelvo
