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
    if (++paragraphs_ > RichLimits::maxParagraphs) {
        throw ConvertError("This document has more paragraphs than I can lay out");
    }
    if (firstParagraph_) {
        cursor_.setBlockFormat(pendingFormat_);
        firstParagraph_ = false;
    } else {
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
    openParagraph();
    paragraphOpen_ = false;
    paragraphEmpty_ = true;
    pendingFormat_ = QTextBlockFormat();
}

}  // namespace kelvo
