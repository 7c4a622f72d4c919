#include "DocReader.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-msole-utils.h>

#include <QColor>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "DocBytes.h"
#include "DocFormatting.h"
#include "DocLists.h"
#include "DocPictures.h"
#include "DocStyleSheet.h"
#include "SummaryTitle.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"
#include "engine/document/io/CodePages.h"
#include "engine/document/model/DocumentPictures.h"
#include "engine/document/model/FieldInstructions.h"
#include "engine/document/model/Metafiles.h"
#include "engine/document/model/NoteMarks.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RichLimits.h"
#include "engine/document/model/RunLook.h"
#include "engine/document/model/StyledTextBuilder.h"

namespace kelvo {

namespace {

using word::Bytes;
using word::CharRun;
using word::Lists;
using word::ParagraphRun;
using word::runAt;
using word::StyleSheet;

using Input = Owned<GsfInput, g_object_unref>;
using Infile = Owned<GsfInfile, g_object_unref>;
using Error = Owned<GError, g_error_free>;

const char* const locked = "This document is locked with a password";

constexpr uint16_t word97Ident = 0xA5EC;
constexpr uint16_t word6Ident = 0xA5DC;
constexpr uint16_t firstWord97Fib = 193;

// Word's default table grid: thin borders, cells padded a little.
constexpr double cellBorder = 0.5;
constexpr double cellPadding = 5.4;  // 0.19 cm, as Word pads left and right
constexpr int maxColumns = 63;       // the most a Word table row may have
// A picture wider than the A4 column with Word's margins is shown at the column's width.
constexpr double defaultColumn = 451;
// Stories of the header document: six note separators, then per section even header, odd
// header, even footer, odd footer, first header, first footer.
constexpr std::size_t oddHeaderStory = 7;
constexpr std::size_t oddFooterStory = 9;
constexpr std::size_t firstHeaderStory = 10;
constexpr std::size_t firstFooterStory = 11;

/// The whole of stream `name` in `file`, or nullopt when there is none.
std::optional<std::string> streamOf(GsfInfile* file, const char* name) {
    const Input stream(gsf_infile_child_by_name(file, name));
    if (!stream) {
        return std::nullopt;
    }
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || static_cast<uint64_t>(size) > RichLimits::maxPartBytes) {
        throw ConvertError(QT_TRANSLATE_NOOP(
            "Kelvo", "This document is too large to open: it holds more than 64 MB"));
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 &&
        !gsf_input_read(stream.get(), bytes.size(), reinterpret_cast<guint8*>(bytes.data()))) {
        throw ConvertError(word::damaged);
    }
    return bytes;
}

/// The title in the document's summary information, empty when it states none; a summary
/// too large to read has none, and the document still converts.
QString titleOf(GsfInfile* file) {
    try {
        const std::optional<std::string> summary = streamOf(file, "\x05SummaryInformation");
        return summary ? SummaryTitle::of(*summary) : QString();
    } catch (const ConvertError&) {
        return {};
    }
}

/// One character of the text with where it lies in the WordDocument stream and in the
/// document's character positions.
struct Placed {
    char16_t code;
    uint32_t fc;
    uint32_t cp = 0;
};

class TextWriter {
  public:
    TextWriter(QTextDocument& text, const std::vector<CharRun>& runs,
               const std::vector<ParagraphRun>& paragraphs, const StyleSheet& styles,
               const std::vector<QString>& fonts, Lists& lists)
        : out_(text),
          runs_(runs),
          paragraphs_(paragraphs),
          styles_(styles),
          fonts_(fonts),
          lists_(lists) {}

    void add(const Placed& placed);
    void finish() {
        flush();
        endTable();
        if (!out_.paragraphEmpty()) {
            out_.endParagraph();
        }
    }
    /// The number of the note whose reference mark stands at each character position of the
    /// main text; the first `footnotes` numbers are footnotes', the others endnotes'.
    void setNoteReferences(std::map<uint32_t, int> numbers, int footnotes) {
        noteReferences_ = std::move(numbers);
        footnotes_ = footnotes;
    }
    /// Starts the text of note `number` in a paragraph of its own.
    void startNote(int number);
    /// Writes PAGE and NUMPAGES fields as PageFrame's field characters.
    void writePageFields() { pageFields_ = true; }
    /// Gives picture characters their pictures.
    void setPictures(std::function<void(const CharRun*, const Placed&)> show) {
        showPicture_ = std::move(show);
    }
    StyledTextBuilder& out() { return out_; }
    /// The look of the text about to be written, for a picture or a note mark.
    QTextCharFormat currentFormat() const;

