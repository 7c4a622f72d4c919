/*
 * Turns the XML of an OpenDocument text into a QTextDocument, pulling tokens from a reader and
 * writing through `out_`. `read` looks up each start or end tag in one of two handler tables, and
 * the handlers change shared state: open spans, links, lists, frames and at most one table.
 * Paragraph starts set up the block format and list membership; text is then added with the look
 * that state gives. Note bodies are skipped in that pass and added by `readNotes` from a reader of
 * its own. Tables are built row by row, with merges held back until the table ends.
 */
#include "OdtBody.h"

#include <QTextCursor>
#include <QUrl>
#include <algorithm>

#include "OdtLength.h"
#include "engine/core/ConvertError.h"
#include "engine/document/model/NoteMarks.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RichLimits.h"

namespace kelvo {

namespace {

// A Writer table has at most a few dozen columns; more is damage or a spreadsheet pasted in.
constexpr int maxColumns = 1000;
// What a cell is padded with when its style states nothing (LibreOffice's 0.1 cm).
constexpr double defaultCellPadding = 2.83;
// Parts of pictures that Qt cannot draw; they are shown as a box of their size.
// The most runs of pages with a master page of their own; later ones print on the last one's.
constexpr std::size_t maxMasterPageRuns = 1000;
// Endings that make `addImage` remember a picture it could not show, so that `endFrame` can put a
// box in its place.
constexpr const char16_t* vectorEndings[] = {u".emf", u".wmf", u".svm", u".svg", u".pct"};

// Expects the reader on a start tag and consumes everything through the matching end tag, whose
// depth is one less than the start's. The main loop therefore does not see that end tag, and no
// end handler runs for a skipped element.
void skipElement(SafeXmlReader& reader) {
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
    }
}

/// The text inside the element the reader stands on, leaving the reader at its end.
QString elementText(SafeXmlReader& reader) {
    const int depth = reader.depth();
    QString text;
    while (reader.next() && reader.depth() >= depth) {
        // The limit is tested before appending, so the result may pass 1000 characters by one
        // piece of text. The loop still runs to the end tag, which keeps the reader in step.
        if (reader.isText() && text.size() < 1000) {
            text += reader.text();
        }
    }
    return text.simplified();
}

// A missing or unreadable number counts as 1, and a readable one is forced into 1 to `most`: with
// `most` 1000, "0" and "-3" give 1 and "5000" gives 1000. Callers can thus loop or add with the
// result without checking it.
int positiveAttribute(const SafeXmlReader& reader, QStringView name, int most) {
    bool ok = false;
    const int value = reader.attribute(name).toInt(&ok);
    return ok ? std::clamp(value, 1, most) : 1;
}

/// Whether `href` names a part inside the package: no scheme, no absolute path, no "..".
bool isInsidePackage(const QString& href) {
    // The colon rules out schemes such as "http:" as well as drive letters. The ".." test below
    // compares whole path segments, so "a..b.png" passes and "../b.png" does not.
    if (href.isEmpty() || href.startsWith(u'/') || href.contains(u':') || href.contains(u'\\')) {
        return false;
    }
    const QStringList parts = href.split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

QTextTableCellFormat cellFormat(const OdtCellLook& look) {
    QTextTableCellFormat format;
    if (look.background && look.background->isValid()) {
        format.setBackground(*look.background);
    }
    const double padding = look.padding.value_or(defaultCellPadding) * QtLengths::pixelsPerPoint;
    format.setPadding(padding);
    // Sets one side of the border through the member functions handed in. Widths come in points
    // and are stored in pixels; a width of 0 gives the side no border style instead of a solid
    // line of no width.
    const auto side = [&](double width, auto setWidth, auto setStyle, auto setBrush) {
        (format.*setWidth)(width * QtLengths::pixelsPerPoint);
        (format.*setStyle)(width > 0 ? QTextFrameFormat::BorderStyle_Solid
                                     : QTextFrameFormat::BorderStyle_None);
        (format.*setBrush)(QBrush(Qt::black));
    };
    side(look.top, &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle,
         &QTextTableCellFormat::setTopBorderBrush);
    side(look.bottom, &QTextTableCellFormat::setBottomBorder,
         &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setBottomBorderBrush);
    side(look.left, &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle,
         &QTextTableCellFormat::setLeftBorderBrush);
    side(look.right, &QTextTableCellFormat::setRightBorder,
         &QTextTableCellFormat::setRightBorderStyle, &QTextTableCellFormat::setRightBorderBrush);
    return format;
}

}  // namespace

// `column` is the width of the text column in points. The places that scale to it test that it is
// above 0, so 0 leaves tables at full width and pictures at their own size.
OdtBody::OdtBody(const OdtStyles& styles, const ZipArchive& archive, QTextDocument& text,
                 DocumentPictures& pictures, double column)
    : styles_(styles),
      archive_(archive),
      text_(text),
      pictures_(pictures),
      column_(column),
      out_(text) {}

// Starts from the paragraph's look and lays the open spans over it from the outermost to the
// innermost. It is worked out anew at each call, so closing a span only needs to pop it from
// `spans_`.
RunLook OdtBody::currentLook() const {
    RunLook look = paragraphLook_;
    for (const auto& [depth, span] : spans_) {
        look = look.overlaidWith(span);
    }
    return look;
}

QTextCharFormat OdtBody::format() const {
    QTextCharFormat format = currentLook().format();
    if (citationDepth_ > 0) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        // 0 stands for an endnote: its citation is raised like a footnote's but carries no
        // reference mark.
        if (citedFootnote_ > 0) {
            NoteMarks::markReference(format, citedFootnote_);
        }
    }
    // Only the innermost link counts, and one without a target leaves the text plain.
    if (!links_.empty() && !links_.back().second.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(links_.back().second);
    }
    return format;
}

