#include "PageNotes.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>

#include "BlockIndents.h"
#include "Ligatures.h"
#include "engine/document/model/NoteMarks.h"

namespace kelvo {

namespace {

constexpr double ruleGap = 6;  // points between the text and the rule, and the rule and the notes
constexpr double ruleLength = 144;  // points, as Word draws it, or a third of a narrower column
constexpr double ruleWidth = 0.5;   // points
// How often one page's lines are moved on to make room before the notes take what is left.
constexpr int movesPerPage = 50;
// Past the pages of the text, the most pages that carried notes may fill.
constexpr int notePagesPastText = 100;
// The characters of text shown at a time while the pages are filled.
constexpr int shownStretch = 16384;

// A note's pictures are resources of the document it belongs to.
class NoteDocument : public QTextDocument {
  public:
    explicit NoteDocument(const QTextDocument& body) : body_(body) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return body_.resource(type, name);
    }

  private:
    const QTextDocument& body_;
};

int footnoteOf(const QTextBlock& block) {
    const QVariant number = block.blockFormat().property(NoteMarks::footnote);
    return number.isValid() ? number.toInt() : 0;
}

bool inTable(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
}

// Moves the line `index` of `block` and all after it to the next page: the paragraph starts
// a page, or is split before that line, the second part going on without a first-line
// indent or space between the two. Lines in tables and list items' later lines stay.
bool moveOn(const QTextBlock& block, int index) {
    if (inTable(block)) {
        return false;
    }
    QTextCursor cursor(block);
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(block.blockFormat().pageBreakPolicy() |
                                   QTextFormat::PageBreak_AlwaysBefore);
    if (index == 0) {
        cursor.mergeBlockFormat(breakBefore);
        return true;
    }
    if (block.textList()) {
        return false;
    }
    cursor.setPosition(block.position() + block.layout()->lineAt(index).textStart());
    cursor.insertBlock();
    QTextBlockFormat before;
    before.setBottomMargin(0);
    QTextCursor(block).mergeBlockFormat(before);
    breakBefore.setTopMargin(0);
    breakBefore.setTextIndent(0);
    cursor.mergeBlockFormat(breakBefore);
    return true;
}

}  // namespace

PageNotes::PageNotes(QTextDocument& text, QPaintDevice& device, qreal width)
    : ruleRoom_(2 * ruleGap * device.logicalDpiY() / 72.0), width_(width) {
    // A note that nothing cites stays in the running text, where the reader put it.
    const std::vector<int> cited = NoteMarks::citedFootnotes(text);
    std::vector<NoteMarks::NoteRange> ranges = NoteMarks::footnoteRanges(text);
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [&](const NoteMarks::NoteRange& range) {
                                    return std::find(cited.begin(), cited.end(), range.number) ==
                                           cited.end();
                                }),
                 ranges.end());
    QTextCursor cursor(&text);
    for (const NoteMarks::NoteRange& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        auto note = std::make_unique<NoteDocument>(text);
        note->setUndoRedoEnabled(false);
        note->setDefaultFont(text.defaultFont());
        note->documentLayout()->setPaintDevice(&device);
        note->setDocumentMargin(0);
        QTextCursor(note.get()).insertFragment(cursor.selection());
        Ligatures::leaveOut(*note);
        BlockIndents::scaleTo(*note, device);
        note->setTextWidth(width);
        const qreal height = note->size().height();
        notes_.push_back({range.number, std::move(note), height});
    }
    NoteMarks::removeRanges(text, ranges);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QVariant number = it.fragment().charFormat().property(NoteMarks::reference);
            if (number.isValid() && noteNumbered(number.toInt())) {
                QTextCursor at(&text);
                at.setPosition(it.fragment().position());
                references_.push_back({number.toInt(), at});
            }
        }
    }
}

PageNotes::~PageNotes() = default;

const PageNotes::Note* PageNotes::noteNumbered(int number) const {
    const auto found = std::find_if(notes_.begin(), notes_.end(),
                                    [&](const Note& note) { return note.number == number; });
    return found == notes_.end() ? nullptr : &*found;
}

qreal PageNotes::heightOf(const std::vector<int>& numbers) const {
    qreal height = 0;
    for (const int number : numbers) {
        height += noteNumbered(number)->height;
    }
    return height;
}

