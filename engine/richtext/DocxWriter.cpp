/*
 * Turns a text document into the bytes of a DOCX package: the text is first reduced to a
 * RichModel, then written as a handful of XML parts that are zipped together in memory.
 * DocumentXml writes the main part and, while doing so, collects the external hyperlink targets
 * that relationshipsXml later lists, so the body has to be finished before its relationships are
 * built. The two sides share no ids directly; they agree only because both number them by
 * position. Style names are a second such agreement: the names that paragraphs and tables refer to
 * must be defined in stylesXml. Text taken from the model passes through xmlSafe on its way into
 * the XML.
 */
#include "DocxWriter.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include "OfficeNames.h"
#include "RichModel.h"
#include "ZipArchive.h"

namespace kelvo {

namespace {

// A4 in twentieths of a point, with the 56-point margins the PDFs use.
constexpr int pageWidthTwips = 11906;
constexpr int pageHeightTwips = 16838;
constexpr int marginTwips = 56 * 20;
// Usable width between the side margins: 11906 - 2 * 1120 = 9666 twips, which tables share out
// among their columns.
constexpr int columnTwips = pageWidthTwips - 2 * marginTwips;

/// Drops what XML 1.0 cannot hold: control characters and unpaired surrogates.
QString xmlSafe(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe.append(c);
            // The increment steps over the low half, which would otherwise be met again on the
            // next turn and dropped as unpaired.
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

// Maps Qt's flags to the values of w:jc, where "both" means justified. The flags are tested in
// turn, so the first match wins. Left or unset alignment gives an empty string, which paragraph()
// takes as a sign to write no w:jc at all.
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

// Writes the main document part through one stream writer that its methods share, each leaving
// open exactly the elements it found open. An instance serves a single document: output and links
// both accumulate, so finish() is called once, and links() is complete only after it.
class DocumentXml {
  public:
    DocumentXml() : xml_(&bytes_) {}

    std::string finish(const RichModel& model);
    /// Hyperlink targets in the order of their relationship ids (rId2, rId3, ...).
    const QStringList& links() const { return links_; }

  private:
    // Covers the common WordprocessingML pattern of an empty element with a single w:val. The
    // attribute must directly follow writeEmptyElement, since the writer closes the tag as soon as
    // anything else is written.
    void value(const QString& element, const QString& value) {
        xml_.writeEmptyElement(element);
        xml_.writeAttribute(QStringLiteral("w:val"), value);
    }
    void paragraph(const RichParagraph& paragraph);
    void run(const RichRun& run);
    void table(const RichTable& table);

    // Must stay declared before xml_: members are built in declaration order, and the writer is
    // given a pointer to this buffer in the constructor.
    QByteArray bytes_;
    QXmlStreamWriter xml_;
    // Position decides the relationship id, so entries are only appended. A target that turns up
    // in two separate places is listed twice, with two ids.
    QStringList links_;
};

std::string DocumentXml::finish(const RichModel& model) {
    xml_.writeStartDocument(QStringLiteral("1.0"), true);
    xml_.writeStartElement(QStringLiteral("w:document"));
    // Element names are written with their prefix as plain text, so the w and r prefixes have to
    // be bound here, on the root, for the names used further down to resolve.
    xml_.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(OfficeNames::wordMain));
    xml_.writeAttribute(QStringLiteral("xmlns:r"), QString::fromLatin1(OfficeNames::relationships));
    xml_.writeStartElement(QStringLiteral("w:body"));
    for (const RichBlock& block : model.blocks) {
        // A block holding neither a paragraph nor a table writes nothing.
        if (block.paragraph) {
            paragraph(*block.paragraph);
        } else if (block.table) {
            table(*block.table);
            // Word wants a paragraph between two tables, and after a final one.
            xml_.writeEmptyElement(QStringLiteral("w:p"));
        }
    }
    // Page size and margins for the whole document. As the body's own section properties, this
    // element has to come last in w:body, after the blocks.
    xml_.writeStartElement(QStringLiteral("w:sectPr"));
    xml_.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml_.writeAttribute(QStringLiteral("w:w"), QString::number(pageWidthTwips));
    xml_.writeAttribute(QStringLiteral("w:h"), QString::number(pageHeightTwips));
    xml_.writeEmptyElement(QStringLiteral("w:pgMar"));
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) {
        xml_.writeAttribute(QString::fromLatin1(side), QString::number(marginTwips));
    }
    for (const char* edge : {"w:header", "w:footer", "w:gutter"}) {
        xml_.writeAttribute(QString::fromLatin1(edge), QStringLiteral("0"));
    }
    xml_.writeEndElement();  // sectPr
    xml_.writeEndElement();  // body
    xml_.writeEndElement();  // document
    xml_.writeEndDocument();
    return bytes_.toStdString();
}

// Also used for the paragraphs inside table cells, so links in tables join the same numbering as
// those in the body text, in the order they are written.
void DocumentXml::paragraph(const RichParagraph& paragraph) {
    xml_.writeStartElement(QStringLiteral("w:p"));
    const QString alignment = alignmentOf(paragraph.alignment);
    // One positive value is enough to write both attributes; the other is then stated as it
    // stands, for example before="0" after="120".
    const bool spaced = paragraph.spaceBeforeTwips > 0 || paragraph.spaceAfterTwips > 0;
    // The properties element is left out when it would be empty. Inside it the schema fixes the
    // order: style, then spacing, then alignment.
    if (paragraph.headingLevel > 0 || !alignment.isEmpty() || spaced) {
        xml_.writeStartElement(QStringLiteral("w:pPr"));
        if (paragraph.headingLevel > 0) {
            // Capped at 6 because stylesXml defines Heading1 to Heading6; a level of 8 is written
            // as Heading6.
            value(QStringLiteral("w:pStyle"),
                  QStringLiteral("Heading%1").arg(std::min(paragraph.headingLevel, 6)));
        }
        if (spaced) {
            xml_.writeEmptyElement(QStringLiteral("w:spacing"));
            xml_.writeAttribute(QStringLiteral("w:before"),
                                QString::number(paragraph.spaceBeforeTwips));
            xml_.writeAttribute(QStringLiteral("w:after"),
                                QString::number(paragraph.spaceAfterTwips));
        }
        if (!alignment.isEmpty()) {
            value(QStringLiteral("w:jc"), alignment);
        }
        xml_.writeEndElement();
    }
    // Target of the hyperlink element now open, or empty when none is. Neighbouring runs with the
    // same target share one element: for targets a, a, none, b, one link wraps the first two runs,
    // the third stands outside, and a second link opens for the fourth.
    QString openLink;
    for (const RichRun& each : paragraph.runs) {
        if (each.href != openLink) {
            if (!openLink.isEmpty()) {
                xml_.writeEndElement();  // hyperlink
            }
            openLink = each.href;
            if (!openLink.isEmpty()) {
                xml_.writeStartElement(QStringLiteral("w:hyperlink"));
                // A target within the document, such as "#top", becomes the anchor "top" and needs
                // no relationship, so it takes no id.
                if (openLink.startsWith(u'#')) {
                    xml_.writeAttribute(QStringLiteral("w:anchor"), xmlSafe(openLink.mid(1)));
                } else {
                    // Word refuses a package whose link targets are not valid URIs
                    // (spaces, quotes), so they are written percent-encoded.
                    links_.append(QString::fromLatin1(
                        QUrl(xmlSafe(openLink), QUrl::TolerantMode).toEncoded()));
                    // The size is read after the append, and rId1 belongs to styles.xml: the first
                    // link makes the size 1 and gets rId2. This has to match the count in
                    // relationshipsXml.
                    xml_.writeAttribute(QStringLiteral("r:id"),
                                        QStringLiteral("rId%1").arg(links_.size() + 1));
                }
            }
        }
        run(each);
    }
    // A link that reaches the last run is still open here and must be closed before the paragraph
    // is.
    if (!openLink.isEmpty()) {
        xml_.writeEndElement();
    }
    xml_.writeEndElement();  // p
}

// Writes the run's own formatting, then its text. Properties that are unset are left out, so the
// document defaults apply to them. The order of the property elements follows the schema's
// sequence, so a new one has to go in at its proper place rather than at the end.
void DocumentXml::run(const RichRun& run) {
    xml_.writeStartElement(QStringLiteral("w:r"));
    xml_.writeStartElement(QStringLiteral("w:rPr"));
    if (!run.family.isEmpty()) {
        xml_.writeEmptyElement(QStringLiteral("w:rFonts"));
        // The font is named for all four script classes; otherwise East Asian or complex-script
        // characters in the run could fall back to another font.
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
        // The colour name has the form "#rrggbb", while w:color takes the bare digits: "#ff8000"
        // becomes "FF8000".
        value(QStringLiteral("w:color"), run.colour->name().mid(1).toUpper());
    }
    if (run.pointSize > 0) {
        // Sizes are counted in half points, so 10.5 pt is written as 21. The szCs twin carries the
        // same size for complex scripts.
        const QString halfPoints = QString::number(qRound(run.pointSize * 2));
        value(QStringLiteral("w:sz"), halfPoints);
        value(QStringLiteral("w:szCs"), halfPoints);
    }
    if (run.underline) {
        value(QStringLiteral("w:u"), QStringLiteral("single"));
    }
    if (run.superscript || run.subscript) {
        // Superscript wins if both flags are set.
        value(QStringLiteral("w:vertAlign"),
              run.superscript ? QStringLiteral("superscript") : QStringLiteral("subscript"));
    }
    xml_.writeEndElement();  // rPr
    // Text gathered since the last tab or line break. It is cleaned at flush time and not
    // character by character, because xmlSafe must see both halves of a surrogate pair together to
    // keep them.
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty()) {
            return;
        }
        xml_.writeStartElement(QStringLiteral("w:t"));
        // Without this, spaces at the edges of a text element may be dropped, and words split
        // across runs or around tabs would close up.
        xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml_.writeCharacters(xmlSafe(pending));
        xml_.writeEndElement();
        pending.clear();
    };
    // Tabs and line separators have their own elements beside w:t, so the text so far is flushed
    // first to keep the order: "a", tab, "b" gives a w:t, a w:tab and another w:t.
    for (const QChar c : run.text) {
        if (c == u'\t') {
            flush();
            xml_.writeEmptyElement(QStringLiteral("w:tab"));
        } else if (c == QChar::LineSeparator) {
            flush();
            xml_.writeEmptyElement(QStringLiteral("w:br"));
        } else {
            pending.append(c);
        }
    }
    flush();
    xml_.writeEndElement();  // r
}

