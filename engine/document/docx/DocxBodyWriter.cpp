/*
 * Writes the rich-text model as WordprocessingML, together with the relationships and image parts
 * it refers to. blocks() first records the column width and the notes, then sends paragraphs and
 * tables through paragraph() and table(), which reach run() for the text. run() chooses between a
 * note reference, a picture and plain text with page fields. notes() writes the footnote bodies
 * through the same paragraph(), passing each note's mark in noteMark_. The w, r and wp prefixes
 * are written as plain text in the names, so an enclosing element has to declare them.
 */
#include "DocxBodyWriter.h"

#include <QUrl>
#include <tuple>

#include "OfficeNames.h"
#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

using OfficeUnits::emuPerPoint;
using OfficeUnits::twipsPerPoint;

// Left or unset alignment gives an empty string, which paragraphProperties() takes as a reason to
// write no w:jc at all. Word's word for justified text is "both".
QString alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) {
        return QStringLiteral("center");
    }
    if (alignment & Qt::AlignRight) {
        return QStringLiteral("right");
    }
    if (alignment & Qt::AlignJustify) {
        return QStringLiteral("both");
    }
    return {};
}

// QColor::name() gives "#rrggbb" without alpha; the hash is cut off, so pure red becomes "FF0000".
QString hexOf(const QColor& colour) {
    return colour.name().mid(1).toUpper();
}

}  // namespace

// Drops what XML 1.0 cannot hold even when escaped: lone surrogates, U+FFFE, U+FFFF and control
// characters. One such character would make the whole part unreadable. Tab is kept, but line feed
// and carriage return go too, so a line break must reach run() as a line separator to survive.
QString xmlSafe(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe.append(c);
            // Both halves are taken in one step; otherwise the next pass would see the low half
            // alone and drop it.
            safe.append(text.at(++i));
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF ||
                   (c.unicode() < 0x20 && c != u'\t')) {
            continue;
        } else {
            safe.append(c);
        }
    }
    return safe;
}

// The id is the entry's position counted from one, so the first call returns "rId1". xml() counts
// the same way, which means entries may only be appended, never removed or reordered, once an id
// has been handed out.
QString DocxRelationships::add(const QString& type, const QString& target, bool external) {
    entries_.push_back({type, target, external});
    return QStringLiteral("rId%1").arg(entries_.size());
}

std::string DocxRelationships::xml() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeAttribute(QStringLiteral("xmlns"),
                       QString::fromLatin1(OfficeNames::packageRelationships));
    int id = 0;
    for (const Entry& entry : entries_) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
        xml.writeAttribute(QStringLiteral("Type"), entry.type);
        xml.writeAttribute(QStringLiteral("Target"), entry.target);
        // Without TargetMode a target is a part inside the package; a web link has to be marked as
        // external.
        if (entry.external) {
            xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Images are told apart by QImage's cache key, so copies sharing the same pixels share one stored
// part. The returned name is relative to the word folder, as relationship targets are, while the
// stored part carries the full "word/" path.
QString DocxMedia::partOf(const RichPicture& picture) {
    const qint64 key = picture.image.cacheKey();
    if (const auto known = byImage_.find(key); known != byImage_.end()) {
        return known->second;
    }
    // Any format other than png sets the jpeg flag.
    const auto [bytes, format] = fileOf(picture);
    (format == "png" ? png_ : jpeg_) = true;
    // The number is taken before the part is added, so the first image is image1.
    QString name =
        QStringLiteral("media/image%1.%2").arg(parts_.size() + 1).arg(QString::fromLatin1(format));
    parts_.emplace_back("word/" + name.toStdString(), bytes.toStdString());
    byImage_.emplace(key, name);
    return name;
}

void writeValue(QXmlStreamWriter& xml, const QString& element, const QString& value) {
    xml.writeEmptyElement(element);
    xml.writeAttribute(QStringLiteral("w:val"), value);
}

void DocxBodyWriter::value(const QString& element, const QString& value) {
    writeValue(xml_, element, value);
}

// The notes are registered before any block is written, because a reference can only be written
// for a number already in noteIds_. The vector must have the same order as the one given to
// notes(), since both derive the file's note id from the position. table() later shares out
// columnTwips.
void DocxBodyWriter::blocks(const std::vector<RichBlock>& blocks, double columnTwips,
                            const std::vector<RichNote>& notes) {
    columnTwips_ = columnTwips;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        noteIds_[notes[index].number] = {notes[index].mark, static_cast<int>(index)};
    }
    for (const RichBlock& block : blocks) {
        if (block.paragraph && noteIds_.count(block.paragraph->footnote)) {
            continue;  // written in footnotes.xml
        }
        if (block.paragraph) {
            paragraph(*block.paragraph);
        } else if (block.table) {
            table(*block.table);
            // Word wants a paragraph between two tables, and after a final one.
            xml_.writeEmptyElement(QStringLiteral("w:p"));
        }
    }
}

