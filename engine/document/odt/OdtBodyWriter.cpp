/*
 * Streams the styled text's blocks as OpenDocument XML into a writer the caller owns. blocks()
 * hands down paragraphs and tables; a paragraph passes its runs to text(), picture() or note(),
 * and a table's cells come back through paragraphs(). State kept between calls includes the stack
 * of open lists, so that neighbouring items share a list, and whether the last character was a
 * blank, so that blanks are counted across runs. Notes must be set before blocks() and stay alive
 * until it returns, as just their addresses are kept.
 */
#include "OdtBodyWriter.h"

#include <QCryptographicHash>
#include <algorithm>

#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

QString points(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("pt");
}

/// Whether `c` may stand in XML 1.0 text (pairs of surrogates are checked by the caller).
bool isXmlCharacter(QChar c) {
    const char16_t unit = c.unicode();
    return !(unit < 0x20 && unit != u'\t' && unit != u'\n') && unit != 0xFFFE && unit != 0xFFFF;
}

}  // namespace

QString OdtPictures::add(const RichPicture& picture) {
    const auto [bytes, format] = fileOf(picture);
    if (bytes.isEmpty()) {
        // Without bytes there is no part, and picture() then writes no frame.
        return {};
    }
    // One part for each picture, however often the text shows it.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
    // The first 16 hexadecimal digits of the hash name the part, so equal bytes give an equal name
    // and comparing names is enough to find a picture added before.
    QString name = QStringLiteral("Pictures/") + digest +
                   (format == "png" ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    const std::string part = name.toStdString();
    const bool known = std::any_of(parts_.begin(), parts_.end(),
                                   [&](const auto& entry) { return entry.first == part; });
    if (!known) {
        parts_.emplace_back(part, bytes.toStdString());
        types_.emplace_back(part, format == "png" ? "image/png" : "image/jpeg");
    }
    return name;
}

OdtBodyWriter::OdtBodyWriter(QXmlStreamWriter& xml, OdtAutomaticStyles& styles,
                             OdtPictures* pictures, double column)
    : xml_(xml), styles_(styles), pictures_(pictures), column_(column) {}

void OdtBodyWriter::blocks(const std::vector<RichBlock>& blocks) {
    for (const RichBlock& block : blocks) {
        if (block.paragraph && notes_.count(block.paragraph->footnote)) {
            continue;  // written at its mark
        }
        if (block.paragraph) {
            // Goes one paragraph at a time without closing lists afterwards, so the next block's
            // item can join the list still open.
            paragraphs({*block.paragraph});
        } else if (block.table) {
            closeLists(0);
            table(*block.table);
        }
    }
    closeLists(0);
}

void OdtBodyWriter::paragraphs(const std::vector<RichParagraph>& paragraphs) {
    for (const RichParagraph& each : paragraphs) {
        if (each.list) {
            openListItem(*each.list);
        } else {
            closeLists(0);
        }
        paragraph(each);
    }
}

void OdtBodyWriter::closeLists(std::size_t depth) {
    // Each entry of openLists_ stands for two open elements, the list and its current item, so
    // ending one level writes two end tags. Going from three open lists to depth 1 writes four.
    while (openLists_.size() > depth) {
        xml_.writeEndElement();  // text:list-item
        xml_.writeEndElement();  // text:list
        if (std::find(seenLists_.begin(), seenLists_.end(), openLists_.back()) ==
            seenLists_.end()) {
            seenLists_.push_back(openLists_.back());
        }
        openLists_.pop_back();
    }
}

// A list item of level n sits in n + 1 nested lists; a new item of the innermost list ends
// the one before it, a deeper item opens its lists inside the current item, and an item of
// another list at its level ends that list first.
void OdtBodyWriter::openListItem(const RichListItem& item) {
    // Level 0 gives depth 1. With nothing open, a level 2 item gives depth 3 and the loop below
    // opens three lists, each with one item; a level 0 item of the same list after it closes two
    // of them, then ends the first item and starts the next.
    const std::size_t depth = static_cast<std::size_t>(item.level) + 1;
    if (openLists_.size() > depth) {
        closeLists(depth);
    }
    if (openLists_.size() == depth) {
        if (openLists_.back() == item.list) {
            xml_.writeEndElement();  // the item before
            xml_.writeStartElement(QStringLiteral("text:list-item"));
            return;
        }
        // Drops just the innermost list and leaves the outer items open, so the loop below opens
        // one list in its place.
        closeLists(depth - 1);
    }
    while (openLists_.size() < depth) {
        xml_.writeStartElement(QStringLiteral("text:list"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), styles_.list(item));
        if (std::find(seenLists_.begin(), seenLists_.end(), item.list) != seenLists_.end()) {
            xml_.writeAttribute(QStringLiteral("text:continue-numbering"), QStringLiteral("true"));
        }
        xml_.writeStartElement(QStringLiteral("text:list-item"));
        openLists_.push_back(item.list);
    }
}

void OdtBodyWriter::paragraph(const RichParagraph& paragraph) {
    const QString style = styles_.paragraph(paragraph, firstMasterPage_);
    // Cleared before the runs are written: a note cited here calls paragraph() again, and its
    // paragraphs would otherwise start the master page too.
    firstMasterPage_.clear();
    if (paragraph.headingLevel > 0) {
        xml_.writeStartElement(QStringLiteral("text:h"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), style);
        xml_.writeAttribute(QStringLiteral("text:outline-level"),
                            QString::number(std::clamp(paragraph.headingLevel, 1, 10)));
    } else {
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), style);
    }
    // A list item's first run is its visible marker, which the list style draws.
    runs(paragraph.runs, paragraph.list ? 1 : 0);
    xml_.writeEndElement();
}