  private:
    struct Field {
        QString instruction;
        QString href;
        bool inResult = false;
        bool replaced = false;  // a page field, written as its character
    };

    void flush();
    void startParagraph(const ParagraphRun* paragraph, const CharRun* run, char16_t code);
    void placeInTable(const ParagraphRun* paragraph, char16_t code);
    void planTable(const ParagraphRun* first);
    int gridColumn(int row, int index) const;
    void enterCell();
    void endTable();
    void addMark(const QString& mark, bool footnoteReference = false);
    /// The resolved look of a style, worked out once per document.
    const RunLook& styleLook(int index) {
        auto found = styleLooks_.find(index);
        if (found == styleLooks_.end()) {
            found = styleLooks_.emplace(index, styles_.look(index, fonts_)).first;
        }
        return found->second;
    }

    StyledTextBuilder out_;
    std::map<int, RunLook> styleLooks_;
    const std::vector<CharRun>& runs_;
    const std::vector<ParagraphRun>& paragraphs_;
    const StyleSheet& styles_;
    const std::vector<QString>& fonts_;
    Lists& lists_;
    std::vector<Field> fields_;
    QString pending_;
    const CharRun* pendingRun_ = nullptr;
    const ParagraphRun* pendingParagraph_ = nullptr;
    QString pendingHref_;
    bool pageBreakPending_ = false;
    bool pageFields_ = false;
    std::map<uint32_t, int> noteReferences_;
    int footnotes_ = 0;
    int currentNote_ = 0;
    std::function<void(const CharRun*, const Placed&)> showPicture_;
    std::map<std::pair<uint32_t, int>, QTextList*> textLists_;  // by list id and level

    // The table being written: its cells are filled as their text comes.
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int cellIndex_ = 0;
    bool cellEnded_ = false;
    bool rowEnded_ = false;
    std::vector<std::vector<word::RowCell>> rows_;  // each row's definition
    std::vector<int16_t> edges_;                    // the grid's column edges, in twips
};

QTextCharFormat TextWriter::currentFormat() const {
    // The paragraph style's look, then the run's character style, then its own properties.
    RunLook look =
        const_cast<TextWriter*>(this)->styleLook(pendingParagraph_ ? pendingParagraph_->style : 0);
    if (pendingRun_) {
        if (pendingRun_->charStyle) {
            look = look.overlaidWith(
                const_cast<TextWriter*>(this)->styleLook(*pendingRun_->charStyle));
        }
        RunLook own = pendingRun_->look;
        if (pendingRun_->font && *pendingRun_->font < static_cast<int>(fonts_.size())) {
            own.family = fonts_[*pendingRun_->font];
        }
        look = look.overlaidWith(own);
    }
    QTextCharFormat format = look.format();
    if (!pendingHref_.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(pendingHref_);
    }
    return format;
}

void TextWriter::flush() {
    if (pending_.isEmpty()) {
        return;
    }
    out_.add(pending_, currentFormat());
    pending_.clear();
}

void TextWriter::addMark(const QString& mark, bool footnoteReference) {
    flush();
    QTextCharFormat format = currentFormat();
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (footnoteReference) {
        NoteMarks::markReference(format, mark.toInt());
    }
    out_.add(mark, format);
}

void TextWriter::startNote(int number) {
    flush();
    endTable();
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    currentNote_ = number;
}

void TextWriter::startParagraph(const ParagraphRun* paragraph, const CharRun* run, char16_t code) {
    const ParagraphRun* const own = paragraph;  // the run itself, as add() compares runs
    QTextBlockFormat block;
    block.setHeadingLevel(styles_.headingLevel(paragraph ? paragraph->style : 0));
    // The style's paragraph properties, then the paragraph's own.
    ParagraphRun merged;
    if (paragraph) {
        merged = styles_.paragraph(paragraph->style);
        overlayParagraph(merged, *paragraph);
        merged.style = paragraph->style;
        paragraph = &merged;
    }
    if (paragraph) {
        if (paragraph->alignment) {
            block.setAlignment(*paragraph->alignment);
        }
        if (paragraph->left) {
            block.setLeftMargin(QtLengths::pixelsOfTwips(*paragraph->left));
        }
        if (paragraph->right) {
            block.setRightMargin(QtLengths::pixelsOfTwips(*paragraph->right));
        }
        if (paragraph->firstLine) {
            block.setTextIndent(QtLengths::pixelsOfTwips(*paragraph->firstLine));
        }
        if (paragraph->before) {
            block.setTopMargin(QtLengths::pixelsOfTwips(*paragraph->before));
        }
        if (paragraph->after) {
            block.setBottomMargin(QtLengths::pixelsOfTwips(*paragraph->after));
        }
        if (const auto spacing = paragraph->lineSpacing) {
            // A multiple in 240ths of a line; else at least (positive) or exactly (negative)
            // so many twips.
            if (spacing->multiple && spacing->value > 0) {
                block.setLineHeight(std::min(spacing->value, 2400) * 100.0 / 240,
                                    QTextBlockFormat::ProportionalHeight);
            } else if (!spacing->multiple && spacing->value != 0) {
                block.setLineHeight(QtLengths::pixelsOfTwips(std::abs(spacing->value)),
                                    spacing->value > 0 ? QTextBlockFormat::MinimumHeight
                                                       : QTextBlockFormat::FixedHeight);
            }
        }
        if (paragraph->pageBreakBefore) {
            pageBreakPending_ = true;
        }
    }
    if (pageBreakPending_) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        pageBreakPending_ = false;
    }
    out_.setParagraphFormat(block);
    if (!paragraph || paragraph->list <= 0 || code == 0x0D || code == 0x07) {
        return;
    }
    const auto list = lists_.listFormat(paragraph->list, paragraph->level);
    if (!list) {
        // A marker Qt cannot number itself ("1.2.a"): written as text, the level indented.
        flush();
        pendingRun_ = run;
        pendingParagraph_ = own;
        pending_ = lists_.nextMarker(paragraph->list, paragraph->level);
        if (!pending_.isEmpty()) {
            block.setIndent(paragraph->level + 1);
            out_.setParagraphFormat(block);
        }
        return;
    }
    lists_.nextMarker(paragraph->list, paragraph->level);  // keeps the text markers counting
    // Deeper levels start again after an item of this one.
    const auto [id, format] = *list;
    for (auto deeper = textLists_.lower_bound({id, paragraph->level + 1});
         deeper != textLists_.end() && deeper->first.first == id;) {
        deeper = textLists_.erase(deeper);
    }
    const QTextBlock item = out_.paragraph();
    QTextList*& joined = textLists_[{id, paragraph->level}];
    if (joined) {
        joined->add(item);
    } else {
        joined = QTextCursor(item).createList(format);
    }
}