// Makes the paragraph just started part of the innermost open list, so `lists_` must not be empty.
// The first paragraph of an item is counted by `markItem` and joins a QTextList; later ones only
// take the indent. It needs the block format already set by `startParagraph`, because it reads
// that format and changes it.
void OdtBody::joinList(const QString& paragraphStyle) {
    List& list = lists_.back();
    const int level = static_cast<int>(lists_.size());
    // A list that names no style takes the one its first paragraph's style refers to.
    if (list.style.isEmpty()) {
        list.style = styles_.listStyleOf(paragraphStyle);
    }
    if (list.itemStarted) {
        // Later paragraphs of an item are indented with its text, without a marker.
        QTextBlock block = out_.paragraph();
        QTextBlockFormat format = block.blockFormat();
        // The nesting depth counts from 1 and is held to 10 for the style lookup, so a twelfth
        // nested list is indented as the tenth level.
        format.setLeftMargin(styles_.listLevel(list.style, std::min(level, 10)).full.leftIndent);
        format.setTextIndent(0);
        QTextCursor(block).setBlockFormat(format);
        return;
    }
    list.itemStarted = true;
    const QTextBlock block = out_.paragraph();
    markItem(block, list, level);
    if (!list.object && list.continues) {
        // A list that goes on numbering where the last one of its style and level stopped.
        const auto last = lastLists_.find({list.style, level});
        if (last != lastLists_.end()) {
            list.object = last->second;
        }
    }
    // Set by an earlier item of this list, or just now by the list it continues; either way the
    // block joins that QTextList and no new one is created.
    if (list.object) {
        list.object->add(block);
        return;
    }
    const OdtListLevel definition = styles_.listLevel(list.style, std::min(level, 10));
    QTextListFormat format;
    format.setStyle(definition.style);
    format.setIndent(level);
    format.setNumberPrefix(definition.prefix);
    format.setNumberSuffix(definition.suffix);
    list.object = QTextCursor(block).createList(format);
    // Kept by style and level, so that a later list marked as continuing can find this one. A
    // newer list with the same key replaces it.
    lastLists_[{list.style, level}] = list.object;
}

// Gives the item its number and writes the marker into the block format. `list.counter` is the key
// under which `listCounters_` counts; it is chosen at the list's first item and kept for the rest,
// so items of one list share a count.
void OdtBody::markItem(const QTextBlock& block, List& list, int level) {
    if (list.counter.isEmpty()) {
        // Nested lists count with their outermost one, which starts again unless it goes on.
        if (lists_.size() > 1) {
            list.counter = lists_[lists_.size() - 2].counter;
        } else if (const auto last = lastCounters_.find(list.style);
                   list.continues && last != lastCounters_.end()) {
            list.counter = last->second;
        } else {
            // The running number makes a key no earlier list has, so counting starts afresh.
            list.counter = QString::number(countedLists_++);
        }
        // Only outermost lists are remembered, as only those look in `lastCounters_` when they
        // continue.
        if (lists_.size() == 1) {
            lastCounters_[list.style] = list.counter;
        }
    }
    ListDefinition levels;
    for (int each = 0; each < listLevels; ++each) {
        levels[each] = styles_.listLevel(list.style, each + 1).full;
    }
    // The level counts from 1 and the array from 0; a level deeper than `listLevels` uses the last
    // entry.
    const int index = std::min(level, listLevels) - 1;
    const CountedItem item = listCounters_.count(list.counter, levels, index, list.restartAt);
    // A start value holds for one item. Left set, it would restart the count at each following
    // item too.
    list.restartAt.reset();
    QTextBlockFormat format = block.blockFormat();
    ListMarkers::mark(format, item, levels[index]);
    QTextCursor(block).setBlockFormat(format);
}