void OdtBodyWriter::runs(const std::vector<RichRun>& runs, std::size_t first) {
    spaceBefore_ = true;  // blanks opening a paragraph are kept as counted spaces
    QString openHref;
    for (std::size_t at = first; at < runs.size(); ++at) {
        const RichRun& run = runs[at];
        // Neighbouring runs with the same target share one text:a. The link is changed before
        // pictures and notes are handled, so these fall inside it as well.
        if (run.href != openHref) {
            if (!openHref.isEmpty()) {
                xml_.writeEndElement();  // text:a
            }
            openHref = run.href;
            if (!openHref.isEmpty()) {
                xml_.writeStartElement(QStringLiteral("text:a"));
                xml_.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
                xml_.writeAttribute(QStringLiteral("xlink:href"), openHref);
            }
        }
        if (run.picture) {
            if (pictures_) {
                picture(*run.picture);
            }
            continue;
        }
        // Inside a note a mark falls through and is written as plain text, as is one whose number
        // setNotes() did not give, so notes never nest.
        if (run.footnote > 0 && !inNote_ && notes_.count(run.footnote)) {
            note(*notes_.at(run.footnote));
            continue;
        }
        const QString style = styles_.run(run);
        if (!style.isEmpty()) {
            xml_.writeStartElement(QStringLiteral("text:span"));
            xml_.writeAttribute(QStringLiteral("text:style-name"), style);
        }
        text(run.text);
        if (!style.isEmpty()) {
            xml_.writeEndElement();
        }
    }
    if (!openHref.isEmpty()) {
        xml_.writeEndElement();
    }
}