void TextWriter::planTable(const ParagraphRun* first) {
    // The rows' definitions come at their ends; they are read ahead from the paragraph runs,
    // which follow the text, so that every cell goes into its place of the table's grid.
    rows_.clear();
    edges_.clear();
    for (auto run = paragraphs_.begin() + (first - paragraphs_.data());
         run != paragraphs_.end() && run->inTable; ++run) {
        if (run->rowEnd && run->tableDepth <= 1) {
            rows_.push_back(run->cells);
            for (const word::RowCell& cell : run->cells) {
                edges_.push_back(cell.left);
                edges_.push_back(cell.right);
            }
        }
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    if (edges_.size() < 2 || edges_.size() > maxColumns + 1) {
        edges_.clear();
    }
}

int TextWriter::gridColumn(int row, int index) const {
    if (edges_.empty() || row >= static_cast<int>(rows_.size()) ||
        index >= static_cast<int>(rows_[row].size())) {
        return -1;
    }
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), rows_[row][index].left);
    return static_cast<int>(at - edges_.begin());
}

void TextWriter::enterCell() {
    int column = gridColumn(row_, cellIndex_);
    if (column < 0) {
        column = std::min(cellIndex_, maxColumns - 1);  // a row its definition does not match
    }
    if (column >= table_->columns()) {
        out_.appendColumns(*table_, column + 1 - table_->columns());
    }
    out_.writeIn(table_->cellAt(row_, column));
}

