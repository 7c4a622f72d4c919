/*
 * Turns a QTextDocument into the bytes of a .docx package, a zip of XML parts tied together by
 * relationship ids and list numbers. bytes() derives a RichModel and a page from the text, then
 * writes the numbering, the headers and footers, the body and the notes, each part with an XML
 * writer of its own. Writing a part can also add to the relationships, the picture store and the
 * content flags, so the relationship files and the content types are made last, when nothing more
 * can be added. The helpers hold no state between calls; what they share is passed in by
 * reference.
 */
#include "DocxWriter.h"

#include <QXmlStreamWriter>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "DocxBodyWriter.h"
#include "OfficeNames.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/RichModel.h"

namespace kelvo {

namespace {

// A4 in twentieths of a point, with the 56-point margins the PDFs use, for a document that
// states no page of its own.
constexpr int pageWidthTwips = 11906;
constexpr int pageHeightTwips = 16838;
// 1120 twips a side, which leaves a text column of 11906 - 2 * 1120 = 9666 twips on the default
// page.
constexpr int marginTwips = 56 * 20;
using OfficeUnits::twipsPerPoint;
// WordprocessingML gives a list nine levels, numbered 0 to 8 in w:ilvl.
constexpr int levels = 9;

/// The page, as the document states it or A4.
struct Page {
    // In twips. Paper and margins are overridden separately, so a frame that states only one of
    // them keeps the default for the other.
    int width = pageWidthTwips;
    int height = pageHeightTwips;
    int left = marginTwips, top = marginTwips, right = marginTwips, bottom = marginTwips;