// Opens a paragraph in a fixed order: close one left open, build the block format, hand it to
// `out_`, set the text look, then join the list and write a waiting note citation. The list step
// changes the block format and the citation uses the text look, so neither can move ahead of
// those.
void OdtBody::startParagraph(const QString& style, int headingLevel) {
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    QTextBlockFormat block;
    // A level given by the element wins over the style's and is held to 6; 0 means the element
    // gave none.
    block.setHeadingLevel(headingLevel > 0 ? std::min(headingLevel, 6)
                                           : styles_.headingLevel(style));
    OdtParagraphLook look = styles_.paragraph(style);
    // A paragraph that starts another master page starts a new page, with that page's
    // paper, margins, header and footer.
    const QString master = table_ ? QString() : styles_.masterPageOf(style);
    if (!master.isEmpty()) {
        // The document's first paragraph decides the page of the first run, replacing what
        // `startOnMasterPage` set. Nothing stands before it, so no break is needed.
        if (firstParagraph_ || masterPages_.empty()) {
            masterPages_.assign(1, master);
        } else {
            look.breakBefore = true;
            if (masterPages_.size() < maxMasterPageRuns) {
                // The index is read before the push, so it is the place the new name will take:
                // with one run in the list, this paragraph stores 1. At the limit the page break
                // stays, but no new run is recorded.
                block.setProperty(sectionStart, static_cast<int>(masterPages_.size()));
                masterPages_.push_back(master);
            }
        }
        pageColumns_ = styles_.pageLayoutOf(master).columns;
    }
    firstParagraph_ = false;
    look.applyTo(block);
    // The innermost open section decides if it has more than one column, otherwise the master page
    // does. Paragraphs in table cells get no column setting.
    if (!table_) {
        SectionColumns::setOn(block, !sectionColumns_.empty() && sectionColumns_.back().count > 1
                                         ? sectionColumns_.back()
                                         : pageColumns_);
    }
    out_.setParagraphFormat(block);
    paragraphLook_ = styles_.defaults().overlaidWith(styles_.look(style));
    // Acting as if a space came before makes `addText` drop white space at the start of the
    // paragraph.
    lastWasSpace_ = true;
    if (!lists_.empty()) {
        joinList(style);
    }
    // Set by `readNotes` just before a note's body, so the note's first paragraph opens with its
    // raised number and a space. Clearing it keeps the number off the note's other paragraphs.
    if (!pendingCitation_.isEmpty()) {
        QTextCharFormat superscript = format();
        superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        out_.add(pendingCitation_, superscript);
        addVerbatim(QStringLiteral(" "));
        pendingCitation_.clear();
    }
}

// Replaces the whole list of page runs, so it belongs before the text is read; later, indexes
// already stored in blocks would no longer match the list.
void OdtBody::startOnMasterPage(const QString& name) {
    masterPages_.assign(1, name);
    pageColumns_ = styles_.pageLayoutOf(name).columns;
}

// Adds text without collapsing its spaces, in the look now in force; hidden text is dropped. Only
// a closing space sets `lastWasSpace_`, so a space that follows a tab is kept.
void OdtBody::addVerbatim(const QString& text) {
    if (currentLook().hidden.value_or(false)) {
        return;
    }
    out_.add(text, format());
    lastWasSpace_ = text.endsWith(u' ');
}

void OdtBody::addText(QStringView text) {
    // OpenDocument collapses white space in paragraphs, like HTML; <text:s/> keeps spaces.
    QString collapsed;
    // `lastWasSpace_` carries over between calls, so white space split by a span still collapses:
    // "a " followed by " b" gives "a b".
    for (const QChar c : text) {
        if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') {
            if (!lastWasSpace_) {
                collapsed.append(u' ');
                lastWasSpace_ = true;
            }
        } else {
            collapsed.append(c);
            lastWasSpace_ = false;
        }
    }
    if (!collapsed.isEmpty()) {
        const bool space = lastWasSpace_;
        addVerbatim(collapsed);
        lastWasSpace_ = space;
    }
}

