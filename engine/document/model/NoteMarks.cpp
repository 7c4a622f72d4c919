#include "NoteMarks.h"

#include <QTextBlock>
#include <QTextCursor>

namespace kelvo {

void NoteMarks::markReference(QTextCharFormat& format, int number) {
    format.setProperty(reference, number);
}

void NoteMarks::markFootnote(QTextDocument& text, int from, int to, int number) {
    QTextCursor cursor(&text);
    for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        if (block.position() < from) {
            continue;
        }
        cursor.setPosition(block.position());
        QTextBlockFormat format;
        format.setProperty(footnote, number);
        cursor.mergeBlockFormat(format);
    }
}

}  // namespace kelvo