    // Converts from points and rounds to whole twips, since the attributes take integers: a paper
    // of 612 by 792 points becomes 12240 by 15840.
    explicit Page(const PageFrame& frame) {
        if (frame.paper) {
            width = qRound(frame.paper->width() * twipsPerPoint);
            height = qRound(frame.paper->height() * twipsPerPoint);
        }
        if (frame.margins) {
            left = qRound(frame.margins->left() * twipsPerPoint);
            top = qRound(frame.margins->top() * twipsPerPoint);
            right = qRound(frame.margins->right() * twipsPerPoint);
            bottom = qRound(frame.margins->bottom() * twipsPerPoint);
        }
    }
    // The width left for text, in twips. The floor of 720 (half an inch) keeps it positive when
    // the margins take up the whole page: a width of 2000 with margins of 1120 each would
    // otherwise give -240.
    int columnWidth() const { return std::max(width - left - right, 720); }
};

// Opens a part and leaves its root element open for the caller to close. The prefixes are declared
// as plain attributes because the rest of the code writes qualified names such as "w:p" literally;
// a prefix used below but not declared here would make the part malformed.
void startPart(QXmlStreamWriter& xml, const QString& root) {
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(root);
    xml.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(OfficeNames::wordMain));
    xml.writeAttribute(QStringLiteral("xmlns:r"), QString::fromLatin1(OfficeNames::relationships));
    xml.writeAttribute(QStringLiteral("xmlns:wp"), QString::fromLatin1(OfficeNames::wordDrawing));
}

/// A header or footer part (`root` w:hdr or w:ftr) of the Qt HTML `html`.
std::string headerOrFooterXml(const QString& root, const QString& html, const Page& page,
                              DocxRelationships& relationships) {
    // The HTML goes through a temporary document so that headers and footers take the same path as
    // the body: QTextDocument to RichModel to DocxBodyWriter.
    QTextDocument text;
    text.setHtml(html);
    const RichModel model = richModelOf(text);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startPart(xml, root);
    // `relationships` must belong to this part alone: ids in a header are looked up in the
    // header's own .rels file, not in the document's. No picture store is passed.
    DocxBodyWriter body(xml, relationships, nullptr);
    body.blocks(model.blocks, page.columnWidth());
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

/// The relationship ids of the section's headers and footers, empty for none.
struct PageEdgeIds {
    QString header;
    QString footer;
    // Kept apart from the two ids below because a first page may differ by having no header or
    // footer at all.
    bool ownFirstPage = false;
    QString firstHeader;
    QString firstFooter;
};

// Writes the section's properties in the order the schema sets: header and footer references, page
// size, margins, then w:titlePg. Word can reject a file whose elements are out of sequence, so a
// new element has to go in at its proper place.
void sectionProperties(QXmlStreamWriter& xml, const Page& page, const PageEdgeIds& edges) {
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    // An empty id means there is no such part, so nothing is written; a reference with an empty
    // r:id would point at no relationship.
    const auto reference = [&](const char* element, const char* type, const QString& id) {
        if (!id.isEmpty()) {
            xml.writeEmptyElement(QString::fromLatin1(element));
            xml.writeAttribute(QStringLiteral("w:type"), QString::fromLatin1(type));
            xml.writeAttribute(QStringLiteral("r:id"), id);
        }
    };
    reference("w:headerReference", "default", edges.header);
    reference("w:headerReference", "first", edges.firstHeader);
    reference("w:footerReference", "default", edges.footer);
    reference("w:footerReference", "first", edges.firstFooter);
    xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    xml.writeAttribute(QStringLiteral("w:w"), QString::number(page.width));
    xml.writeAttribute(QStringLiteral("w:h"), QString::number(page.height));
    // Width and height are already those of the turned page; the attribute only names the
    // orientation. A square page counts as portrait.
    if (page.width > page.height) {
        xml.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    }
    xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    xml.writeAttribute(QStringLiteral("w:top"), QString::number(page.top));
    xml.writeAttribute(QStringLiteral("w:right"), QString::number(page.right));
    xml.writeAttribute(QStringLiteral("w:bottom"), QString::number(page.bottom));
    xml.writeAttribute(QStringLiteral("w:left"), QString::number(page.left));
    // Headers and footers sit halfway into their margins.
    xml.writeAttribute(QStringLiteral("w:header"), QString::number(page.top / 2));
    // Measured from the page's bottom edge. The default margin of 1120 gives 560 twips, or 28
    // points; an odd margin rounds down.
    xml.writeAttribute(QStringLiteral("w:footer"), QString::number(page.bottom / 2));
    xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    // Without this element Word ignores the references of type "first". With it but without such
    // references, the first page's header and footer stay blank.
    if (edges.ownFirstPage) {
        xml.writeEmptyElement(QStringLiteral("w:titlePg"));
    }
    xml.writeEndElement();  // sectPr
}

// Maps Qt's list style to a w:numFmt value. Disc, circle and square, like any style not named
// here, fall to "bullet"; numberingXml compares against that exact word to choose between a glyph
// and a number, so the two must change together.
QString numberFormatOf(QTextListFormat::Style style) {
    switch (style) {
        case QTextListFormat::ListDecimal:
            return QStringLiteral("decimal");
        case QTextListFormat::ListLowerAlpha:
            return QStringLiteral("lowerLetter");
        case QTextListFormat::ListUpperAlpha:
            return QStringLiteral("upperLetter");
        case QTextListFormat::ListLowerRoman:
            return QStringLiteral("lowerRoman");
        case QTextListFormat::ListUpperRoman:
            return QStringLiteral("upperRoman");
        default:
            return QStringLiteral("bullet");
    }
}

// Records each list once, under its index. Paragraphs that belong to no list are passed over.
void collectLists(const std::vector<RichParagraph>& paragraphs,
                  std::map<int, RichListItem>& lists) {
    for (const RichParagraph& paragraph : paragraphs) {
        if (paragraph.list) {
            // emplace leaves an existing entry alone, so the first item met decides the level,
            // style, prefix and suffix with which the whole list is defined.
            lists.emplace(paragraph.list->list, *paragraph.list);
        }
    }
}

/// The lists of `model`, by their index.
std::map<int, RichListItem> listsOf(const RichModel& model) {
    std::map<int, RichListItem> lists;
    for (const RichBlock& block : model.blocks) {
        // The braces make a vector of one, a copy of the paragraph, so that single paragraphs and
        // table cells share one collector.
        if (block.paragraph) {
            collectLists({*block.paragraph}, lists);
        } else if (block.table) {
            // Lists inside cells need definitions too, or the numbers their paragraphs refer to
            // would lead nowhere.
            for (const auto& row : block.table->rows) {
                for (const RichCell& cell : row) {
                    collectLists(cell.paragraphs, lists);
                }
            }
        }
    }
    return lists;
}

/// numbering.xml: one definition for each list of the text, numbered at the list's level.
std::string numberingXml(const std::map<int, RichListItem>& lists) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Shorthand for writeValue on this writer; stylesXml has the same one.
    const auto value = [&](const QString& element, const QString& value) {
        writeValue(xml, element, value);
    };
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("w:numbering"));
    xml.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(OfficeNames::wordMain));
    for (const auto& [index, item] : lists) {
        xml.writeStartElement(QStringLiteral("w:abstractNum"));
        // The list's index serves as the abstract id and must be unique in the part, which the
        // map's keys ensure. The w:num elements written further down refer back to it.
        xml.writeAttribute(QStringLiteral("w:abstractNumId"), QString::number(index));
        value(QStringLiteral("w:multiLevelType"), QStringLiteral("multilevel"));
        for (int level = 0; level < levels; ++level) {
            // The list's own level looks as it does; the others, which its items never use,
            // count in decimals.
            const QTextListFormat::Style style =
                level == item.level ? item.style : QTextListFormat::ListDecimal;
            // For a list at level 1 with upper-case Roman numbers, level 1 gets "upperRoman" and
            // the other eight get "decimal".
            const QString format = numberFormatOf(style);
            xml.writeStartElement(QStringLiteral("w:lvl"));
            xml.writeAttribute(QStringLiteral("w:ilvl"), QString::number(level));
            // Children of w:lvl also come in schema order: start, numFmt, lvlText, lvlJc, pPr.
            value(QStringLiteral("w:start"), QStringLiteral("1"));
            value(QStringLiteral("w:numFmt"), format);
            // Chosen for numbered styles as well, where it goes unused; a disc takes the last
            // case.
            const QString bullet = style == QTextListFormat::ListCircle   ? QStringLiteral("◦")
                                   : style == QTextListFormat::ListSquare ? QStringLiteral("▪")
                                                                          : QStringLiteral("•");
            // Word replaces "%n" in the level text with the count at level n, counted from one. In
            // "%%1", arg() replaces only the "%1" and leaves the first percent sign, so level 1
            // gives "%2"; with the prefix "(" and the suffix ")" the text is "(%2)". arg() runs on
            // the literal before the pieces are joined, so a percent sign in a prefix is not taken
            // for a placeholder.
            const QString number = level == item.level ? xmlSafe(item.numberPrefix) +
                                                             QStringLiteral("%%1").arg(level + 1) +
                                                             xmlSafe(item.numberSuffix)
                                                       : QStringLiteral("%%1.").arg(level + 1);
            value(QStringLiteral("w:lvlText"), format == u"bullet" ? bullet : number);
            value(QStringLiteral("w:lvlJc"), QStringLiteral("left"));
            xml.writeStartElement(QStringLiteral("w:pPr"));
            xml.writeEmptyElement(QStringLiteral("w:ind"));
            // Each level starts one step further in: level 0 at one indentTwips, level 2 at three.
            // The hanging indent then pulls the first line, with its marker, back to the left of
            // the text.
            xml.writeAttribute(QStringLiteral("w:left"),
                               QString::number(DocxLists::indentTwips * (level + 1)));
            xml.writeAttribute(QStringLiteral("w:hanging"),
                               QString::number(DocxLists::hangingTwips));
            xml.writeEndElement();  // pPr
            xml.writeEndElement();  // lvl
        }
        xml.writeEndElement();  // abstractNum
    }
    // This needs a loop of its own because the schema wants every w:abstractNum ahead of the first
    // w:num.
    for (const auto& [index, item] : lists) {
        xml.writeStartElement(QStringLiteral("w:num"));
        // Paragraphs name their list by this number, not by the abstract id, so it has to come
        // from the body writer's own function for the two to agree.
        xml.writeAttribute(QStringLiteral("w:numId"), DocxBodyWriter::numIdOf(item));
        value(QStringLiteral("w:abstractNumId"), QString::number(index));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Writes the document's default font and size, the paragraph styles and the one table style. Only
// the defaults depend on the model; the styles are the same for each document.
std::string stylesXml(const RichModel& model) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    const auto value = [&](const QString& element, const QString& value) {
        writeValue(xml, element, value);
    };
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("w:styles"));
    xml.writeAttribute(QStringLiteral("xmlns:w"), QString::fromLatin1(OfficeNames::wordMain));
    xml.writeStartElement(QStringLiteral("w:docDefaults"));
    xml.writeStartElement(QStringLiteral("w:rPrDefault"));
    xml.writeStartElement(QStringLiteral("w:rPr"));
    // With no family known, w:rFonts is left out and the application picks its own font.
    if (!model.defaultFamily.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("w:rFonts"));
        // Word chooses a font slot by the script of each character, so the family goes into all
        // four; a slot left out could show its text in another font.
        for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) {
            xml.writeAttribute(QString::fromLatin1(script), xmlSafe(model.defaultFamily));
        }
    }
    // Sizes are stated in half points, so 10.5 points becomes 21. Finer fractions are rounded.
    const QString halfPoints = QString::number(qRound(model.defaultPointSize * 2));
    value(QStringLiteral("w:sz"), halfPoints);
    value(QStringLiteral("w:szCs"), halfPoints);
    xml.writeEndElement();  // rPr
    xml.writeEndElement();  // rPrDefault
    xml.writeEndElement();  // docDefaults

    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
    // Paragraphs that name no style get the one marked as default, and the headings below build on
    // it.
    xml.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
    value(QStringLiteral("w:name"), QStringLiteral("Normal"));
    xml.writeEndElement();
    // Heading styles carry only their outline level: each run states its own look.
    for (int level = 1; level <= 6; ++level) {
        xml.writeStartElement(QStringLiteral("w:style"));
        xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        // Paragraphs refer to the styleId; the lower-case name is how Word recognises its built-in
        // heading styles, which feed its navigation pane and tables of contents.
        xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Heading%1").arg(level));
        value(QStringLiteral("w:name"), QStringLiteral("heading %1").arg(level));
        value(QStringLiteral("w:basedOn"), QStringLiteral("Normal"));
        value(QStringLiteral("w:next"), QStringLiteral("Normal"));
        value(QStringLiteral("w:uiPriority"), QString::number(9));
        xml.writeEmptyElement(QStringLiteral("w:qFormat"));
        xml.writeStartElement(QStringLiteral("w:pPr"));
        xml.writeEmptyElement(QStringLiteral("w:keepNext"));
        // Outline levels count from zero, so Heading1 has 0 and Heading6 has 5.
        value(QStringLiteral("w:outlineLvl"), QString::number(level - 1));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("w:style"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("table"));
    xml.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("TableGrid"));
    value(QStringLiteral("w:name"), QStringLiteral("Table Grid"));
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    xml.writeStartElement(QStringLiteral("w:tblBorders"));
    for (const char* edge : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        xml.writeEmptyElement(QString::fromLatin1(edge));
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
        // Border widths are in eighths of a point, so 4 is a line of half a point.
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

/// What the package holds besides the document and its styles.
struct Contents {
    // A flag or name set here must match a part that is really put into the package, because
    // contentTypesXml declares parts from this struct alone.
    bool numbering = false;
    bool footnotes = false;
    std::vector<std::string> headers;  ///< part names inside word/
    std::vector<std::string> footers;
    bool png = false;
    bool jpeg = false;
};

// Gives each part its media type, by file extension (Default) or by full name (Override). An
// Override wins over the Default for "xml", which is how the parts of WordprocessingML get their
// specific types.
std::string contentTypesXml(const Contents& contents) {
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
    // Pictures have no Override, so the Default for their extension is the only thing that types
    // them.
    if (contents.png) {
        byExtension("png", "image/png");
    }
    if (contents.jpeg) {
        byExtension("jpeg", "image/jpeg");
    }
    byPart("/word/document.xml",
           "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    byPart("/word/styles.xml",
           "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    if (contents.numbering) {
        byPart("/word/numbering.xml",
               "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
    }
    if (contents.footnotes) {
        byPart("/word/footnotes.xml",
               "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml");
    }
    for (const std::string& header : contents.headers) {
        // Part names here start at the package root with a slash, while the zip entries have none.
        // The joined string is a temporary that lives until the call ends, and byPart has written
        // it out by then.
        byPart(("/word/" + header).c_str(),
               "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    }
    for (const std::string& footer : contents.footers) {
        byPart(("/word/" + footer).c_str(),
               "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace

std::string DocxWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    const PageFrame frame = pageFrameOf(text);
    const Page page(frame);
    DocxRelationships relationships;
    // Targets in this table are relative to word/, where the document lies. The styles part is
    // always written, so its relationship is added without a test.
    relationships.add(QString::fromLatin1(OfficeNames::stylesType), QStringLiteral("styles.xml"));
    std::vector<std::pair<std::string, std::string>> parts;
    Contents contents;
    const std::map<int, RichListItem> lists = listsOf(model);
    // A text without lists gets no numbering part, and then neither a relationship nor a content
    // type for one.
    if (!lists.empty()) {
        relationships.add(QString::fromLatin1(OfficeNames::numberingType),
                          QStringLiteral("numbering.xml"));
        parts.emplace_back("word/numbering.xml", numberingXml(lists));
        contents.numbering = true;
    }
    // Headers and footers, each with relationships of its own.
    PageEdgeIds edges;
    // Adds one header or footer: its part, its own .rels file if needed, its relationship from the
    // document, and its name for the content types. Empty HTML adds none of these and leaves `id`
    // empty, which sectionProperties takes as "no reference".
    const auto addEdge = [&](const QString& html, const char* root, const char* name,
                             const char* type, QString& id, std::vector<std::string>& kept) {
        if (html.isEmpty()) {
            return;
        }
        DocxRelationships own;
        parts.emplace_back(std::string("word/") + name,
                           headerOrFooterXml(QString::fromLatin1(root), html, page, own));
        // Tested only after the part is written, since writing it is what fills `own`. A part that
        // refers to nothing needs no .rels file.
        if (!own.empty()) {
            parts.emplace_back(std::string("word/_rels/") + name + ".rels", own.xml());
        }
        // The id comes from the document's table, not from `own`, because the section properties
        // that use it are in document.xml.
        id = relationships.add(QString::fromLatin1(type), QString::fromLatin1(name));
        kept.emplace_back(name);
    };
    addEdge(frame.headerHtml, "w:hdr", "header1.xml", OfficeNames::headerType, edges.header,
            contents.headers);
    addEdge(frame.footerHtml, "w:ftr", "footer1.xml", OfficeNames::footerType, edges.footer,
            contents.footers);
    // Set even when both first-page texts are empty, so that the first page then stays bare
    // instead of showing the default header and footer.
    edges.ownFirstPage = frame.ownFirstPage;
    if (frame.ownFirstPage) {
        addEdge(frame.firstPageHeaderHtml, "w:hdr", "header2.xml", OfficeNames::headerType,
                edges.firstHeader, contents.headers);
        addEdge(frame.firstPageFooterHtml, "w:ftr", "footer2.xml", OfficeNames::footerType,
                edges.firstFooter, contents.footers);
    }

    QByteArray documentXml;
    QXmlStreamWriter xml(&documentXml);
    startPart(xml, QStringLiteral("w:document"));
    xml.writeStartElement(QStringLiteral("w:body"));
    // Shared by the body and the notes, so it must outlive both writers; its pictures are added to
    // the package at the end.
    DocxMedia media;
    DocxBodyWriter body(xml, relationships, &media);
    body.blocks(model.blocks, page.columnWidth(), model.notes);
    // Must follow the blocks: the final section's properties are the last child of w:body.
    sectionProperties(xml, page, edges);
    xml.writeEndElement();  // body
    xml.writeEndElement();  // document
    xml.writeEndDocument();
    if (!model.notes.empty()) {
        // The notes have relationships of their own and share the document's pictures.
        QByteArray notesXml;
        QXmlStreamWriter notes(&notesXml);
        startPart(notes, QStringLiteral("w:footnotes"));
        DocxRelationships own;
        DocxBodyWriter noteBody(notes, own, &media);
        noteBody.notes(model.notes);
        notes.writeEndElement();
        notes.writeEndDocument();
        // Added to the document's table, which is still open because its XML is only made further
        // down.
        relationships.add(QString::fromLatin1(OfficeNames::footnotesType),
                          QStringLiteral("footnotes.xml"));
        parts.emplace_back("word/footnotes.xml", notesXml.toStdString());
        if (!own.empty()) {
            parts.emplace_back("word/_rels/footnotes.xml.rels", own.xml());
        }
        contents.footnotes = true;
    }
    // Read after both the body and the notes are written, as either may have added the first
    // picture of its kind.
    contents.png = media.hasPng();
    contents.jpeg = media.hasJpeg();

    // The package's own table, whose targets are relative to the root. It is where a reader starts
    // to find the main document.
    DocxRelationships package;
    package.add(QString::fromLatin1(OfficeNames::officeDocumentType),
                QStringLiteral("word/document.xml"));
    // Here the shared tables are turned into XML, so anything that adds a relationship or sets a
    // content flag has to run before this point. The content types come first, as is customary in
    // these packages.
    std::vector<std::pair<std::string, std::string>> all = {
        {"[Content_Types].xml", contentTypesXml(contents)},
        {"_rels/.rels", package.xml()},
        {"word/document.xml", documentXml.toStdString()},
        {"word/styles.xml", stylesXml(model)},
        {"word/_rels/document.xml.rels", relationships.xml()},
    };
    // The strings are moved out, so `parts` must not be read after this.
    std::move(parts.begin(), parts.end(), std::back_inserter(all));
    all.insert(all.end(), media.parts().begin(), media.parts().end());
    return zipBytes(all);
}

const DocumentWriter DocxWriter::writer = {"docx", DocxWriter::bytes, nullptr};

}  // namespace kelvo