// Word checks the order of a paragraph's properties: style, page break, numbering, direction,
// spacing, indents, alignment.
void DocxBodyWriter::paragraphProperties(const RichParagraph& paragraph) {
    // The conditions are worked out first so that a paragraph with nothing but defaults gets no
    // w:pPr element at all.
    const QString alignment = alignmentOf(paragraph.alignment);
    const bool spaced = paragraph.spaceBeforeTwips > 0 || paragraph.spaceAfterTwips > 0 ||
                        paragraph.lineHeightType != QTextBlockFormat::SingleHeight;
    // A list item always counts as indented, since its indent comes from the list level and not
    // from the paragraph's own fields.
    const bool indented = paragraph.list || paragraph.leftIndentTwips != 0 ||
                          paragraph.rightIndentTwips != 0 || paragraph.firstLineIndentTwips != 0;
    if (paragraph.headingLevel == 0 && alignment.isEmpty() && !spaced && !indented &&
        !paragraph.pageBreakBefore && !paragraph.rightToLeft) {
        return;
    }
    xml_.writeStartElement(QStringLiteral("w:pPr"));
    if (paragraph.headingLevel > 0) {
        // Levels beyond six share the Heading6 style.
        value(QStringLiteral("w:pStyle"),
              QStringLiteral("Heading%1").arg(std::min(paragraph.headingLevel, 6)));
    }
    if (paragraph.pageBreakBefore) {
        xml_.writeEmptyElement(QStringLiteral("w:pageBreakBefore"));
    }
    if (paragraph.list) {
        xml_.writeStartElement(QStringLiteral("w:numPr"));
        value(QStringLiteral("w:ilvl"), QString::number(paragraph.list->level));
        value(QStringLiteral("w:numId"), numIdOf(*paragraph.list));
        xml_.writeEndElement();
    }
    if (paragraph.rightToLeft) {
        xml_.writeEmptyElement(QStringLiteral("w:bidi"));
    }
    if (spaced) {
        xml_.writeEmptyElement(QStringLiteral("w:spacing"));
        xml_.writeAttribute(QStringLiteral("w:before"),
                            QString::number(paragraph.spaceBeforeTwips));
        xml_.writeAttribute(QStringLiteral("w:after"), QString::number(paragraph.spaceAfterTwips));
        // With the "auto" rule Word counts in 240ths of a line, so 150 percent becomes 150 * 240 /
        // 100 = 360.
        if (paragraph.lineHeightType == QTextBlockFormat::ProportionalHeight) {
            xml_.writeAttribute(QStringLiteral("w:line"),
                                QString::number(paragraph.lineHeight * 240 / 100));
            xml_.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
        } else if (paragraph.lineHeightType != QTextBlockFormat::SingleHeight) {
            // Here the height goes out unscaled, and Word reads it in twips. Fixed height is
            // "exact"; the other remaining types become a minimum.
            xml_.writeAttribute(QStringLiteral("w:line"), QString::number(paragraph.lineHeight));
            xml_.writeAttribute(QStringLiteral("w:lineRule"),
                                paragraph.lineHeightType == QTextBlockFormat::FixedHeight
                                    ? QStringLiteral("exact")
                                    : QStringLiteral("atLeast"));
        }
    }
    if (indented) {
        xml_.writeEmptyElement(QStringLiteral("w:ind"));
        // List items ignore the paragraph's own left and first-line indents: level 0 gets one
        // indentTwips, level 2 gets three, and the marker hangs to the left of that. The right
        // indent is still the paragraph's.
        const int left = paragraph.list ? DocxLists::indentTwips * (paragraph.list->level + 1)
                                        : paragraph.leftIndentTwips;
        const int first =
            paragraph.list ? -DocxLists::hangingTwips : paragraph.firstLineIndentTwips;
        xml_.writeAttribute(QStringLiteral("w:left"), QString::number(left));
        xml_.writeAttribute(QStringLiteral("w:right"), QString::number(paragraph.rightIndentTwips));
        // A negative first-line indent is written as a positive hanging one: -360 becomes
        // w:hanging 360. Zero needs neither attribute.
        if (first < 0) {
            xml_.writeAttribute(QStringLiteral("w:hanging"), QString::number(-first));
        } else if (first > 0) {
            xml_.writeAttribute(QStringLiteral("w:firstLine"), QString::number(first));
        }
    }
    if (!alignment.isEmpty()) {
        value(QStringLiteral("w:jc"), alignment);
    }
    xml_.writeEndElement();  // pPr
}