void TextWriter::placeInTable(const ParagraphRun* paragraph, char16_t code) {
    const bool inTable = paragraph && paragraph->inTable && paragraph->tableDepth >= 1;
    if (!inTable) {
        endTable();
        return;
    }
    if (paragraph->rowEnd && code == 0x07) {
        flush();  // the row's end mark: the next text starts a new row
        rowEnded_ = true;
        cellEnded_ = false;
        return;
    }
    if (!table_) {
        flush();
        planTable(paragraph);
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        // Word pads a cell's sides only, each cell by its own format.
        format.setCellPadding(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        const int columns = edges_.empty() ? 1 : static_cast<int>(edges_.size()) - 1;
        table_ = out_.insertTable(1, columns, format);
        row_ = cellIndex_ = 0;
        enterCell();
    } else if (rowEnded_) {
        ++row_;
        out_.ensureRows(*table_, row_ + 1);
        cellIndex_ = 0;
        enterCell();
    } else if (cellEnded_) {
        ++cellIndex_;
        enterCell();
    }
    rowEnded_ = cellEnded_ = false;
}

void TextWriter::endTable() {
    if (!table_) {
        return;
    }
    flush();
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    QTextTable& table = *table_;
    table_ = nullptr;
    out_.trimRows(table, row_ + 1);
    // Borders as Word draws its default table grid; shading as the rows state it.
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            QTextTableCell cell = table.cellAt(r, c);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setBorder(cellBorder * QtLengths::pixelsPerPoint);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(QBrush(Qt::black));
            format.setLeftPadding(cellPadding * QtLengths::pixelsPerPoint);
            format.setRightPadding(cellPadding * QtLengths::pixelsPerPoint);
            format.setTopPadding(0);
            format.setBottomPadding(0);
            cell.setFormat(format);
        }
    }
    if (!edges_.empty()) {
        const double total = edges_.back() - edges_.front();
        QList<QTextLength> widths;
        for (std::size_t i = 0; i + 1 < edges_.size(); ++i) {
            widths.append(QTextLength(QTextLength::PercentageLength,
                                      100.0 * (edges_[i + 1] - edges_[i]) / total));
        }
        QTextTableFormat format = table.format();
        format.setColumnWidthConstraints(widths);
        table.setFormat(format);
    }
    // Cells wider than one grid column, and cells that the ones below continue.
    const int rows = std::min<int>(table.rows(), static_cast<int>(rows_.size()));
    for (int r = 0; r < rows && !edges_.empty(); ++r) {
        for (int i = 0; i < static_cast<int>(rows_[r].size()); ++i) {
            const word::RowCell& cell = rows_[r][i];
            const int column = gridColumn(r, i);
            const int right = static_cast<int>(
                std::lower_bound(edges_.begin(), edges_.end(), cell.right) - edges_.begin());
            if (column < 0 || column >= table.columns() || cell.mergedIntoAbove) {
                continue;
            }
            if (cell.shading && cell.shading->isValid()) {
                QTextTableCell place = table.cellAt(r, column);
                QTextTableCellFormat format = place.format().toTableCellFormat();
                format.setBackground(*cell.shading);
                place.setFormat(format);
            }
            int down = 1;
            while (cell.startsVerticalMerge && r + down < rows) {
                const auto& below = rows_[r + down];
                const auto same = std::find_if(below.begin(), below.end(),
                                               [&](const auto& b) { return b.left == cell.left; });
                if (same == below.end() || !same->mergedIntoAbove) {
                    break;
                }
                ++down;
            }
            const int across = std::clamp(right - column, 1, table.columns() - column);
            if (across > 1 || down > 1) {
                table.mergeCells(r, column, down, across);
            }
        }
    }
    out_.writeAfter(table);
    rowEnded_ = cellEnded_ = false;
}

