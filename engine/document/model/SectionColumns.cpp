/*
 * Writes section column settings onto paragraph formats. markSections walks the root frame once,
 * carrying the current section index from mark to mark, and hands paragraphs of multi-column
 * sections to setOn.
 */
#include "SectionColumns.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <algorithm>

namespace kelvo {

void SectionColumns::setOn(QTextBlockFormat& format, const Columns& columns) {
    if (columns.count < 2) {
        format.clearProperty(count);
        format.clearProperty(gap);
        return;
    }
    format.setProperty(count, std::min(columns.count, maxCount));
    format.setProperty(gap, std::max(columns.gap, 0.0));
}

void SectionColumns::markSections(QTextDocument& text, const std::vector<Columns>& sections) {
    const bool anyColumns = std::any_of(sections.begin(), sections.end(),
                                        [](const Columns& columns) { return columns.count > 1; });
    if (!anyColumns) {
        return;
    }
    std::size_t section = 0;
    QTextCursor cursor(&text);
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        QVariant begins;
        if (const QTextFrame* frame = it.currentFrame()) {
            begins = frame->frameFormat().property(sectionBegins);
        } else {
            begins = it.currentBlock().blockFormat().property(sectionBegins);
        }
        if (begins.isValid()) {
            // The list cannot be empty here, since some section has several columns, so size() - 1
            // does not wrap. With 3 sections, a mark of 5 selects index 2.
            section = std::clamp<std::size_t>(begins.toInt(), 0, sections.size() - 1);
        }
        // A table is passed over only after its mark has been read, as it may be what begins the
        // section.
        if (it.currentFrame() || section >= sections.size() || sections[section].count < 2) {
            continue;
        }
        QTextBlockFormat format = it.currentBlock().blockFormat();
        setOn(format, sections[section]);
        cursor.setPosition(it.currentBlock().position());
        cursor.setBlockFormat(format);
    }
}

}  // namespace kelvo