void DocumentXml::table(const RichTable& table) {
    // At least one column, which also keeps the width divisions below from dividing by zero.
    const int columns = std::max(table.columns, 1);
    xml_.writeStartElement(QStringLiteral("w:tbl"));
    xml_.writeStartElement(QStringLiteral("w:tblPr"));
    value(QStringLiteral("w:tblStyle"), QStringLiteral("TableGrid"));
    // A width of 0 with type "auto" leaves the overall table width to the layout; the grid and
    // cell widths below state the even split.
    xml_.writeEmptyElement(QStringLiteral("w:tblW"));
    xml_.writeAttribute(QStringLiteral("w:w"), QStringLiteral("0"));
    xml_.writeAttribute(QStringLiteral("w:type"), QStringLiteral("auto"));
    xml_.writeEndElement();
    xml_.writeStartElement(QStringLiteral("w:tblGrid"));
    for (int column = 0; column < columns; ++column) {
        xml_.writeEmptyElement(QStringLiteral("w:gridCol"));
        // Integer division, so a few twips may be left over: four columns get 2416 each, 9664 of
        // the 9666 available. The cells below repeat the same figure to agree with the grid.
        xml_.writeAttribute(QStringLiteral("w:w"), QString::number(columnTwips / columns));
    }
    xml_.writeEndElement();
    for (const auto& row : table.rows) {
        xml_.writeStartElement(QStringLiteral("w:tr"));
        for (const auto& cell : row) {
            xml_.writeStartElement(QStringLiteral("w:tc"));
            xml_.writeStartElement(QStringLiteral("w:tcPr"));
            xml_.writeEmptyElement(QStringLiteral("w:tcW"));
            xml_.writeAttribute(QStringLiteral("w:w"), QString::number(columnTwips / columns));
            xml_.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
            xml_.writeEndElement();
            for (const RichParagraph& each : cell) {
                paragraph(each);
            }
            if (cell.empty()) {
                xml_.writeEmptyElement(QStringLiteral("w:p"));  // a cell ends with a paragraph
            }
            xml_.writeEndElement();  // tc
        }
        xml_.writeEndElement();  // tr
    }
    xml_.writeEndElement();  // tbl
}