namespace {

// Word numbers its notes itself; a note whose mark is not that number keeps its own.
bool ownMark(const QString& mark, int index) {
    // The index counts from zero and Word's numbers from one: mark "1" at index 0 is Word's own,
    // while "*" there, or "3" at index 0, is kept as text.
    return mark != QString::number(index + 1);
}

// Writes a complete w:rPr, so it has to come directly after the run is opened and cannot be
// combined with runProperties().
void superscript(QXmlStreamWriter& xml) {
    xml.writeStartElement(QStringLiteral("w:rPr"));
    writeValue(xml, QStringLiteral("w:vertAlign"), QStringLiteral("superscript"));
    xml.writeEndElement();
}

}  // namespace

// The two separator entries take ids -1 and 0, which leaves 1 upwards for the real notes and
// matches the ids noteReference() writes.
void DocxBodyWriter::notes(const std::vector<RichNote>& notes) {
    for (const auto& [id, kind, mark] :
         {std::tuple{"-1", "separator", "w:separator"},
          {"0", "continuationSeparator", "w:continuationSeparator"}}) {
        xml_.writeStartElement(QStringLiteral("w:footnote"));
        xml_.writeAttribute(QStringLiteral("w:type"), QString::fromLatin1(kind));
        xml_.writeAttribute(QStringLiteral("w:id"), QString::fromLatin1(id));
        xml_.writeStartElement(QStringLiteral("w:p"));
        xml_.writeStartElement(QStringLiteral("w:r"));
        xml_.writeEmptyElement(QString::fromLatin1(mark));
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }
    for (std::size_t index = 0; index < notes.size(); ++index) {
        const RichNote& note = notes[index];
        xml_.writeStartElement(QStringLiteral("w:footnote"));
        xml_.writeAttribute(QStringLiteral("w:id"), QString::number(index + 1));
        // noteMark_ has three states: unset means no mark is due, empty means Word's automatic
        // number, and text means that mark. paragraph() writes and clears it, so only the first
        // paragraph of a note opens with it.
        noteMark_ = ownMark(note.mark, static_cast<int>(index)) ? xmlSafe(note.mark) : QString();
        for (const RichParagraph& each : note.paragraphs) {
            paragraph(each);
        }
        // A note without text still gets one paragraph, which carries its mark and uses up
        // noteMark_.
        if (note.paragraphs.empty()) {
            paragraph(RichParagraph());
        }
        xml_.writeEndElement();
    }
    noteMark_.reset();
}

// The lookup throws for an unknown number, so run() checks noteIds_ before calling. The run's own
// text is not written; the mark comes from the note.
void DocxBodyWriter::noteReference(const RichRun& run) {
    const NoteId& note = noteIds_.at(run.footnote);
    const int index = note.index;
    xml_.writeStartElement(QStringLiteral("w:r"));
    runProperties(run);
    xml_.writeEmptyElement(QStringLiteral("w:footnoteReference"));
    const bool own = ownMark(note.mark, index);
    // customMarkFollows keeps Word from drawing its number here, and the mark follows as text in
    // the same run. A note marked "*" at index 2 is thus id 3 but shows "*".
    if (own) {
        xml_.writeAttribute(QStringLiteral("w:customMarkFollows"), QStringLiteral("1"));
    }
    xml_.writeAttribute(QStringLiteral("w:id"), QString::number(index + 1));
    if (own) {
        xml_.writeTextElement(QStringLiteral("w:t"), xmlSafe(note.mark));
    }
    xml_.writeEndElement();
}

