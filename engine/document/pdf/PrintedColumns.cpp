#include "PrintedColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/document/model/SectionColumns.h"

namespace kelvo {

namespace {

// Marks the paragraph that starts a column while a run is cut into columns.
constexpr int columnStart = QTextFormat::UserProperty + 0x4D20;
// Room left at a page's foot so that a full column never spills over, points.
constexpr double footRoom = 2;
constexpr int balanceSteps = 40;
constexpr qreal cssPixelsPerInch = 96;

// A run of paragraphs of one section set in columns.
struct Run {
    int start = 0;  // position of its first character
    int end = 0;    // after its last character, before the last paragraph's end
    int count = 2;
    double gap = 0;  // points
};

// The copy a run is measured and cut in; its pictures are the text's resources.
class RunDocument : public QTextDocument {
  public:
    explicit RunDocument(const QTextDocument& whole) : whole_(whole) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        return whole_.resource(type, name);
    }

  private:
    const QTextDocument& whole_;
};

// A place a column may start: the start of a line of the run.
struct LineStart {
    int position;  // in the run's copy
    qreal y;       // the line's top in the copy's layout
    bool paragraphStart;
    bool forced;  // a column break before it
};

std::optional<Run> firstRun(QTextDocument& text) {
    std::optional<Run> run;
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            if (run) {
                return run;
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextBlockFormat format = block.blockFormat();
        const int count = format.intProperty(SectionColumns::count);
        const double gap = format.doubleProperty(SectionColumns::gap);
        if (run && (count != run->count || gap != run->gap)) {
            return run;
        }
        if (count >= 2) {
            if (!run) {
                run = Run{block.position(), 0, count, gap};
            }
            run->end = block.position() + block.length() - 1;
        }
    }
    return run;
}

// Outside column runs a column break starts a new page.
void breakPagesAtLoneColumnBreaks(QTextDocument& text) {
    QTextCursor cursor(&text);
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            continue;
        }
        QTextBlockFormat format = it.currentBlock().blockFormat();
        if (format.boolProperty(SectionColumns::breakBefore) &&
            format.intProperty(SectionColumns::count) < 2) {
            format.clearProperty(SectionColumns::breakBefore);
            format.setPageBreakPolicy(format.pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            cursor.setPosition(it.currentBlock().position());
            cursor.setBlockFormat(format);
        }
    }
}

std::vector<LineStart> lineStartsOf(QTextDocument& copy) {
    std::vector<LineStart> starts;
    QAbstractTextDocumentLayout* layout = copy.documentLayout();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines) {
            continue;
        }
        const QRectF bounds = layout->blockBoundingRect(block);
        const bool forced =
            block != copy.begin() && block.blockFormat().boolProperty(SectionColumns::breakBefore);
        if (lines->lineCount() == 0) {
            starts.push_back({block.position(), bounds.top(), true, forced});
        }
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            // A paragraph's column starts above its top margin.
            const qreal top = index == 0 ? bounds.top() : bounds.top() + line.y();
            starts.push_back(
                {block.position() + line.textStart(), top, index == 0, index == 0 && forced});
        }
    }
    return starts;
}

// Where columns start: indices into the line starts, in rows of `count` columns.
class ColumnCuts {
  public:
    ColumnCuts(const std::vector<LineStart>& starts, qreal height)
        : starts_(starts), height_(height) {}

    qreal yAt(std::size_t index) const {
        return index < starts_.size() ? starts_[index].y : height_;
    }

    // The start of the column after the one that starts at `from`, `capacity` high.
    std::size_t next(std::size_t from, qreal capacity) const {
        std::size_t to = from + 1;
        while (to < starts_.size() && !starts_[to].forced && yAt(to + 1) - yAt(from) <= capacity) {
            ++to;
        }
        return to;
    }

    // How many columns of `capacity` the text from `from` on takes.
    int columnsFrom(std::size_t from, qreal capacity) const {
        int columns = 0;
        for (std::size_t at = from; at < starts_.size(); at = next(at, capacity)) {
            ++columns;
        }
        return columns;
    }