void TextWriter::add(const Placed& placed) {
    const char16_t code = placed.code;
    // Field marks: begin, separator (instruction ends, result starts), end.
    if (code == 0x13) {
        flush();
        if (fields_.size() < 64) {
            fields_.push_back({});
        }
        return;
    }
    if (code == 0x14 && !fields_.empty()) {
        flush();
        Field& field = fields_.back();
        field.inResult = true;
        field.href = FieldInstructions::hyperlinkOf(field.instruction);
        const QString name = field.instruction.trimmed().section(u' ', 0, 0).toUpper();
        if (pageFields_ && (name == u"PAGE" || name == u"NUMPAGES")) {
            pending_.append(
                QChar(name == u"PAGE" ? PageFrame::pageNumberField : PageFrame::pageCountField));
            field.replaced = true;
        }
        return;
    }
    if (code == 0x15 && !fields_.empty()) {
        flush();
        fields_.pop_back();
        return;
    }
    if (!fields_.empty() && !fields_.back().inResult) {
        fields_.back().instruction.append(QChar(code));
        return;
    }
    if (!fields_.empty() && fields_.back().replaced) {
        return;
    }
    const CharRun* run = runAt(runs_, placed.fc);
    if (run && (run->deleted || run->look.hidden.value_or(false))) {
        return;
    }
    const ParagraphRun* paragraph = runAt(paragraphs_, placed.fc);
    placeInTable(paragraph, code);
    if (rowEnded_) {
        return;
    }
    if (out_.paragraphEmpty() && pending_.isEmpty()) {
        startParagraph(paragraph, run, code);
    }
    QString href;
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (!field->href.isEmpty()) {
            href = field->href;
            break;
        }
    }
    if (run != pendingRun_ || paragraph != pendingParagraph_ || href != pendingHref_) {
        flush();
        pendingRun_ = run;
        pendingParagraph_ = paragraph;
        pendingHref_ = href;
    }
    switch (code) {
        case 0x0D:  // paragraph end
            flush();
            out_.endParagraph();
            return;
        case 0x0C:  // page or section break
            flush();
            if (!out_.paragraphEmpty()) {
                out_.endParagraph();
            }
            pageBreakPending_ = true;
            return;
        case 0x07:
            // The end of a cell; inside a cell's own table, of a paragraph.
            flush();
            if (!out_.paragraphEmpty()) {
                out_.endParagraph();
            }
            cellEnded_ = table_ && paragraph && paragraph->tableDepth <= 1;
            return;
        case 0x02:  // an automatically numbered note mark
            if (currentNote_ > 0) {
                addMark(QString::number(currentNote_));
                pending_.append(u' ');
            } else if (const auto note = noteReferences_.find(placed.cp);
                       note != noteReferences_.end()) {
                addMark(QString::number(note->second), note->second <= footnotes_);
            }
            return;
        case 0x01:  // an inline picture
        case 0x08:  // a drawn object, floating
            if (showPicture_) {
                flush();
                showPicture_(run, placed);
            }
            return;
        case 0x0B:
            pending_.append(QChar::LineSeparator);
            return;
        case 0x09:
            pending_.append(u'\t');
            return;
        case 0x1E:
            pending_.append(QChar(0x2011));
            return;
        case 0xA0:
            pending_.append(QChar::Nbsp);
            return;
        default:
            if (code >= 0x20) {
                pending_.append(QChar(code));
            }
            // Other control characters mark drawn objects.
    }
}

/// The piece table: where each stretch of character positions is stored.
class Pieces {
  public:
    Pieces(const Bytes& document, const Bytes& table) : document_(document), table_(table) {
        const uint32_t fcClx = document.u32(0x1A2), lcbClx = document.u32(0x1A6);
        table.need(fcClx, lcbClx);
        std::size_t at = fcClx;
        const std::size_t end = fcClx + lcbClx;
        while (at < end && table.u8(at) == 0x01) {  // property modifiers come first
            at += 3 + table.u16(at + 1);
        }
        if (at >= end || table.u8(at) != 0x02) {
            throw ConvertError(QT_TRANSLATE_NOOP(
                "Kelvo", "This Word document is damaged: its text table can't be read"));
        }
        const uint32_t lcb = table.u32(at + 1);
        plc_ = at + 5;
        table.need(plc_, lcb);
        count_ = lcb >= 4 ? (lcb - 4) / 12 : 0;
    }

    /// Calls `each` with every character from position `from` to `to`.
    void forEach(uint32_t from, uint32_t to, const std::function<void(const Placed&)>& each) const {
        for (std::size_t i = 0; i < count_; ++i) {
            const uint32_t pieceStart = table_.u32(plc_ + 4 * i);
            const uint32_t cpStart = std::max(pieceStart, from);
            const uint32_t cpEnd = std::min(table_.u32(plc_ + 4 * (i + 1)), to);
            if (cpStart >= cpEnd) {
                continue;
            }
            const uint32_t fcRaw = table_.u32(plc_ + 4 * (count_ + 1) + 8 * i + 2);
            const bool compressed = fcRaw & 0x40000000u;
            const uint32_t skip = cpStart - pieceStart;
            const uint32_t count = cpEnd - cpStart;
            if (compressed) {
                const uint32_t fc = (fcRaw & 0x3FFFFFFFu) / 2 + skip;
                const std::string_view bytes = document_.view(fc, count);
                const QString decoded = CodePages::decode(bytes, 1252);
                for (uint32_t k = 0; k < count && k < decoded.size(); ++k) {
                    // Control bytes keep their own value; the code page maps only text.
                    const uint8_t raw = static_cast<uint8_t>(bytes[k]);
                    each({raw < 0x20 ? char16_t(raw) : decoded[k].unicode(), fc + k, cpStart + k});
                }
            } else {
                const uint32_t fc = fcRaw + 2 * skip;
                document_.need(fc, std::size_t{2} * count);
                for (uint32_t k = 0; k < count; ++k) {
                    each({document_.u16(fc + 2 * k), fc + 2 * k, cpStart + k});
                }
            }
        }
    }

