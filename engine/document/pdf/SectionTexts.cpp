#include "SectionTexts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <algorithm>

#include "engine/document/model/NoteMarks.h"
#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

// A section's pictures are resources of the document it was cut from.
class SectionDocument : public QTextDocument {
  public:
    explicit SectionDocument(const QTextDocument& whole) : whole_(whole) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return whole_.resource(type, name);
    }

  private:
    const QTextDocument& whole_;
};

// Where each marked section starts (the first's at 0) and its index in the frames.
std::vector<std::pair<int, int>> startsOf(const QTextDocument& text, int frames) {
    std::vector<std::pair<int, int>> starts{{0, 0}};
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        QVariant index;
        int position = 0;
        if (const QTextFrame* frame = it.currentFrame()) {
            index = frame->frameFormat().property(sectionStart);
            position = frame->firstPosition() - 1;
        } else {
            index = it.currentBlock().blockFormat().property(sectionStart);
            position = it.currentBlock().position();
        }
        if (index.isValid() && position > starts.back().first) {
            starts.emplace_back(position, std::clamp(index.toInt(), 0, frames - 1));
        }
    }
    return starts;
}

// The first paragraph or table starts the section's first page by itself. A copy that
// starts at a paragraph starts with an empty one of its own before it, which goes, the
// paragraph taking its place with its own look (and list).
void dropLeadingBreak(QTextDocument& section) {
    const QTextBlock first = section.begin();
    const QTextBlock second = first.next();
    QTextCursor cursor(&section);
    if (first.length() == 1 && second.isValid() &&
        section.frameAt(second.position()) == section.rootFrame()) {
        cursor.setBlockFormat(second.blockFormat());
        cursor.setBlockCharFormat(second.charFormat());
        cursor.deleteChar();
    }
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    auto element = section.rootFrame()->begin();
    if (!element.atEnd() && !element.currentFrame()) {
        ++element;  // the paragraph before a table that starts the section
    }
    if (QTextFrame* table = element.atEnd() ? nullptr : element.currentFrame()) {
        QTextFrameFormat frameFormat = table->frameFormat();
        frameFormat.setPageBreakPolicy(frameFormat.pageBreakPolicy() &
                                       ~QTextFormat::PageBreak_AlwaysBefore);
        table->setFrameFormat(frameFormat);
    }
}

}  // namespace

std::vector<std::unique_ptr<QTextDocument>> SectionTexts::cut(QTextDocument& text) {
    const std::vector<PageFrame> frames = sectionFramesOf(text);
    if (frames.size() < 2) {
        return {};
    }
    const auto starts = startsOf(text, static_cast<int>(frames.size()));
    if (starts.size() < 2) {
        return {};
    }
    const std::vector<NoteMarks::NoteRange> notes = NoteMarks::footnoteRanges(text);
    std::vector<int> placed;  // notes some section cites
    std::vector<std::unique_ptr<QTextDocument>> sections;
    QTextCursor cursor(&text);  // selections only, to copy
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const int end =
            index + 1 < starts.size() ? starts[index + 1].first - 1 : text.characterCount() - 1;
        cursor.setPosition(starts[index].first);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        auto section = std::make_unique<SectionDocument>(text);
        section->setUndoRedoEnabled(false);
        section->setDefaultFont(text.defaultFont());
        section->setDefaultTextOption(text.defaultTextOption());
        QTextCursor into(section.get());
        into.insertFragment(cursor.selection());
        dropLeadingBreak(*section);
        // The notes it holds (the last section holds them all) give way to the notes it cites.
        NoteMarks::removeRanges(*section, NoteMarks::footnoteRanges(*section));
        for (const int number : NoteMarks::citedFootnotes(*section)) {
            const auto note = std::find_if(notes.begin(), notes.end(), [&](const auto& range) {
                return range.number == number;
            });
            if (note != notes.end()) {
                cursor.setPosition(note->start);
                cursor.setPosition(note->end, QTextCursor::KeepAnchor);
                into.movePosition(QTextCursor::End);
                into.insertBlock();
                const int from = into.position();
                into.insertFragment(cursor.selection());
                NoteMarks::markFootnote(*section, from, section->characterCount(), number);
                placed.push_back(number);
            }
        }
        setPageFrame(*section, frames[starts[index].second]);
        sections.push_back(std::move(section));
    }
    // Notes nothing cites stay as the text put them, at the end.
    for (const NoteMarks::NoteRange& note : notes) {
        if (std::find(placed.begin(), placed.end(), note.number) == placed.end()) {
            cursor.setPosition(note.start);
            cursor.setPosition(note.end, QTextCursor::KeepAnchor);
            QTextCursor into(sections.back().get());
            into.movePosition(QTextCursor::End);
            into.insertBlock();
            into.insertFragment(cursor.selection());
        }
    }
    return sections;
}

}  // namespace kelvo