void OdtBody::startTable(SafeXmlReader& reader) {
    // Only the outermost table becomes a table. The count of inner ones lets `endTable` tell their
    // end tags from the outer table's.
    if (table_) {
        ++flattenedTables_;
        return;
    }
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    table_ = Table{};
    table_->style = reader.attribute(u"table:style-name");
    // The cells of a table in a list item are no items of that list.
    table_->outerLists = std::move(lists_);
    // A moved-from container need not be empty, so it is cleared explicitly. `endTable` puts the
    // outer lists back.
    lists_.clear();
}

void OdtBody::addColumns(SafeXmlReader& reader) {
    const int repeated = positiveAttribute(reader, u"table:number-columns-repeated", maxColumns);
    const QString style = reader.attribute(u"table:style-name");
    // The limit holds for the table as a whole, not just for one element: two elements repeating
    // 600 times give 600 and then 400 columns.
    for (int i = 0; i < repeated && table_->columnStyles.size() < maxColumns; ++i) {
        table_->columnStyles.push_back(style);
    }
}

// Moves to the next row. The table itself is created at the first row, when the column elements
// before it have been collected; later rows only make sure that the row exists.
void OdtBody::startRow() {
    Table& table = *table_;
    ++table.row;
    table.column = 0;
    if (table.object) {
        out_.ensureRows(*table.object, table.row + 1);
        return;
    }
    // Without column elements the table starts with one column, and `startCell` widens it as cells
    // arrive.
    const int columns = std::max<int>(1, static_cast<int>(table.columnStyles.size()));
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(defaultCellPadding * QtLengths::pixelsPerPoint);
    format.setBorderCollapse(true);
    format.setAlignment(Qt::AlignLeft);
    // Columns keep their shares of the table's width, the table its width in the column.
    double total = 0;
    std::vector<double> widths;
    for (const QString& style : table.columnStyles) {
        const double width =
            styles_.relativeColumnWidth(style).value_or(styles_.columnWidth(style).value_or(0));
        widths.push_back(width);
        total += width;
    }
    // Shares are set only if each column has a width, since one unknown width would make the
    // others' shares wrong. Widths of 100 and 300 become 25 and 75 percent.
    if (total > 0 && std::all_of(widths.begin(), widths.end(), [](double w) { return w > 0; })) {
        QList<QTextLength> constraints;
        for (const double width : widths) {
            constraints.append(QTextLength(QTextLength::PercentageLength, 100 * width / total));
        }
        format.setColumnWidthConstraints(constraints);
    }
    const std::optional<double> width = styles_.tableWidth(table.style);
    // A table within 2 percent of the column's width counts as full width. In a column of 480
    // points, one of 240 gets 50 percent and one of 475 gets 100.
    if (width && column_ > 0 && *width < column_ * 0.98) {
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100 * *width / column_));
    } else {
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    }
    table.object = out_.insertTable(1, columns, format);
    table.columns = columns;
}

// The width a picture has at the current place, in points. In a table it is the current column's
// share of `column_`: with widths 100 and 200 in a column of 450, the second gets 300. Without
// usable widths the columns share equally.
double OdtBody::cellColumnWidth() const {
    if (!table_ || !table_->object) {
        return column_;
    }
    const int columns = std::max(1, table_->object->columns());
    double total = 0;
    double own = 0;
    for (int i = 0; i < static_cast<int>(table_->columnStyles.size()); ++i) {
        const double width = styles_.columnWidth(table_->columnStyles[i]).value_or(0);
        total += width;
        if (i == table_->column) {
            own = width;
        }
    }
    if (total > 0 && own > 0) {
        return column_ * own / total;
    }
    return column_ / columns;
}