// The properties come first because w:pPr must be the first child of w:p. After an optional note
// mark come the runs, with hyperlinks wrapped around neighbours that share a target.
void DocxBodyWriter::paragraph(const RichParagraph& paragraph) {
    xml_.writeStartElement(QStringLiteral("w:p"));
    paragraphProperties(paragraph);
    // A note's first paragraph opens with its mark: Word's own number, or the note's mark.
    if (noteMark_) {
        xml_.writeStartElement(QStringLiteral("w:r"));
        superscript(xml_);
        if (noteMark_->isEmpty()) {
            xml_.writeEmptyElement(QStringLiteral("w:footnoteRef"));
        } else {
            xml_.writeTextElement(QStringLiteral("w:t"), *noteMark_);
        }
        xml_.writeEndElement();
        // A space in a run of its own separates the mark from the note's text. Without
        // xml:space="preserve" Word would discard text that is only whitespace.
        xml_.writeStartElement(QStringLiteral("w:r"));
        xml_.writeStartElement(QStringLiteral("w:t"));
        xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml_.writeCharacters(QStringLiteral(" "));
        xml_.writeEndElement();
        xml_.writeEndElement();
        noteMark_.reset();
    }
    QString openLink;
    // A list item's marker is Word's own to draw from the numbering.
    const std::size_t first = paragraph.list && !paragraph.runs.empty() ? 1 : 0;
    for (std::size_t index = first; index < paragraph.runs.size(); ++index) {
        const RichRun& each = paragraph.runs[index];
        // Acts only where the target changes, so neighbouring runs with one target share one
        // w:hyperlink. For targets A, A, none, one link holds two runs and closes before the
        // third.
        if (each.href != openLink) {
            if (!openLink.isEmpty()) {
                xml_.writeEndElement();  // hyperlink
            }
            openLink = each.href;
            if (!openLink.isEmpty()) {
                xml_.writeStartElement(QStringLiteral("w:hyperlink"));
                // A leading # points inside the document: the rest is a bookmark name, and no
                // relationship is needed.
                if (openLink.startsWith(u'#')) {
                    xml_.writeAttribute(QStringLiteral("w:anchor"), xmlSafe(openLink.mid(1)));
                } else {
                    // Word refuses a package whose link targets are not valid URIs
                    // (spaces, quotes), so they are written percent-encoded.
                    xml_.writeAttribute(
                        QStringLiteral("r:id"),
                        relationships_.add(
                            QString::fromLatin1(OfficeNames::hyperlinkType),
                            QString::fromLatin1(
                                QUrl(xmlSafe(openLink), QUrl::TolerantMode).toEncoded()),
                            true));
                }
            }
        }
        run(each);
    }
    // A link that lasts to the final run is still open here and has to be closed before the
    // paragraph.
    if (!openLink.isEmpty()) {
        xml_.writeEndElement();
    }
    xml_.writeEndElement();  // p
}

// The children follow the order the schema prescribes for w:rPr, so a new property belongs in its
// schema place and not at the end. The caller must have just opened a w:r, as w:rPr has to be its
// first child.
void DocxBodyWriter::runProperties(const RichRun& run) {
    xml_.writeStartElement(QStringLiteral("w:rPr"));
    if (!run.family.isEmpty()) {
        xml_.writeEmptyElement(QStringLiteral("w:rFonts"));
        // Word picks a font per script; naming the family for all four keeps East Asian and
        // complex-script text from falling back to another font.
        for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) {
            xml_.writeAttribute(QString::fromLatin1(script), xmlSafe(run.family));
        }
    }
    if (run.bold) {
        xml_.writeEmptyElement(QStringLiteral("w:b"));
    }
    if (run.italic) {
        xml_.writeEmptyElement(QStringLiteral("w:i"));
    }
    if (run.strikeOut) {
        xml_.writeEmptyElement(QStringLiteral("w:strike"));
    }
    if (run.colour) {
        value(QStringLiteral("w:color"), hexOf(*run.colour));
    }
    if (run.pointSize > 0) {
        // Word sizes are in half-points: 10.5 points becomes 21. w:szCs repeats the size for
        // complex scripts.
        const QString halfPoints = QString::number(qRound(run.pointSize * 2));
        value(QStringLiteral("w:sz"), halfPoints);
        value(QStringLiteral("w:szCs"), halfPoints);
    }
    if (run.underline) {
        value(QStringLiteral("w:u"), QStringLiteral("single"));
    }
    // Both share one element, so superscript wins if a run has both set.
    if (run.superscript || run.subscript) {
        value(QStringLiteral("w:vertAlign"),
              run.superscript ? QStringLiteral("superscript") : QStringLiteral("subscript"));
    }
    xml_.writeEndElement();  // rPr
}

