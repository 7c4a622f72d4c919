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

bool inTable(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
}

// Moves the line `index` of `block` and all after it to the next page: the paragraph starts
// a page, or is split before that line, the second part going on without a first-line
// indent or space between the two. Lines in tables and list items' later lines stay. `text`
// holds `block`.
bool moveOn(QTextDocument& text, const QTextBlock& block, int index) {
    if (inTable(block) || (index > 0 && block.textList())) {
        return false;
    }
    QTextCursor cursor(block);
    cursor.beginEditBlock();
    // Qt lays out again only the paragraphs an edit touches and moves the others, also those
    // past where its lazy layout had reached, which have no lines yet. So the whole rest is
    // marked, in the same edit: Qt lays it out once, as far as it is asked about.
    const auto relayOut = [&] {
        text.markContentsDirty(block.position(), text.characterCount() - block.position());
        cursor.endEditBlock();
    };
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(block.blockFormat().pageBreakPolicy() |
                                   QTextFormat::PageBreak_AlwaysBefore);
    if (index == 0) {
        cursor.mergeBlockFormat(breakBefore);
        relayOut();
        return true;
    }
    const int split = block.position() + block.layout()->lineAt(index).textStart();
    cursor.setPosition(split);
    cursor.insertBlock();
    QTextBlockFormat before;
    before.setBottomMargin(0);
    QTextCursor(block).mergeBlockFormat(before);
    breakBefore.setTopMargin(0);
    breakBefore.setTextIndent(0);
    cursor.mergeBlockFormat(breakBefore);
    relayOut();
    return true;
}

// Moves the table that holds `block` to the next page, whole, where it starts on the page
// that begins at `top`: its lines stay together, so the notes of the lines before it make
// their room that way. `text` holds `block`.
bool moveTableOn(QTextDocument& text, const QTextBlock& block, qreal top) {
    QTextTable* table = QTextCursor(block).currentTable();
    while (table && table->parentFrame() && qobject_cast<QTextTable*>(table->parentFrame())) {
        table = qobject_cast<QTextTable*>(table->parentFrame());
    }
    if (!table) {
        return false;
    }
    QTextTableFormat format = table->format();
    // Where its first cell's text starts: asking for the table's frame would make Qt finish
    // its lazy layout of the whole text.
    if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ||
        text.documentLayout()->blockBoundingRect(table->firstCursorPosition().block()).top() <
            top) {
        return false;
    }
    QTextCursor cursor(&text);
    cursor.beginEditBlock();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
    const int start = table->firstPosition() - 1;
    text.markContentsDirty(start, text.characterCount() - start);
    cursor.endEditBlock();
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

std::vector<int> PageNotes::placeOn(const std::vector<int>& cited, qreal textBottom, qreal top,
                                    qreal pageHeight, std::deque<int>& carried) const {
    // The notes that fit under the text, in order; the others go on to the next page. A note
    // taller than a page's share, or one on a page without text, takes the page.
    qreal room = top + pageHeight - textBottom - ruleRoom_;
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
    return placed;
}