    // The columns, each page's filled up to `room` (the first's) and `page` (the others'),
    // the last page's balanced.
    std::vector<std::vector<std::size_t>> rows(int count, qreal room, qreal page) const {
        std::vector<std::vector<std::size_t>> rows;
        std::size_t from = 0;
        qreal capacity = room;
        while (from < starts_.size()) {
            if (columnsFrom(from, capacity) <= count) {
                // The least height that still takes no more columns.
                qreal low = (height_ - yAt(from)) / count;
                qreal high = capacity;
                for (int step = 0; step < balanceSteps && high - low > 0.5; ++step) {
                    const qreal middle = (low + high) / 2;
                    (columnsFrom(from, middle) <= count ? high : low) = middle;
                }
                capacity = high;
            }
            std::vector<std::size_t>& row = rows.emplace_back();
            for (int column = 0; column < count && from < starts_.size(); ++column) {
                row.push_back(from);
                from = next(from, capacity);
            }
            capacity = page;
        }
        return rows;
    }

  private:
    const std::vector<LineStart>& starts_;
    qreal height_;
};

// Cuts the copy's paragraphs where a column starts inside one, and marks the paragraph each
// column starts with.
void cutAtColumns(QTextDocument& copy, const std::vector<LineStart>& starts,
                  const std::vector<std::vector<std::size_t>>& rows) {
    std::vector<std::size_t> cuts;
    for (const auto& row : rows) {
        cuts.insert(cuts.end(), row.begin(), row.end());
    }
    QTextCursor cursor(&copy);
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        const LineStart& start = starts[*cut];
        cursor.setPosition(start.position);
        if (!start.paragraphStart) {
            // The paragraph goes on at the top of the next column without its first line's
            // indent and the space around it.
            QTextBlockFormat before = cursor.blockFormat();
            QTextBlockFormat after = before;
            before.setBottomMargin(0);
            cursor.setBlockFormat(before);
            after.setTopMargin(0);
            after.setTextIndent(0);
            cursor.insertBlock(after);
        }
        QTextBlockFormat format = cursor.blockFormat();
        format.setProperty(columnStart, true);
        format.clearProperty(SectionColumns::breakBefore);
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        cursor.setBlockFormat(format);
    }
}

// A table of `rows` rows of `count` columns, without lines or padding, `gap` pixels between
// its columns, as wide as `width`.
QTextTableFormat columnTableFormat(int count, qreal width, qreal gap) {
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    format.setPadding(0);
    format.setWidth(QTextLength(QTextLength::FixedLength, width));
    const qreal column = (width - gap * (count - 1)) / count;
    QList<QTextLength> widths;
    for (int index = 0; index < count; ++index) {
        widths.append(
            QTextLength(QTextLength::FixedLength, index + 1 < count ? column + gap : column));
    }
    format.setColumnWidthConstraints(widths);
    return format;
}

// The copy's blocks from `first` up to (not including) `end`, an invalid block for its end.
QTextDocumentFragment blocksBetween(QTextDocument& copy, const QTextBlock& first,
                                    const QTextBlock& end) {
    QTextCursor cursor(&copy);
    cursor.setPosition(first.position());
    cursor.setPosition(end.isValid() ? end.position() - 1 : copy.characterCount() - 1,
                       QTextCursor::KeepAnchor);
    return cursor.selection();
}

// Puts `fragment` into the empty `cell`, its first paragraph with its own look.
void fillCell(const QTextTableCell& cell, const QTextDocumentFragment& fragment,
              const QTextBlockFormat& firstFormat) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setBlockFormat(firstFormat);
    cursor.insertFragment(fragment);
}