  private:
    const Bytes& document_;
    const Bytes& table_;
    std::size_t plc_ = 0;
    std::size_t count_ = 0;
};

/// The character positions of a PLC at `fc` with `dataBytes` of data after each entry.
std::vector<uint32_t> plcPositions(const Bytes& table, uint32_t fc, uint32_t lcb,
                                   std::size_t dataBytes) {
    std::vector<uint32_t> positions;
    if (lcb < 4) {
        return positions;
    }
    table.need(fc, lcb);
    const std::size_t count = (lcb - 4) / (4 + dataBytes);
    for (std::size_t i = 0; i <= count; ++i) {
        positions.push_back(table.u32(fc + 4 * i));
    }
    return positions;
}

/// Everything the stories of one Word 97 document are written with.
struct Word97 {
    const Bytes& document;
    const Bytes& table;
    Pieces pieces;
    std::vector<CharRun> runs;
    std::vector<ParagraphRun> paragraphs;
    std::vector<QString> fonts;
    StyleSheet styles;

    Word97(const Bytes& document, const Bytes& table)
        : document(document),
          table(table),
          pieces(document, table),
          runs(charRunsOf(document, table, document.u32(0xFA), document.u32(0xFE))),
          paragraphs(paragraphRunsOf(document, table, document.u32(0x102), document.u32(0x106))),
          fonts(fontsOf(table, document.u32(0x112), document.u32(0x116))) {
        styles.load(table, document.u32(0xA2), document.u32(0xA6));
    }
};

/// Shows the picture of a picture character (0x01, inline, its header in the Data stream) or
/// of a drawn object's anchor (0x08, floating, at its place in the text).
void showPicture(const word::Pictures& found, const CharRun* run, const Placed& placed,
                 bool mainText, TextWriter& writer, DocumentPictures& pictures) {
    std::optional<word::Pictures::Found> picture;
    if (placed.code == 0x01 && run && run->pictureAt && !run->fieldData) {
        picture = found.inlineAt(*run->pictureAt);
    } else if (placed.code == 0x08 && mainText) {
        picture = found.floatingAt(placed.cp);
    }
    if (!picture) {
        return;
    }
    const QString name = QStringLiteral("doc:picture-") + QString::number(placed.cp);
    std::optional<QTextImageFormat> format;
    const QByteArray bytes(picture->bytes.data(), static_cast<qsizetype>(picture->bytes.size()));
    if (picture->vector) {
        // A metafile that converts is drawn; else a box of its size stands for it.
        if (Metafiles::isMetafile(bytes)) {
            format = pictures.add(name, bytes, picture->points, defaultColumn);
        }
        if (!format && picture->points) {
            format = pictures.addPlaceholder(name, *picture->points, QString(), defaultColumn);
        }
    } else {
        format = pictures.add(name, bytes, picture->points, defaultColumn);
    }
    if (format) {
        writer.out().add(QString(QChar::ObjectReplacementCharacter), *format);
    }
}

/// The paper and margins of the first section (its SEPX, through the section table), and
/// whether its first page has a header and footer of its own; Word's own defaults for what it
/// does not state, nothing when there is no section table.
void readPage(const Bytes& document, const Bytes& table, PageFrame& frame) {
    constexpr std::size_t sectionBytes = 12;
    const uint32_t fc = document.u32(0xCA), lcb = document.u32(0xCE);
    if (lcb < 4 + sectionBytes || fc > table.size() || lcb > table.size() - fc) {
        return;
    }
    const uint32_t sepx = table.u32(fc + 8 + 2);
    if (sepx == 0xFFFFFFFFu || sepx + 2u > document.size()) {
        return;
    }
    const std::size_t length = document.u16(sepx);
    if (length > document.size() - sepx - 2) {
        return;
    }
    // Letter paper, 1.25 inches left and right, 1 inch top and bottom, in twips.
    int width = 12240, height = 15840, left = 1800, right = 1800, top = 1440, bottom = 1440;
    word::forEachSprm(
        document.view(sepx + 2, length), [&](uint16_t sprm, std::string_view operand) {
            if (sprm == 0x300A && !operand.empty()) {  // sprmSFTitlePage
                frame.ownFirstPage = operand[0] != 0;
                return;
            }
            if (operand.size() < 2) {
                return;
            }
            const int16_t value = static_cast<int16_t>(static_cast<uint8_t>(operand[0]) |
                                                       static_cast<uint8_t>(operand[1]) << 8);
            const uint16_t unsignedValue = static_cast<uint16_t>(value);
            switch (sprm) {
                case 0xB01F:  // sprmSXaPage
                    width = unsignedValue;
                    break;
                case 0xB020:  // sprmSYaPage
                    height = unsignedValue;
                    break;
                case 0xB021:  // sprmSDxaLeft
                    left = unsignedValue;
                    break;
                case 0xB022:  // sprmSDxaRight
                    right = unsignedValue;
                    break;
                case 0x9023:  // sprmSDyaTop: negative when the text may not push it down
                    top = std::abs(value);
                    break;
                case 0x9024:  // sprmSDyaBottom
                    bottom = std::abs(value);
                    break;
                default:
                    break;
            }
        });
    const auto points = [](int twips) { return twips / 20.0; };
    if (width >= 1440 && height >= 1440 && left + right < width && top + bottom < height) {
        frame.paper = QSizeF(points(width), points(height));
        frame.margins = QMarginsF(points(left), points(top), points(right), points(bottom));
    }
}