void PageNotes::paginate(QTextDocument& text) {
    pages_.clear();
    const qreal pageHeight = text.pageSize().height();
    if (notes_.empty() || pageHeight <= 0) {
        return;
    }
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const auto baselineOf = [&](const QTextBlock& block, const QTextLine& line) {
        return layout->blockBoundingRect(block).top() + line.y() + line.ascent();
    };
    // Each line moved on lays the text after it out again. So that this costs the pages near
    // it rather than the rest of the text, the paragraphs further on are hidden, and shown
    // again a stretch at a time as the pages reach them. A stretch ends outside any table,
    // so that a table's columns are always measured whole.
    std::deque<QTextBlock> hidden;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.isVisible() && block.position() >= shownStretch) {
            hidden.push_back(block);
        }
    }
    const auto outsideFrames = [&](const QTextBlock& block) {
        return QTextCursor(block).currentFrame() == text.rootFrame();
    };
    while (!hidden.empty() && !outsideFrames(hidden.front())) {
        hidden.pop_front();
    }
    const auto showStretch = [&] {
        const int start = hidden.front().position();
        int end = start;
        while (!hidden.empty() && (hidden.front().position() < start + shownStretch ||
                                   !outsideFrames(hidden.front()))) {
            hidden.front().setVisible(true);
            end = hidden.front().position() + hidden.front().length();
            hidden.pop_front();
        }
        text.markContentsDirty(start, end - start);
    };
    if (!hidden.empty()) {
        for (QTextBlock& block : hidden) {
            block.setVisible(false);
        }
        const int start = hidden.front().position();
        text.markContentsDirty(start, text.characterCount() - start);
    }
    // Shows stretches until the text shown reaches `depth`.
    const auto showTo = [&](qreal depth) {
        while (!hidden.empty()) {
            const QTextBlock last = hidden.front().previous();
            if (last.isValid() && layout->blockBoundingRect(last).bottom() > depth) {
                return;
            }
            showStretch();
        }
    };
    std::deque<int> carried;
    QTextBlock from = text.begin();
    for (int page = 0; page < text.pageCount() || !hidden.empty() ||
                       (!carried.empty() && page < text.pageCount() + notePagesPastText);
         ++page) {
        const qreal top = page * pageHeight;
        const qreal bottom = top + pageHeight;
        std::vector<int> cited;
        qreal textBottom = top;
        QTextBlock next;  // the first paragraph with a line on a later page
        for (int moves = 0;; ++moves) {
            showTo(bottom + 2 * pageHeight);
            cited.assign(carried.begin(), carried.end());
            for (const Reference& reference : references_) {
                const QTextBlock block = reference.at.block();
                const QTextLayout* lines = block.layout();
                const QTextLine line =
                    lines ? lines->lineForTextPosition(reference.at.position() - block.position())
                          : QTextLine();
                const qreal baseline = line.isValid() ? baselineOf(block, line) : -1;
                if (baseline >= top && baseline < bottom &&
                    std::find(cited.begin(), cited.end(), reference.number) == cited.end()) {
                    cited.push_back(reference.number);
                }
            }
            const qreal need =
                cited.empty() ? 0 : std::min(heightOf(cited) + ruleRoom_, maxShare * pageHeight);
            textBottom = top;
            next = QTextBlock();
            bool moved = false;
            bool firstLine = true;
            for (QTextBlock block = from; block.isValid() && !moved; block = block.next()) {
                const QTextLayout* lines = block.layout();
                if (!block.isVisible() || !lines || lines->lineCount() == 0) {
                    continue;
                }
                const qreal origin = layout->blockBoundingRect(block).top();
                if (origin + lines->lineAt(0).y() > bottom + (inTable(block) ? pageHeight : 0)) {
                    if (!next.isValid()) {
                        next = block;
                    }
                    break;  // the paragraphs after this one are further down still
                }
                for (int index = 0; index < lines->lineCount(); ++index) {
                    const QTextLine line = lines->lineAt(index);
                    const qreal baseline = baselineOf(block, line);
                    if (baseline >= bottom && !next.isValid()) {
                        next = block;
                    }
                    if (baseline < top || baseline >= bottom) {
                        continue;
                    }
                    const qreal lineBottom = origin + line.y() + line.height();
                    if (need > 0 && lineBottom > bottom - need && !firstLine &&
                        moves < movesPerPage && moveOn(block, index)) {
                        moved = true;
                        break;
                    }
                    textBottom = std::max(textBottom, lineBottom);
                    firstLine = false;
                }
            }
            if (!moved) {
                break;
            }
        }
        // The notes that fit under the text, in order; the others go on to the next page. A
        // note taller than a page's share, or one on a page without text, takes the page.
        qreal room = bottom - textBottom - ruleRoom_;
        std::vector<int> placed;
        carried.clear();
        for (const int number : cited) {
            const qreal height = noteNumbered(number)->height;
            if (carried.empty() &&
                (height <= room ||
                 (placed.empty() && (height > maxShare * pageHeight || textBottom <= top)))) {
                placed.push_back(number);
                room -= height;
            } else {
                carried.push_back(number);
            }
        }
        pages_.push_back(std::move(placed));
        if (next.isValid()) {
            from = next;
        }
    }
    while (!pages_.empty() && pages_.back().empty()) {
        pages_.pop_back();
    }
}

void PageNotes::draw(QPainter& painter, int page, qreal columnHeight,
                     const QPalette& palette) const {
    if (page < 0 || page >= pageCount() || pages_[page].empty()) {
        return;
    }
    const std::vector<int>& numbers = pages_[page];
    const qreal height = heightOf(numbers);
    const qreal pixelsPerPoint = ruleRoom_ / (2 * ruleGap);
    qreal y = std::max(columnHeight - height, ruleRoom_);
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::Text), ruleWidth * pixelsPerPoint));
    const qreal ruleY = y - ruleRoom_ / 2;
    painter.drawLine(QPointF(0, ruleY),
                     QPointF(std::min(ruleLength * pixelsPerPoint, width_ / 3), ruleY));
    painter.restore();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    for (const int number : numbers) {
        const Note& note = *noteNumbered(number);
        painter.save();
        painter.translate(0, y);
        note.text->documentLayout()->draw(&painter, context);
        painter.restore();
        y += note.height;
    }
}

}  // namespace kelvo