void OdtBodyWriter::note(const RichNote& note) {
    xml_.writeStartElement(QStringLiteral("text:note"));
    xml_.writeAttribute(QStringLiteral("text:id"), QStringLiteral("ftn%1").arg(note.number));
    xml_.writeAttribute(QStringLiteral("text:note-class"), QStringLiteral("footnote"));
    xml_.writeTextElement(QStringLiteral("text:note-citation"), note.mark);
    xml_.writeStartElement(QStringLiteral("text:note-body"));
    // paragraph() resets spaceBefore_ for the note's own text. The citing paragraph gets its value
    // back afterwards: in "word", mark, " next" the blank after the mark then stays a plain
    // character and is not counted in text:s.
    const bool spaceBefore = spaceBefore_;
    inNote_ = true;
    for (const RichParagraph& each : note.paragraphs) {
        // The list is cleared on a copy; with it set, paragraph() would also take the first run
        // for a marker and leave it out.
        RichParagraph plain = each;
        plain.list.reset();  // a note's paragraphs hold no lists of the text's
        paragraph(plain);
    }
    if (note.paragraphs.empty()) {
        paragraph(RichParagraph());
    }
    inNote_ = false;
    spaceBefore_ = spaceBefore;
    xml_.writeEndElement();  // note-body
    xml_.writeEndElement();  // note
}

// OpenDocument folds runs of blanks into one: the second blank on is counted in text:s, tabs
// and line breaks are elements, page fields of headers and footers too.
void OdtBodyWriter::text(const QString& text) {
    // Plain characters gather here and must be flushed before an element is written, or they would
    // land after it.
    QString pending;
    const auto flush = [&] {
        if (!pending.isEmpty()) {
            xml_.writeCharacters(pending);
            pending.clear();
        }
    };
    // Blanks beyond the first, waiting for the next character or the end of the text. For "a",
    // three blanks and "b", the first blank joins "a" in pending, the other two make the count 2,
    // and at "b" the output is "a ", a text:s with text:c 2, then "b".
    int blanks = 0;
    const auto flushBlanks = [&] {
        if (blanks > 0) {
            flush();
            xml_.writeEmptyElement(QStringLiteral("text:s"));
            if (blanks > 1) {
                xml_.writeAttribute(QStringLiteral("text:c"), QString::number(blanks));
            }
            blanks = 0;
        }
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u' ') {
            // May still be true from the run before, so a blank that opens this run after one that
            // closed the last is counted.
            if (spaceBefore_) {
                ++blanks;
            } else {
                pending += c;
                spaceBefore_ = true;
            }
            continue;
        }
        flushBlanks();
        spaceBefore_ = false;
        if (c == u'\t') {
            flush();
            xml_.writeEmptyElement(QStringLiteral("text:tab"));
        } else if (c == QChar::LineSeparator || c == u'\n') {
            flush();
            xml_.writeEmptyElement(QStringLiteral("text:line-break"));
            // Blanks that open a line are counted like those that open a paragraph, as a reader
            // may drop plain ones.
            spaceBefore_ = true;
        } else if (c == PageFrame::pageNumberField || c == PageFrame::pageCountField) {
            flush();
            const bool number = c == PageFrame::pageNumberField;
            xml_.writeStartElement(number ? QStringLiteral("text:page-number")
                                          : QStringLiteral("text:page-count"));
            if (number) {
                xml_.writeAttribute(QStringLiteral("text:select-page"), QStringLiteral("current"));
            }
            xml_.writeCharacters(QStringLiteral("1"));
            xml_.writeEndElement();
        } else if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            pending += c;
            pending += text[++at];
        } else if (!c.isSurrogate() && isXmlCharacter(c)) {
            // Lone surrogates and control characters reach no branch and are dropped, as the XML
            // would be ill-formed with them.
            pending += c;
        }
    }
    flushBlanks();
    flush();
}