/// The main text of a Word 97 to 2003 document, then its footnotes; its header and footer
/// into `frame`.
void readWord97(const Bytes& document, const Bytes& table, const std::string* data,
                QTextDocument& text) {
    const Word97 word(document, table);
    const uint32_t ccpText = document.u32(0x4C);
    const uint32_t ccpFtn = document.u32(0x50);
    const uint32_t ccpHdd = document.u32(0x54);
    Lists lists;
    lists.load(table, document.u32(0x2E2), document.u32(0x2E6), document.u32(0x2EA),
               document.u32(0x2EE));
    DocumentPictures pictures(text);
    const word::Pictures found(document, table, data);
    TextWriter writer(text, word.runs, word.paragraphs, word.styles, word.fonts, lists);
    bool mainText = true;
    writer.setPictures([&](const CharRun* run, const Placed& placed) {
        showPicture(found, run, placed, mainText, writer, pictures);
    });
    // Footnotes, then endnotes, numbered in that order; their texts follow the main text.
    struct NoteStory {
        std::vector<uint32_t> references;
        std::vector<uint32_t> texts;
        uint32_t start;
        uint32_t length;
    };
    const uint32_t ccpEdn = document.u32(0x60);
    const uint32_t endnoteStart =
        ccpText + ccpFtn + ccpHdd + document.u32(0x58) + document.u32(0x5C);
    const NoteStory kinds[] = {
        {plcPositions(table, document.u32(0xAA), document.u32(0xAE), 2),
         plcPositions(table, document.u32(0xB2), document.u32(0xB6), 0), ccpText, ccpFtn},
        {plcPositions(table, document.u32(0x20A), document.u32(0x20E), 2),
         plcPositions(table, document.u32(0x212), document.u32(0x216), 0), endnoteStart, ccpEdn},
    };
    std::map<uint32_t, int> numbers;
    int number = 0;
    for (const NoteStory& kind : kinds) {
        for (std::size_t i = 0; i + 1 < kind.references.size(); ++i) {
            numbers[kind.references[i]] = ++number;
        }
    }
    const int footnotes =
        kinds[0].references.empty() ? 0 : static_cast<int>(kinds[0].references.size()) - 1;
    writer.setNoteReferences(std::move(numbers), footnotes);
    const auto write = [&](const Placed& placed) { writer.add(placed); };
    word.pieces.forEach(0, ccpText, write);
    mainText = false;
    number = 0;
    std::vector<std::pair<int, int>> starts;  // where each note's text starts, and its number
    for (const NoteStory& kind : kinds) {
        const std::size_t count = kind.references.empty() ? 0 : kind.references.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            ++number;
            if (i + 1 >= kind.texts.size()) {
                continue;
            }
            const uint32_t from = kind.start + std::min(kind.texts[i], kind.length);
            const uint32_t to = kind.start + std::min(kind.texts[i + 1], kind.length);
            if (from < to) {
                writer.startNote(number);
                starts.emplace_back(text.characterCount(), number);
                word.pieces.forEach(from, to, write);
            }
        }
    }
    writer.finish();
    // Each note's paragraphs run to the next one's; endnotes stay unmarked.
    starts.emplace_back(text.characterCount(), 0);
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        if (starts[i].second <= footnotes) {
            NoteMarks::markFootnote(text, starts[i].first, starts[i + 1].first, starts[i].second);
        }
    }

    // The first section's odd-page header and footer, after six note separator stories, and
    // its first page's own.
    PageFrame frame;
    const std::vector<uint32_t> stories =
        plcPositions(table, document.u32(0xF2), document.u32(0xF6), 0);
    const uint32_t storyStart = ccpText + ccpFtn;
    const auto story = [&](std::size_t index) -> QString {
        if (index + 1 >= stories.size()) {
            return {};
        }
        const uint32_t from = storyStart + std::min(stories[index], ccpHdd);
        const uint32_t to = storyStart + std::min(stories[index + 1], ccpHdd);
        if (from >= to) {
            return {};
        }
        QTextDocument part;
        Lists noLists;
        TextWriter partWriter(part, word.runs, word.paragraphs, word.styles, word.fonts, noLists);
        partWriter.writePageFields();
        word.pieces.forEach(from, to, [&](const Placed& placed) { partWriter.add(placed); });
        partWriter.finish();
        if (part.toPlainText().trimmed().isEmpty()) {
            return {};
        }
        // A story ends with a paragraph mark of its own.
        while (part.blockCount() > 1 && part.lastBlock().text().isEmpty()) {
            QTextCursor last(part.lastBlock());
            last.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor);
            last.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            last.removeSelectedText();
        }
        return runningHtml(part);
    };
    frame.headerHtml = story(oddHeaderStory);
    frame.footerHtml = story(oddFooterStory);
    readPage(document, table, frame);
    if (frame.ownFirstPage) {
        frame.firstPageHeaderHtml = story(firstHeaderStory);
        frame.firstPageFooterHtml = story(firstFooterStory);
    }
    setPageFrame(text, frame);
}