void PageNotes::paginate(QTextDocument& text) {
    pages_.clear();
    const qreal pageHeight = text.pageSize().height();
    if (notes_.empty() || pageHeight <= 0) {
        return;
    }
    // Setting the page size again makes Qt lay the text out lazily: only as far as it is
    // asked about. A line moved on then lays out again the text between it and the furthest
    // point asked about, a page or two on, rather than the rest of the text.
    text.setPageSize(text.pageSize());
    QAbstractTextDocumentLayout* layout = text.documentLayout();

    // A paragraph's place, asked before its lines: asking lays it out where Qt has not yet.
    const auto originOf = [&](const QTextBlock& block) {
        return layout->blockBoundingRect(block).top();
    };
    const auto baselineOf = [&](const Reference& reference) {
        const QTextBlock block = reference.at.block();
        const qreal origin = originOf(block);
        const QTextLayout* lines = block.layout();
        const QTextLine line =
            lines ? lines->lineForTextPosition(reference.at.position() - block.position())
                  : QTextLine();
        return line.isValid() ? origin + line.y() + line.ascent() : -1;
    };
    std::deque<int> carried;
    size_t firstReference = 0;  // the references before it are on earlier pages
    QTextBlock from = text.begin();
    for (int page = 0; from.isValid(); ++page) {
        const qreal top = page * pageHeight;
        const qreal bottom = top + pageHeight;
        std::vector<int> cited;
        qreal textBottom = top;
        QTextBlock end;   // the first paragraph from `from` on that starts on a later page
        QTextBlock next;  // the first paragraph with a line on a later page
        for (int moves = 0;; ++moves) {
            end = QTextBlock();
            for (QTextBlock block = from; block.isValid(); block = block.next()) {
                const qreal origin = originOf(block);
                const QTextLayout* lines = block.layout();
                if (block.isVisible() && lines && lines->lineCount() > 0 &&
                    origin + lines->lineAt(0).y() > bottom + (inTable(block) ? pageHeight : 0)) {
                    end = block;
                    break;
                }
            }
            cited.assign(carried.begin(), carried.end());
            for (size_t index = firstReference; index < references_.size(); ++index) {
                const Reference& reference = references_[index];
                if (end.isValid() && reference.at.position() >= end.position()) {
                    break;
                }
                const qreal baseline = baselineOf(reference);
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
            for (QTextBlock block = from; block.isValid() && block != end && !moved;
                 block = block.next()) {
                const qreal origin = originOf(block);
                const QTextLayout* lines = block.layout();
                if (!block.isVisible() || !lines || lines->lineCount() == 0) {
                    continue;
                }
                for (int index = 0; index < lines->lineCount(); ++index) {
                    const QTextLine line = lines->lineAt(index);
                    const qreal baseline = origin + line.y() + line.ascent();
                    if (baseline >= bottom && !next.isValid()) {
                        next = block;
                    }
                    if (baseline < top || baseline >= bottom) {
                        continue;
                    }
                    const qreal lineBottom = origin + line.y() + line.height();
                    if (need > 0 && lineBottom > bottom - need && !firstLine &&
                        moves < movesPerPage &&
                        (moveOn(text, block, index) || moveTableOn(text, block, top))) {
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
        placeOn(cited, textBottom, top, pageHeight, carried);
        while (firstReference < references_.size() &&
               (!end.isValid() || references_[firstReference].at.position() < end.position()) &&
               baselineOf(references_[firstReference]) < bottom) {
            ++firstReference;
        }
        from = next.isValid() ? next : end;
    }
    placeAll(text);
}

void PageNotes::placeAll(QTextDocument& text) {
    // The notes are placed again on the whole layout, which Qt finishes here: each page's
    // notes under its lowest line, so that none is drawn over text whatever the lines did.
    pages_.clear();
    const qreal pageHeight = text.pageSize().height();
    const int textPages = text.pageCount();
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    std::vector<qreal> textBottoms(static_cast<size_t>(textPages), -1);
    std::vector<std::vector<int>> citedOn(static_cast<size_t>(textPages));
    const auto pageOf = [&](qreal baseline) {
        return std::clamp(static_cast<int>(std::floor(baseline / pageHeight)), 0,
                          std::max(textPages - 1, 0));
    };
    for (QTextBlock block = text.begin(); block.isValid() && textPages > 0; block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!block.isVisible() || !lines || lines->lineCount() == 0) {
            continue;
        }
        const qreal origin = layout->blockBoundingRect(block).top();
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            const int page = pageOf(origin + line.y() + line.ascent());
            textBottoms[page] = std::max(textBottoms[page], origin + line.y() + line.height());
        }
    }
    for (const Reference& reference : references_) {
        const QTextBlock block = reference.at.block();
        const QTextLayout* lines = block.layout();
        const QTextLine line =
            lines ? lines->lineForTextPosition(reference.at.position() - block.position())
                  : QTextLine();
        if (!block.isVisible() || !line.isValid() || textPages == 0) {
            continue;
        }
        std::vector<int>& cited =
            citedOn[pageOf(layout->blockBoundingRect(block).top() + line.y() + line.ascent())];
        if (std::find(cited.begin(), cited.end(), reference.number) == cited.end()) {
            cited.push_back(reference.number);
        }
    }
    std::deque<int> carried;
    for (int page = 0;
         page < textPages || (!carried.empty() && page < textPages + notePagesPastText); ++page) {
        const qreal top = page * pageHeight;
        std::vector<int> cited(carried.begin(), carried.end());
        qreal textBottom = top;
        if (page < textPages) {
            cited.insert(cited.end(), citedOn[page].begin(), citedOn[page].end());
            textBottom = std::max(top, textBottoms[page]);
        }
        pages_.push_back(placeOn(cited, textBottom, top, pageHeight, carried));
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