void arrangeRun(QTextDocument& text, const Run& run, qreal pixelsPerPoint) {
    const qreal width = text.pageSize().width();
    const qreal pageHeight = text.pageSize().height();
    const qreal gap = std::min(run.gap * pixelsPerPoint, width / (2 * run.count));
    const qreal columnWidth = (width - gap * (run.count - 1)) / run.count;

    RunDocument copy(text);
    copy.setUndoRedoEnabled(false);
    copy.setDefaultFont(text.defaultFont());
    copy.setDefaultTextOption(text.defaultTextOption());
    copy.setDocumentMargin(0);
    copy.documentLayout()->setPaintDevice(text.documentLayout()->paintDevice());
    copy.setTextWidth(columnWidth);
    {
        QTextCursor from(&text);
        from.setPosition(run.start);
        from.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCursor into(&copy);
        const QTextBlock first = text.findBlock(run.start);
        into.setBlockFormat(first.blockFormat());
        into.setBlockCharFormat(first.charFormat());
        into.insertFragment(from.selection());
    }
    const std::vector<LineStart> starts = lineStartsOf(copy);
    if (starts.empty()) {
        // Nothing to set: the run stays in one column.
        QTextCursor cursor(&text);
        for (QTextBlock block = text.findBlock(run.start);
             block.isValid() && block.position() <= run.end; block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            SectionColumns::setOn(format, {});
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        return;
    }
    const qreal top = text.documentLayout()->blockBoundingRect(text.findBlock(run.start)).top();
    const qreal foot = footRoom * pixelsPerPoint;
    const qreal room = pageHeight - std::fmod(top, pageHeight) - foot;
    const ColumnCuts cuts(starts, copy.documentLayout()->documentSize().height());
    const auto rows = cuts.rows(run.count, std::max(room, pageHeight / 8), pageHeight - foot);
    cutAtColumns(copy, starts, rows);

    // The run's paragraphs give way to the table, which takes the page break before them.
    QTextCursor cursor(&text);
    const QTextBlockFormat opening = text.findBlock(run.start).blockFormat();
    cursor.setPosition(run.start);
    cursor.setPosition(run.end, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Qt keeps a paragraph before and after a table; these two take no room.
    QTextBlockFormat emptied = opening;
    SectionColumns::setOn(emptied, {});
    emptied.clearProperty(SectionColumns::breakBefore);
    emptied.setTopMargin(0);
    emptied.setBottomMargin(0);
    emptied.setLineHeight(0, QTextBlockFormat::FixedHeight);
    emptied.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    cursor.setBlockFormat(emptied);
    // Qt scales the lengths of table formats from CSS pixels to the device's.
    const qreal scale = text.documentLayout()->paintDevice()->logicalDpiY() / cssPixelsPerInch;
    QTextTableFormat format = columnTableFormat(run.count, width / scale, gap / scale);
    format.setPageBreakPolicy(opening.pageBreakPolicy());
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), run.count, format);
    {
        QTextCursor after(&text);
        after.setPosition(table->lastPosition() + 1);
        after.setBlockFormat(emptied);
    }
    QTextBlock block = copy.begin();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            const QTextBlock first = block;
            block = block.next();
            while (block.isValid() && !block.blockFormat().boolProperty(columnStart)) {
                block = block.next();
            }
            QTextBlockFormat firstFormat = first.blockFormat();
            firstFormat.clearProperty(columnStart);
            SectionColumns::setOn(firstFormat, {});
            QTextTableCell cell = table->cellAt(row, column);
            fillCell(cell, blocksBetween(copy, first, block), firstFormat);
            // The cell's format is that of its first paragraph's mark: set after its text.
            if (column + 1 < run.count) {
                QTextTableCellFormat cellFormat;
                cellFormat.setRightPadding(gap / scale);
                cell.setFormat(cellFormat);
            }
        }
    }
    cursor.endEditBlock();
}

}  // namespace

void PrintedColumns::arrange(QTextDocument& text, const QPaintDevice& device) {
    breakPagesAtLoneColumnBreaks(text);
    const qreal pixelsPerPoint = device.logicalDpiX() / 72.0;
    while (const std::optional<Run> run = firstRun(text)) {
        arrangeRun(text, *run, pixelsPerPoint);
    }
}

}  // namespace kelvo