/// The text of a Word 6 or 95 document: one run of 8-bit text, without its formatting.
void readWord6(const Bytes& document, QTextDocument& text) {
    const uint32_t fcMin = document.u32(0x18);
    const uint32_t ccpText = document.u32(0x34);
    const std::string_view bytes = document.view(fcMin, ccpText);
    const QString decoded = CodePages::decode(bytes, 1252);
    const std::vector<CharRun> noRuns;
    const std::vector<ParagraphRun> noParagraphs;
    const StyleSheet noStyles;
    const std::vector<QString> noFonts;
    Lists noLists;
    TextWriter writer(text, noRuns, noParagraphs, noStyles, noFonts, noLists);
    for (qsizetype k = 0; k < decoded.size() && k < static_cast<qsizetype>(bytes.size()); ++k) {
        const uint8_t raw = static_cast<uint8_t>(bytes[k]);
        writer.add({raw < 0x20 ? char16_t(raw) : decoded[k].unicode(), 0});
    }
    writer.finish();
}

}  // namespace

bool DocReader::looksLikeCompoundFile(std::string_view bytes) {
    return bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

void DocReader::read(std::string_view bytes, QTextDocument& text) {
    const Input input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                           static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError* rawError = nullptr;
    const Infile file(input ? gsf_infile_msole_new(input.get(), &rawError) : nullptr);
    const Error error(rawError);
    if (!file) {
        throw ConvertError(QT_TRANSLATE_NOOP(
            "Kelvo", "This Word document is damaged: its container can't be read"));
    }
    const std::optional<std::string> wordDocument = streamOf(file.get(), "WordDocument");
    if (!wordDocument) {
        // Office keeps password-protected .docx files in a compound file too.
        if (Input(gsf_infile_child_by_name(file.get(), "EncryptedPackage"))) {
            throw ConvertError(locked);
        }
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This file holds no Word document"));
    }
    const Bytes document(*wordDocument);
    const uint16_t ident = document.u16(0);
    const uint16_t nFib = document.u16(2);
    const uint16_t flags = document.u16(0x0A);
    if (flags & 0x0100) {
        throw ConvertError(locked);
    }
    if (ident == word6Ident || (ident == word97Ident && nFib < firstWord97Fib)) {
        readWord6(document, text);
        return;
    }
    if (ident != word97Ident) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This Word document is damaged: I can't find its text"));
    }
    const std::optional<std::string> tableStream =
        streamOf(file.get(), (flags & 0x0200) ? "1Table" : "0Table");
    if (!tableStream) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This Word document is damaged: its text table is missing"));
    }
    const std::optional<std::string> data = streamOf(file.get(), "Data");
    readWord97(document, Bytes(*tableStream), data ? &*data : nullptr, text);
    const QString title = titleOf(file.get());
    if (!title.isEmpty()) {
        text.setMetaInformation(QTextDocument::DocumentTitle, title);
    }
}

const DocumentReader DocReader::reader =
    readerOfBytes<DocReader::looksLikeCompoundFile, DocReader::read>("doc");

}  // namespace kelvo