// w:fldSimple contains a run of its own and may not stand inside one, so the caller closes its run
// first. The text "1" is the stored result, displayed until the field is calculated.
void DocxBodyWriter::pageField(const RichRun& run, const char* instruction) {
    xml_.writeStartElement(QStringLiteral("w:fldSimple"));
    xml_.writeAttribute(QStringLiteral("w:instr"), QString::fromLatin1(instruction));
    xml_.writeStartElement(QStringLiteral("w:r"));
    runProperties(run);
    xml_.writeTextElement(QStringLiteral("w:t"), QStringLiteral("1"));
    xml_.writeEndElement();  // r
    xml_.writeEndElement();  // fldSimple
}

// A note reference takes precedence over a picture, and a picture over text. A footnote number
// without a registered note falls through and is written like any other run. Without media_ a
// picture run is left out entirely.
void DocxBodyWriter::run(const RichRun& run) {
    if (run.footnote > 0 && noteIds_.count(run.footnote)) {
        noteReference(run);
        return;
    }
    if (run.picture) {
        if (media_) {
            xml_.writeStartElement(QStringLiteral("w:r"));
            runProperties(run);
            picture(*run.picture);
            xml_.writeEndElement();
        }
        return;
    }
    // Text gathers in pending until something that is not text interrupts it. "a", tab, "b" thus
    // becomes two w:t elements with a w:tab between them, all in one w:r.
    bool open = false;
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty()) {
            return;
        }
        xml_.writeStartElement(QStringLiteral("w:t"));
        xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml_.writeCharacters(xmlSafe(pending));
        xml_.writeEndElement();
        pending.clear();
    };
    const auto openRun = [&] {
        if (!open) {
            xml_.writeStartElement(QStringLiteral("w:r"));
            runProperties(run);
            open = true;
        }
    };
    const auto closeRun = [&] {
        // The waiting text is flushed while the run is still open, since w:t must lie inside w:r.
        flush();
        if (open) {
            xml_.writeEndElement();  // r
            open = false;
        }
    };
    // Opened before the loop, so empty text still produces a run with its properties.
    openRun();
    for (const QChar c : run.text) {
        if (c == u'\t') {
            flush();
            xml_.writeEmptyElement(QStringLiteral("w:tab"));
        } else if (c == QChar::LineSeparator) {
            // Like the tab, the break needs the earlier text written first, or it would end up
            // ahead of it.
            flush();
            xml_.writeEmptyElement(QStringLiteral("w:br"));
        } else if (c == PageFrame::pageNumberField || c == PageFrame::pageCountField) {
            // The field interrupts the run: text before it closes one w:r and text after it starts
            // another with the same properties. A field at the very end leaves an empty run
            // behind.
            closeRun();
            pageField(run, c == PageFrame::pageNumberField ? " PAGE " : " NUMPAGES ");
            openRun();
        } else {
            pending.append(c);
        }
    }
    closeRun();
}