// Places a cell at the current row and column, widening the table when the row is longer than its
// columns. A covered cell only moves the column on, here rather than at its end tag, which has no
// handler of its own.
void OdtBody::startCell(SafeXmlReader& reader, bool covered) {
    Table& table = *table_;
    // A cell may arrive before any row element; the row index is then still negative and no table
    // exists to write into.
    if (table.row < 0) {
        startRow();
    }
    // Every place of the grid has a cell or a covered cell, so each takes one column.
    const int repeated =
        covered ? positiveAttribute(reader, u"table:number-columns-repeated", maxColumns) : 1;
    const int needed = std::min(maxColumns, table.column + repeated);
    if (needed > table.columns) {
        out_.appendColumns(*table.object, needed - table.columns);
        table.columns = needed;
    }
    if (covered) {
        table.column = needed;
        return;
    }
    if (table.column >= table.columns) {
        // Skipping consumes the end tag as well, so `endCell` does not run for a cell that was
        // never opened.
        skipElement(reader);  // beyond the most columns a table may have
        return;
    }
    const int columns = positiveAttribute(reader, u"table:number-columns-spanned", maxColumns);
    const int rows =
        positiveAttribute(reader, u"table:number-rows-spanned", RichLimits::maxParagraphs);
    QTextTableCell cell = table.object->cellAt(table.row, table.column);
    const QString style = reader.attribute(u"table:style-name");
    if (!style.isEmpty()) {
        cell.setFormat(cellFormat(styles_.cell(style)));
    }
    if (rows > 1 || columns > 1) {
        // Kept for `endTable`, because the rows a span reaches into may not have been read yet.
        table.merges.push_back({table.row, table.column, rows, columns});
    }
    out_.writeIn(cell);
    // Text now stands in the document, so a master page named after this table starts a new run
    // and does not replace the first.
    firstParagraph_ = false;
}

void OdtBody::endCell() {
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
    ++table_->column;
}

void OdtBody::endTable() {
    if (flattenedTables_ > 0) {
        --flattenedTables_;
        return;
    }
    // The table is taken out of `table_` before the rest is done, so what follows counts as
    // outside a table, with the outer lists open again.
    Table table = std::move(*table_);
    table_.reset();
    lists_ = std::move(table.outerLists);
    if (!table.object) {
        return;  // a table without rows
    }
    out_.trimRows(*table.object, table.row + 1);
    for (const Merge& merge : table.merges) {
        // A span may claim more than the table holds. One of 4 rows starting at row 3 of a 5-row
        // table is cut to 2; one cut to a single cell is not merged.
        const int rows = std::min(merge.rows, table.object->rows() - merge.row);
        const int columns = std::min(merge.columns, table.object->columns() - merge.column);
        if (rows >= 1 && columns >= 1 && (rows > 1 || columns > 1)) {
            table.object->mergeCells(merge.row, merge.column, rows, columns);
        }
    }
    out_.writeAfter(*table.object);
}

void OdtBody::startFrame(SafeXmlReader& reader) {
    Frame frame{reader.depth(), std::nullopt, reader.attribute(u"draw:name"),
                QString(),      QString(),    false};
    const auto width = OdtLength::points(reader.attribute(u"svg:width"));
    const auto height = OdtLength::points(reader.attribute(u"svg:height"));
    // The size is kept only if both sides are known and positive. `endFrame` draws no box for a
    // frame without one.
    if (width && height && *width > 0 && *height > 0) {
        frame.size = QSizeF(*width, *height);
    }
    frames_.push_back(std::move(frame));
}

// Adds a picture to the text and returns false if it cannot be shown. The format is stored by part
// name, failures included, so a part used many times goes to `pictures_` once.
bool OdtBody::showPicture(const QString& name, const QByteArray& bytes, const Frame& frame) {
    auto known = pictureFormats_.find(name);
    if (known == pictureFormats_.end()) {
        known = pictureFormats_
                    .emplace(name, pictures_.add(QStringLiteral("odt:") + name, bytes, frame.size,
                                                 table_ ? cellColumnWidth() : column_))
                    .first;
    }
    if (!known->second) {
        return false;
    }
    QTextImageFormat format = *known->second;
    if (frame.size) {
        // The same picture may be shown at another size elsewhere.
        const double column = table_ ? cellColumnWidth() : column_;
        QSizeF size = *frame.size;
        if (column > 0 && size.width() > column) {
            // Shrinks to the column and keeps the proportions: 600 by 300 in a column of 450
            // becomes 450 by 225.
            size = QSizeF(column, size.height() * column / size.width());
        }
        format.setWidth(size.width() * QtLengths::pixelsPerPoint);
        format.setHeight(size.height() * QtLengths::pixelsPerPoint);
    }
    if (!links_.empty() && !links_.back().second.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(links_.back().second);
    }
    out_.add(QString(QChar::ObjectReplacementCharacter), format);
    return true;
}