// The part is added before the frame starts, so a picture without bytes leaves no empty frame. The
// caller has checked that pictures_ is set.
void OdtBodyWriter::picture(const RichPicture& picture) {
    const QString part = pictures_->add(picture);
    if (part.isEmpty()) {
        return;
    }
    QSizeF size = picture.points;
    if (size.width() <= 0 || size.height() <= 0) {
        // Pixels at 96 to the inch: 400 wide gives 300 points.
        size = QSizeF(picture.image.width() * 0.75, picture.image.height() * 0.75);
    }
    if (column_ > 0 && size.width() > column_) {
        // Keeps the proportions: 600 by 300 points in a column of 450 becomes 450 by 225.
        size = QSizeF(column_, size.height() * column_ / size.width());
    }
    xml_.writeStartElement(QStringLiteral("draw:frame"));
    xml_.writeAttribute(QStringLiteral("draw:style-name"), styles_.pictureFrame());
    xml_.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("as-char"));
    xml_.writeAttribute(QStringLiteral("svg:width"), points(size.width()));
    xml_.writeAttribute(QStringLiteral("svg:height"), points(size.height()));
    xml_.writeAttribute(QStringLiteral("draw:z-index"), QStringLiteral("0"));
    xml_.writeEmptyElement(QStringLiteral("draw:image"));
    xml_.writeAttribute(QStringLiteral("xlink:href"), part);
    xml_.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
    xml_.writeAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
    xml_.writeAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
    if (!picture.standInFor.isEmpty()) {
        xml_.writeTextElement(QStringLiteral("svg:desc"), picture.standInFor);
    }
    xml_.writeEndElement();  // draw:frame
}

void OdtBodyWriter::table(const RichTable& table) {
    if (table.rows.empty() || table.columns <= 0) {
        return;
    }
    // Columns without a width share what the others leave of the text's width.
    double known = 0;
    int unknown = 0;
    for (int column = 0; column < table.columns; ++column) {
        const double width = column < static_cast<int>(table.columnWidths.size())
                                 ? table.columnWidths[static_cast<std::size_t>(column)]
                                 : 0;
        known += width;
        unknown += width <= 0;
    }
    // With a column of 450 points and widths 200, 0 and 0, 250 are left and two columns take 125
    // each. Where too little is left they get 18 each, and the table may grow wider than the text.
    const double share = unknown > 0 ? std::max(column_ - known, 18.0 * unknown) / unknown : 0;
    std::vector<double> widths;
    for (int column = 0; column < table.columns; ++column) {
        const double width = column < static_cast<int>(table.columnWidths.size())
                                 ? table.columnWidths[static_cast<std::size_t>(column)]
                                 : 0;
        widths.push_back(width > 0 ? width : share);
    }
    double total = 0;
    for (const double width : widths) {
        total += width;
    }
    xml_.writeStartElement(QStringLiteral("table:table"));
    xml_.writeAttribute(QStringLiteral("table:style-name"), styles_.table(total));
    for (const double width : widths) {
        xml_.writeEmptyElement(QStringLiteral("table:table-column"));
        xml_.writeAttribute(QStringLiteral("table:style-name"), styles_.column(width));
    }
    // Rows repeated on every page are not marked as such: pandoc's reader leaves out what
    // table:table-header-rows holds.
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        xml_.writeStartElement(QStringLiteral("table:table-row"));
        for (const RichCell& cell : table.rows[static_cast<std::size_t>(row)]) {
            // A covered place is still written, since a row's cells find their columns by
            // counting.
            if (cell.covered()) {
                xml_.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                continue;
            }
            xml_.writeStartElement(QStringLiteral("table:table-cell"));
            xml_.writeAttribute(
                QStringLiteral("table:style-name"),
                styles_.cell(table.borderWidth, table.borderColour, cell.background));
            xml_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            if (cell.columnSpan > 1) {
                xml_.writeAttribute(QStringLiteral("table:number-columns-spanned"),
                                    QString::number(cell.columnSpan));
            }
            if (cell.rowSpan > 1) {
                xml_.writeAttribute(QStringLiteral("table:number-rows-spanned"),
                                    QString::number(cell.rowSpan));
            }
            paragraphs(cell.paragraphs);
            // A list left open would take the cell's end tag for its own. Lists opened in this
            // cell are the ones closed here, as blocks() closes the others before a table.
            closeLists(0);
            if (cell.paragraphs.empty()) {
                xml_.writeEmptyElement(QStringLiteral("text:p"));
            }
            xml_.writeEndElement();  // table-cell
        }
        xml_.writeEndElement();  // table-row
    }
    xml_.writeEndElement();  // table
}

}  // namespace kelvo
