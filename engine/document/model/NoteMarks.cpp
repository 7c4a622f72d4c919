/*
 * Tags footnote references and footnote paragraphs with their numbers as custom format properties,
 * finds them again, and spells the marks. markReference and markFootnote write the properties
 * while a text is built; footnoteRanges and citedFootnotes read them back by walking the blocks.
 * removeRanges takes ranges as footnoteRanges gives them and shifts the text behind them, so
 * positions gathered earlier are stale afterwards. NoteCounter::next picks the number and label
 * turns it into text.
 */
#include "NoteMarks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "ListMarkers.h"

namespace kelvo {

void NoteMarks::markReference(QTextCharFormat& format, int number) {
    format.setProperty(reference, number);
}

void NoteMarks::markFootnote(QTextDocument& text, int from, int to, int number) {
    QTextCursor cursor(&text);
    // The text's last paragraph, empty before the note was read (as the one after a closing
    // table always is), holds the note's first paragraph now: it starts just before `from`.
    for (QTextBlock block = text.findBlock(std::max(from - 1, 0));
         block.isValid() && block.position() < to; block = block.next()) {
        // With `from` 10 an empty last paragraph starts at 9 and is marked. Had it held text from
        // 5 on, findBlock(9) would return it too, and it must stay unmarked.
        if (block.position() < from - 1) {
            continue;
        }
        cursor.setPosition(block.position());
        QTextBlockFormat format;
        format.setProperty(footnote, number);
        cursor.mergeBlockFormat(format);
    }
}

std::vector<NoteMarks::NoteRange> NoteMarks::footnoteRanges(const QTextDocument& text) {
    std::vector<NoteRange> ranges;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QVariant number = block.blockFormat().property(footnote);
        if (!number.isValid()) {
            continue;
        }
        // The block's length counts its paragraph break, so this is the break's position: five
        // characters at 10 end at 15.
        const int end = block.position() + block.length() - 1;
        const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const NoteRange& range) {
            return range.number == number.toInt();
        });
        if (found == ranges.end()) {
            ranges.push_back({number.toInt(), block.position(), end});
        } else {
            // A further paragraph of the same note only extends its range, which keeps the order
            // of first appearance.
            found->end = std::max(found->end, end);
        }
    }
    return ranges;
}

std::vector<int> NoteMarks::citedFootnotes(const QTextDocument& text) {
    std::vector<int> numbers;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QVariant number = it.fragment().charFormat().property(reference);
            if (number.isValid() &&
                std::find(numbers.begin(), numbers.end(), number.toInt()) == numbers.end()) {
                numbers.push_back(number.toInt());
            }
        }
    }
    return numbers;
}

void NoteMarks::removeRanges(QTextDocument& text, std::vector<NoteRange> ranges) {
    // Last range first, so that each removal leaves the positions of the ranges still to come
    // valid.
    std::sort(ranges.begin(), ranges.end(),
              [](const NoteRange& a, const NoteRange& b) { return a.start > b.start; });
    QTextCursor cursor(&text);
    for (const NoteRange& range : ranges) {
        // Right after a table the paragraph itself stays, empty, as Qt keeps one there.
        QTextCursor before(&text);
        before.setPosition(std::max(range.start - 1, 0));
        cursor.setPosition(range.start);
        const bool afterFrame = before.currentFrame() != cursor.currentFrame();
        cursor.setPosition(afterFrame ? range.start : std::max(range.start - 1, 0));
        // A range from 10 to 15 loses 9 to 14: the break before it goes, and the one at 15 now
        // ends the preceding paragraph.
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

QString NoteMarks::label(int value, const QString& format) {
    if (format == u"chicago") {
        static const char16_t symbols[] = {u'*', u'\u2020', u'\u2021', u'\u00A7'};
        constexpr int count = 4;
        constexpr int mostRepeats = 8;  // a mark stays short whatever number a file starts at
        const int index = std::max(value, 1) - 1;
        // The value 5 has index 4, so it gives the first symbol twice; from 33 on the symbol is
        // repeated eight times.
        return QString(std::min(index / count + 1, mostRepeats), QChar(symbols[index % count]));
    }
    return ListMarkers::numberText(value, format);
}

QString NoteMarks::NoteCounter::next(int section) {
    // The section compared is that of the previous note: with start 3, notes in sections 0, 0 and
    // 1 count 3, 4, 3.
    if (numbering_.restartEachSection && section != section_) {
        count_ = 0;
    }
    section_ = section;
    return label(numbering_.start + count_++, numbering_.format);
}

}  // namespace kelvo