// Builds the styles part: document defaults first, then the styles that the document part names. A
// run that states no font or size of its own takes the model's defaults from here.
std::string stylesXml(const RichModel& model) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    const auto value = [&](const QString& element, const QString& value) {
        xml.writeEmptyElement(element);
        xml.writeAttribute(QStringLiteral("w:val"), value);
    };
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("w:styles"));
    xml.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(OfficeNames::wordMain));
    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    xml.writeStartElement(QStringLiteral("w:rPr"));
    if (!model.defaultFamily.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("w:rFonts"));
        for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) {
            xml.writeAttribute(QString::fromLatin1(script), xmlSafe(model.defaultFamily));
        }
    }
    const QString halfPoints = QString::number(qRound(model.defaultPointSize * 2));
    value(QStringLiteral("w:sz"), halfPoints);
    value(QStringLiteral("w:szCs"), halfPoints);
    xml.writeEndElement();  // rPr
    xml.writeEndElement();  // rPrDefault
    xml.writeEndElement();  // docDefaults

    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
    // Marks this as the style of paragraphs that name none, which is how paragraph() writes
    // ordinary text.
    xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
    value(QStringLiteral("w:name"), QStringLiteral("Normal"));
    xml.writeEndElement();
    // Heading styles carry only their outline level: each run states its own look.
    for (int level = 1; level <= 6; ++level) {
        xml.writeStartElement(QStringLiteral("w:style"));
        xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        // The id has to match what paragraph() writes in w:pStyle; the name below it, in lower
        // case, is the one Word knows its built-in headings by.
        xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Heading%1").arg(level));
        value(QStringLiteral("w:name"), QStringLiteral("heading %1").arg(level));
        value(QStringLiteral("w:basedOn"), QStringLiteral("Normal"));
        value(QStringLiteral("w:next"), QStringLiteral("Normal"));
        value(QStringLiteral("w:uiPriority"), QString::number(9));
        xml.writeEmptyElement(QStringLiteral("w:qFormat"));
        xml.writeStartElement(QStringLiteral("w:pPr"));
        xml.writeEmptyElement(QStringLiteral("w:keepNext"));
        // Outline levels count from zero, so Heading1 has level 0 and Heading6 level 5.
        value(QStringLiteral("w:outlineLvl"), QString::number(level - 1));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("table"));
    // The id that table() refers to. The grid lines come from this style alone, as the tables set
    // no borders themselves.
    xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("TableGrid"));
    value(QStringLiteral("w:name"), QStringLiteral("Table Grid"));
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    xml.writeStartElement(QStringLiteral("w:tblBorders"));
    for (const char* edge : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        xml.writeEmptyElement(QString::fromLatin1(edge));
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
        // Border widths are in eighths of a point, so 4 draws a half-point line.
        xml.writeAttribute(QStringLiteral("w:sz"), QStringLiteral("4"));
        xml.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
    }
    xml.writeEndElement();  // tblBorders
    xml.writeEndElement();  // tblPr
    xml.writeEndElement();  // style
    xml.writeEndElement();  // styles
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Numbers the internal targets first and the external links after them, in one unbroken run from
// rId1. DocumentXml counts on exactly one internal target coming before its links; a second one
// would shift every link id by one, and the hyperlinks would point to the wrong entries.
std::string relationshipsXml(const QList<std::pair<QString, QString>>& targets,
                             const QStringList& external) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeAttribute(QStringLiteral("xmlns"),
                       QString::fromLatin1(OfficeNames::packageRelationships));
    int id = 0;
    for (const auto& [type, target] : targets) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
        xml.writeAttribute(QStringLiteral("Type"), type);
        xml.writeAttribute(QStringLiteral("Target"), target);
    }
    for (const QString& link : external) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
        xml.writeAttribute(QStringLiteral("Type"), QString::fromLatin1(OfficeNames::hyperlinkType));
        xml.writeAttribute(QStringLiteral("Target"), link);
        // Tells the reader that the target is a URI outside the package and not the path of a part
        // within it.
        xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Declares a content type for the parts in the package. The extension defaults cover the