void OdtBody::addImage(SafeXmlReader& reader) {
    // A frame may hold several images of the same content; the first that can be shown wins and
    // the rest are passed over.
    if (frames_.empty() || frames_.back().shown) {
        return;
    }
    Frame& frame = frames_.back();
    const QString href = reader.attribute(u"xlink:href");
    if (!isInsidePackage(href)) {
        return;  // a linked picture: nothing outside the document is read
    }
    const std::string part =
        href.startsWith(u"./") ? href.mid(2).toStdString() : href.toStdString();
    if (!archive_.has(part)) {
        return;
    }
    std::optional<std::string> bytes;
    try {
        bytes = archive_.read(part);
    } catch (const ConvertError&) {
        return;  // too large to unpack, or damaged: the picture is left out, the text kept
    }
    if (!bytes) {
        return;
    }
    if (showPicture(QString::fromStdString(part), QByteArray::fromStdString(*bytes), frame)) {
        frame.shown = true;
        return;
    }
    for (const char16_t* ending : vectorEndings) {
        if (href.endsWith(QStringView(ending), Qt::CaseInsensitive) ||
            href.startsWith(u"ObjectReplacements/")) {
            frame.vectorPart = QString::fromStdString(part);
        }
    }
}

// Closes the innermost frame. The box for an undrawable picture waits until here because the title
// or description used as its text may follow the image element.
void OdtBody::endFrame() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    if (frame.shown || frame.vectorPart.isEmpty() || !frame.size) {
        return;
    }
    const std::optional<QTextImageFormat> box = pictures_.addPlaceholder(
        QStringLiteral("odt:") + frame.vectorPart + QStringLiteral("#box") +
            QString::number(pictures_.added()),
        *frame.size, frame.description.isEmpty() ? frame.name : frame.description,
        table_ ? cellColumnWidth() : column_);
    if (box) {
        out_.add(QString(QChar::ObjectReplacementCharacter), *box);
    }
}

// Runs through the reader to its end and handles only notes, appending each body to the document
// through a nested `read`. Footnotes are numbered from 1 in reading order, counted as the
// `text:note` handler counts citations, so that both marks carry the same number.
void OdtBody::readNotes(SafeXmlReader& reader) {
    QString citation;
    bool inCitation = false;
    int footnotes = 0;
    int footnote = 0;  // the one being read, 0 for an endnote
    while (reader.next()) {
        const QStringView name = reader.name();
        if (reader.isStart() && name == u"text:note") {
            footnote = reader.attribute(u"text:note-class") == u"endnote" ? 0 : ++footnotes;
        } else if (reader.isText() && inCitation) {
            citation += reader.text();
        } else if (reader.isEnd() && name == u"text:note-citation") {
            inCitation = false;
        } else if (reader.isStart() && name == u"text:note-citation") {
            citation.clear();
            inCitation = true;
        } else if (reader.isStart() && name == u"text:note-body") {
            pendingCitation_ = citation.trimmed();
            const int start = text_.characterCount();
            read(reader, reader.depth());
            if (footnote > 0) {
                // Closes the note's last paragraph first, so that the marked range from `start`
                // covers the whole body.
                finish();
                NoteMarks::markFootnote(text_, start, text_.characterCount(), footnote);
            }
        }
    }
}

void OdtBody::finish() {
    if (!out_.paragraphEmpty()) {
        out_.endParagraph();
    }
}

// With `stopBelow` 0, text counts only from `office:text` on and reading goes to the end. With the
// depth of an open element it starts at once and returns at that element's end: for one at depth
// 5, the end tag reports 4.
void OdtBody::read(SafeXmlReader& reader, int stopBelow) {
    Place place(reader);
    place.inText = stopBelow > 0;
    while (reader.next()) {
        if (reader.isEnd() && reader.depth() < stopBelow) {
            return;
        }
        if (!place.inText) {
            if (reader.isStart() && reader.name() == u"office:text") {
                place.inText = true;
            }
            continue;
        }
        if (reader.isText()) {
            // White space between block elements is not content. Open paragraphs are counted, not
            // flagged, because a text box can put one inside another, and the outer one's text
            // goes on after it.
            if (place.openParagraphs > 0) {
                addText(reader.text());
            }
            continue;
        }
        const QStringView name = reader.name();
        const ElementTable& table = reader.isEnd() ? endElements() : startElements();
        if (const auto handler = table.find(name); handler != table.end()) {
            handler->second(*this, place);
        } else if (reader.isEnd()) {
            // An end tag reports one depth less than its start tag did, so adding 1 gives the
            // depth stored at the start.
            closeAt(reader.depth() + 1);
        } else if (reader.isStart() && name.startsWith(u"text:") && name.endsWith(u"-source")) {
            skipElement(reader);  // the templates of indexes are not the text
        }
    }
}