// Uses media_ unchecked; run() calls it only when media_ is set. Each occurrence adds a
// relationship of its own, even where partOf() returns a part already stored.
void DocxBodyWriter::picture(const RichPicture& picture) {
    const QString id =
        relationships_.add(QString::fromLatin1(OfficeNames::imageType), media_->partOf(picture));
    // The counter gives each drawing this writer produces a distinct id, shared by its wp:docPr
    // and pic:cNvPr.
    const QString number = QString::number(++pictures_);
    // Sizes go out as whole EMU, 914400 to the inch, so a picture 72 points wide gets cx 914400.
    // The same pair is written as the inline extent and as the shape's size, and the two should
    // stay equal.
    const QString width = QString::number(qRound64(picture.points.width() * emuPerPoint));
    const QString height = QString::number(qRound64(picture.points.height() * emuPerPoint));
    xml_.writeStartElement(QStringLiteral("w:drawing"));
    xml_.writeStartElement(QStringLiteral("wp:inline"));
    for (const char* distance : {"distT", "distB", "distL", "distR"}) {
        xml_.writeAttribute(QString::fromLatin1(distance), QStringLiteral("0"));
    }
    xml_.writeEmptyElement(QStringLiteral("wp:extent"));
    xml_.writeAttribute(QStringLiteral("cx"), width);
    xml_.writeAttribute(QStringLiteral("cy"), height);
    xml_.writeEmptyElement(QStringLiteral("wp:docPr"));
    xml_.writeAttribute(QStringLiteral("id"), number);
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture ") + number);
    if (!picture.standInFor.isEmpty()) {
        xml_.writeAttribute(QStringLiteral("descr"), xmlSafe(picture.standInFor));
    }
    xml_.writeStartElement(QStringLiteral("a:graphic"));
    // The a and pic namespaces are declared on the elements that need them, so the enclosing part
    // does not have to.
    xml_.writeAttribute(QStringLiteral("xmlns:a"), QString::fromLatin1(OfficeNames::drawingMain));
    xml_.writeStartElement(QStringLiteral("a:graphicData"));
    xml_.writeAttribute(QStringLiteral("uri"), QString::fromLatin1(OfficeNames::drawingPicture));
    xml_.writeStartElement(QStringLiteral("pic:pic"));
    xml_.writeAttribute(QStringLiteral("xmlns:pic"),
                        QString::fromLatin1(OfficeNames::drawingPicture));
    xml_.writeStartElement(QStringLiteral("pic:nvPicPr"));
    xml_.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    xml_.writeAttribute(QStringLiteral("id"), number);
    xml_.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture ") + number);
    xml_.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    xml_.writeEndElement();  // nvPicPr
    xml_.writeStartElement(QStringLiteral("pic:blipFill"));
    xml_.writeEmptyElement(QStringLiteral("a:blip"));
    xml_.writeAttribute(QStringLiteral("r:embed"), id);
    // Stretches the image over the whole shape, so the extent alone decides the displayed size.
    xml_.writeStartElement(QStringLiteral("a:stretch"));
    xml_.writeEmptyElement(QStringLiteral("a:fillRect"));
    xml_.writeEndElement();  // stretch
    xml_.writeEndElement();  // blipFill
    xml_.writeStartElement(QStringLiteral("pic:spPr"));
    xml_.writeStartElement(QStringLiteral("a:xfrm"));
    xml_.writeEmptyElement(QStringLiteral("a:off"));
    xml_.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml_.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    xml_.writeEmptyElement(QStringLiteral("a:ext"));
    xml_.writeAttribute(QStringLiteral("cx"), width);
    xml_.writeAttribute(QStringLiteral("cy"), height);
    xml_.writeEndElement();  // xfrm
    xml_.writeStartElement(QStringLiteral("a:prstGeom"));
    xml_.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    xml_.writeEmptyElement(QStringLiteral("a:avLst"));
    xml_.writeEndElement();  // prstGeom
    xml_.writeEndElement();  // spPr
    xml_.writeEndElement();  // pic
    xml_.writeEndElement();  // graphicData
    xml_.writeEndElement();  // graphic
    xml_.writeEndElement();  // inline
    xml_.writeEndElement();  // drawing
}