// relationship files, while the two Word parts need overrides, since plain "application/xml" would
// not say what they are. A part with a new extension or a type of its own needs an entry here as
// well.
std::string contentTypesXml() {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeAttribute(QStringLiteral("xmlns"), QString::fromLatin1(OfficeNames::contentTypes));
    const auto byExtension = [&](const char* extension, const char* type) {
        xml.writeEmptyElement(QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
        xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    };
    const auto byPart = [&](const char* part, const char* type) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(part));
        xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    };
    byExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    byExtension("xml", "application/xml");
    // Part names start with a slash here, unlike the entry names in the archive.
    byPart("/word/document.xml",
           "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    byPart("/word/styles.xml",
           "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace

std::string DocxWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    DocumentXml document;
    // Done ahead of the archive list because this call fills the links that the last entry reads.
    std::string documentXml = document.finish(model);
    return zipBytes({
        {"[Content_Types].xml", contentTypesXml()},
        {"_rels/.rels", relationshipsXml({{QString::fromLatin1(OfficeNames::officeDocumentType),
                                           QStringLiteral("word/document.xml")}},
                                         {})},
        {"word/document.xml", std::move(documentXml)},
        {"word/styles.xml", stylesXml(model)},
        {"word/_rels/document.xml.rels",
         relationshipsXml(
             {{QString::fromLatin1(OfficeNames::stylesType), QStringLiteral("styles.xml")}},
             document.links())},
    });
}

}  // namespace kelvo