// Closes whichever citation, span or link was opened at `depth`; other elements match none and
// change nothing. Comparing the last entry is enough, since XML elements close in reverse order.
void OdtBody::closeAt(int depth) {
    if (depth == citationDepth_) {
        citationDepth_ = 0;
    } else if (!spans_.empty() && spans_.back().first == depth) {
        spans_.pop_back();
    } else if (!links_.empty() && links_.back().first == depth) {
        links_.pop_back();
    }
}

// Rows that more than one element table holds, or that take more than a line.
void OdtBody::startsParagraph(OdtBody& body, Place& place) {
    const SafeXmlReader& reader = place.reader;
    const bool heading = reader.name() == u"text:h";
    body.startParagraph(reader.attribute(u"text:style-name"),
                        heading ? std::max(1, reader.attribute(u"text:outline-level").toInt()) : 0);
    ++place.openParagraphs;
}

void OdtBody::endsParagraph(OdtBody& body, Place& place) {
    body.out_.endParagraph();
    place.openParagraphs = std::max(0, place.openParagraphs - 1);
}

// A table inside a cell is flattened: only its paragraphs are kept.
void OdtBody::startsCell(OdtBody& body, Place& place) {
    if (body.table_ && body.flattenedTables_ == 0) {
        body.startCell(place.reader, place.reader.name() == u"table:covered-table-cell");
    }
}

void OdtBody::readsDescription(OdtBody& body, Place& place) {
    SafeXmlReader& reader = place.reader;
    if (body.frames_.empty()) {
        skipElement(reader);
        return;
    }
    const bool title = reader.name() == u"svg:title";
    const QString description = elementText(reader);
    // A title replaces a description read earlier, while a description only fills an empty place,
    // so the title wins in either order.
    if (title || body.frames_.back().description.isEmpty()) {
        body.frames_.back().description = description;
    }
}

void OdtBody::addsPageField(OdtBody& body, Place& place) {
    // With fields wanted, a marker character stands for the number. Otherwise the element is not
    // skipped, and the number stored inside it is read as ordinary text.
    if (body.pageFields_) {
        const bool number = place.reader.name() == u"text:page-number";
        body.addVerbatim(
            QString(QChar(number ? PageFrame::pageNumberField : PageFrame::pageCountField)));
        skipElement(place.reader);  // the number the application last saw
    }
}

void OdtBody::skipsElement(OdtBody&, Place& place) {
    skipElement(place.reader);
}

// Handlers for end tags; an end tag not listed goes to `closeAt`. The checks for empty stacks let
// a stray end tag pass without effect.
const OdtBody::ElementTable& OdtBody::endElements() {
    static const ElementTable table = {
        {u"text:p", endsParagraph},
        {u"text:h", endsParagraph},
        {u"text:list",
         [](OdtBody& body, Place&) {
             if (!body.lists_.empty()) {
                 body.lists_.pop_back();
             }
         }},
        {u"table:table",
         [](OdtBody& body, Place&) {
             if (body.table_) {
                 body.endTable();
             }
         }},
        {u"table:table-cell",
         [](OdtBody& body, Place&) {
             if (body.table_ && body.flattenedTables_ == 0) {
                 body.endCell();
             }
         }},
        {u"draw:frame",
         [](OdtBody& body, Place& place) {
             // Pops the frame only when the depths match, so an end tag cannot close a frame
             // opened at another level.
             if (!body.frames_.empty() && body.frames_.back().depth == place.reader.depth() + 1) {
                 body.endFrame();
             }
         }},
        {u"office:text", [](OdtBody&, Place& place) { place.inText = false; }},
        {u"text:section",
         [](OdtBody& body, Place&) {
             if (!body.sectionColumns_.empty()) {
                 body.sectionColumns_.pop_back();
             }
         }},
    };
    return table;
}