// Settles the column widths first, because both the grid and each cell's width are taken from
// them. Merged cells are then written in Word's terms: gridSpan across, vMerge down.
void DocxBodyWriter::table(const RichTable& table) {
    const int columns = std::max(table.columns, 1);
    // Columns of no fixed width share what the fixed ones leave of the page's column.
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    double fixed = 0;
    int free = 0;
    for (int column = 0; column < columns; ++column) {
        const double points =
            column < static_cast<int>(table.columnWidths.size()) ? table.columnWidths[column] : 0;
        widths[column] = qRound(points * twipsPerPoint);
        fixed += widths[column];
        // A column that is missing from columnWidths, or whose width rounds to zero twips, counts
        // as free.
        free += widths[column] == 0;
    }
    // With 9000 twips available and one fixed column of 2000, two free columns get 3500 each. The
    // floor of 360 keeps them visible when the fixed columns already fill or exceed the page's
    // column.
    const int share = free > 0 ? std::max(qRound((columnTwips_ - fixed) / free), 360) : 0;
    for (int& width : widths) {
        if (width == 0) {
            width = share;
        }
    }
    xml_.writeStartElement(QStringLiteral("w:tbl"));
    xml_.writeStartElement(QStringLiteral("w:tblPr"));
    if (table.borderWidth > 0) {
        value(QStringLiteral("w:tblStyle"), QStringLiteral("TableGrid"));
    }
    xml_.writeEmptyElement(QStringLiteral("w:tblW"));
    xml_.writeAttribute(QStringLiteral("w:w"), QStringLiteral("0"));
    xml_.writeAttribute(QStringLiteral("w:type"), QStringLiteral("auto"));
    if (table.borderWidth > 0) {
        xml_.writeStartElement(QStringLiteral("w:tblBorders"));
        for (const char* edge :
             {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            xml_.writeEmptyElement(QString::fromLatin1(edge));
            xml_.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            // Border sizes are in eighths of a point: a width of 1 gives 8. The clamp keeps lines
            // between a quarter point and 12 points.
            xml_.writeAttribute(QStringLiteral("w:sz"),
                                QString::number(std::clamp(qRound(table.borderWidth * 8), 2, 96)));
            xml_.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            xml_.writeAttribute(QStringLiteral("w:color"), hexOf(table.borderColour));
        }
        xml_.writeEndElement();  // tblBorders
    }
    xml_.writeEndElement();  // tblPr
    xml_.writeStartElement(QStringLiteral("w:tblGrid"));
    for (const int width : widths) {
        xml_.writeEmptyElement(QStringLiteral("w:gridCol"));
        xml_.writeAttribute(QStringLiteral("w:w"), QString::number(width));
    }
    xml_.writeEndElement();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        xml_.writeStartElement(QStringLiteral("w:tr"));
        // Word repeats rows marked this way at the top of each page the table continues on.
        if (static_cast<int>(row) < table.headerRows) {
            xml_.writeStartElement(QStringLiteral("w:trPr"));
            xml_.writeEmptyElement(QStringLiteral("w:tblHeader"));
            xml_.writeEndElement();
        }
        const auto& cells = table.rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const RichCell& cell = cells[column];
            // A cell covered from its left is inside its spanning cell's gridSpan; one covered
            // from above continues the spanning cell's vertical merge.
            const RichCell* origin = &cell;
            if (cell.covered()) {
                // A covered cell's row and column name its origin. For a 2 by 2 merge at row 0,
                // column 0, the cells in column 1 are skipped because their origin lies in another
                // column, and row 1, column 0 stays as the vertical continuation.
                if (cell.column != static_cast<int>(column) || cell.row >= static_cast<int>(row) ||
                    cell.row < 0 || cell.column < 0) {
                    continue;
                }
                origin = &table.rows[cell.row][cell.column];
            }
            // A continuation cell uses its origin's span, so the merged area is equally wide in
            // every row. The span is cut to the columns that remain: 3 at column index 2 of 4
            // becomes 2.
            const int span = std::clamp(origin->columnSpan, 1, columns - static_cast<int>(column));
            int width = 0;
            for (int spanned = 0; spanned < span; ++spanned) {
                width += widths[column + spanned];
            }
            xml_.writeStartElement(QStringLiteral("w:tc"));
            xml_.writeStartElement(QStringLiteral("w:tcPr"));
            xml_.writeEmptyElement(QStringLiteral("w:tcW"));
            xml_.writeAttribute(QStringLiteral("w:w"), QString::number(width));
            xml_.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
            if (span > 1) {
                value(QStringLiteral("w:gridSpan"), QString::number(span));
            }
            // w:vMerge without a value continues the merge above it, and "restart" begins a new
            // one. A cell of a single row gets neither.
            if (cell.covered()) {
                xml_.writeEmptyElement(QStringLiteral("w:vMerge"));
            } else if (cell.rowSpan > 1) {
                value(QStringLiteral("w:vMerge"), QStringLiteral("restart"));
            }
            // The background is the origin's too, so the colour covers the full height of a merged
            // cell.
            if (origin->background) {
                xml_.writeEmptyElement(QStringLiteral("w:shd"));
                xml_.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
                xml_.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
                xml_.writeAttribute(QStringLiteral("w:fill"), hexOf(*origin->background));
            }
            xml_.writeEndElement();  // tcPr
            for (const RichParagraph& each : cell.paragraphs) {
                paragraph(each);
            }
            if (cell.paragraphs.empty()) {
                xml_.writeEmptyElement(QStringLiteral("w:p"));  // a cell ends with a paragraph
            }
            xml_.writeEndElement();  // tc
        }
        xml_.writeEndElement();  // tr
    }
    xml_.writeEndElement();  // tbl
}

}  // namespace kelvo