// Handlers for start tags. One that calls `skipElement` leaves the reader past the element's end,
// so whatever it opens must not rely on an end handler.
const OdtBody::ElementTable& OdtBody::startElements() {
    static const ElementTable table = {
        {u"text:p", startsParagraph},
        {u"text:h", startsParagraph},
        {u"text:section",
         [](OdtBody& body, Place& place) {
             body.sectionColumns_.push_back(
                 body.styles_.sectionColumns(place.reader.attribute(u"text:style-name")));
         }},
        {u"text:span",
         [](OdtBody& body, Place& place) {
             body.spans_.emplace_back(
                 place.reader.depth(),
                 body.styles_.look(place.reader.attribute(u"text:style-name")));
         }},
        {u"text:a",
         [](OdtBody& body, Place& place) {
             body.links_.emplace_back(place.reader.depth(), place.reader.attribute(u"xlink:href"));
         }},
        {u"text:s",
         [](OdtBody& body, Place& place) {
             bool ok = false;
             const int count = place.reader.attribute(u"text:c").toInt(&ok);
             // No count means one space; a count is held to 1 to 1000. `addVerbatim` keeps the run
             // from being collapsed.
             body.addVerbatim(QString(ok ? std::clamp(count, 1, 1000) : 1, u' '));
         }},
        {u"text:tab", [](OdtBody& body, Place&) { body.addVerbatim(QStringLiteral("\t")); }},
        {u"text:line-break",
         [](OdtBody& body, Place&) { body.addVerbatim(QString(QChar::LineSeparator)); }},
        {u"text:list",
         [](OdtBody& body, Place& place) {
             // A nested list without a style of its own takes its parent's.
             QString style = place.reader.attribute(u"text:style-name");
             if (style.isEmpty() && !body.lists_.empty()) {
                 style = body.lists_.back().style;
             }
             // Naming a list to continue only sets the flag. The list actually joined is the last
             // one of the same style, not the one named.
             const bool continues = place.reader.attribute(u"text:continue-numbering") == u"true" ||
                                    !place.reader.attribute(u"text:continue-list").isEmpty();
             body.lists_.push_back(
                 {body.lists_.size() < 10 ? style : QString(), nullptr, false, continues});
         }},
        {u"text:list-item",
         [](OdtBody& body, Place& place) {
             if (!body.lists_.empty()) {
                 // The next paragraph directly in this list becomes a new item with a marker.
                 body.lists_.back().itemStarted = false;
                 bool ok = false;
                 const int start = place.reader.attribute(u"text:start-value").toInt(&ok);
                 if (ok) {
                     body.lists_.back().restartAt = std::max(start, 0);
                 }
             }
         }},
        {u"text:list-header",
         [](OdtBody& body, Place&) {
             if (!body.lists_.empty()) {
                 // Treating the item as started gives a header the list's indent without a marker
                 // and without using up a number.
                 body.lists_.back().itemStarted = true;
             }
         }},
        {u"table:table", [](OdtBody& body, Place& place) { body.startTable(place.reader); }},
        {u"table:table-column",
         [](OdtBody& body, Place& place) {
             if (body.table_ && body.flattenedTables_ == 0) {
                 body.addColumns(place.reader);
             }
         }},
        {u"table:table-row",
         [](OdtBody& body, Place&) {
             if (body.table_ && body.flattenedTables_ == 0) {
                 body.startRow();
             }
         }},
        {u"table:table-cell", startsCell},
        {u"table:covered-table-cell", startsCell},
        {u"svg:title", readsDescription},
        {u"svg:desc", readsDescription},
        {u"draw:frame", [](OdtBody& body, Place& place) { body.startFrame(place.reader); }},
        {u"draw:image",
         [](OdtBody& body, Place& place) {
             // `addImage` reads only attributes and leaves the reader in place, so the skip starts
             // from this same element.
             body.addImage(place.reader);
             skipElement(place.reader);  // its own paragraphs are not the running text
         }},
        {u"text:page-number", addsPageField},
        {u"text:page-count", addsPageField},
        {u"text:note",
         [](OdtBody& body, Place& place) {
             // Set before the citation is read, so that `format` can mark its text; 0 means an
             // endnote.
             body.citedFootnote_ = place.reader.attribute(u"text:note-class") == u"endnote"
                                       ? 0
                                       : ++body.footnotesCited_;
         }},
        {u"text:note-citation",
         [](OdtBody& body, Place& place) { body.citationDepth_ = place.reader.depth(); }},
        {u"text:note-body",
         [](OdtBody& body, Place& place) {
             body.hasNotes_ = true;
             skipElement(place.reader);  // notes follow the text, read by readNotes
         }},
        // Comments, settings and forms are not the text.
        {u"office:annotation", skipsElement},
        {u"text:tracked-changes", skipsElement},
        {u"text:sequence-decls", skipsElement},
        {u"office:forms", skipsElement},
    };
    return table;
}

}  // namespace kelvo
