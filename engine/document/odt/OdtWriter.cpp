/*
 * Turns a styled text into the bytes of an OpenDocument package. bytes() takes a RichModel of the
 * text and a PageFrame of its page and hands them to functions that each return one XML part as a
 * string. Where a part holds text, that text goes into a buffer first, because writing it collects
 * the automatic styles that must stand ahead of it. The content part is made before the manifest,
 * since writing it fills the picture store that the manifest lists. Content and styles refer to
 * each other by style and master page names, so a name changed in one has to change in the other.
 */
#include "OdtWriter.h"

#include <QXmlStreamWriter>
#include <iterator>

#include "OdtBodyWriter.h"
#include "OdtNames.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/PageSetup.h"
#include "engine/document/model/RichModel.h"

namespace kelvo {

namespace {

// The `_20_` is how OpenDocument style names spell a space. contentXml starts the text on this
// master page and stylesXml defines it, both only when the frame has its own first page, so the
// reference never dangles.
const QString firstPage = QStringLiteral("First_20_Page");

// Fixed notation with two decimals and a decimal point whatever the locale: 841.8898 gives
// "841.89pt", and large values never turn into an exponent.
QString points(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("pt");
}

/// The page, as the document states it or A4 with the PDFs' margins, in points.
struct Page {
    QSizeF paper{PageSetup::paperWidth, PageSetup::paperHeight};
    QMarginsF margins{PageSetup::margin, PageSetup::margin, PageSetup::margin, PageSetup::margin};

    // Paper and margins are taken over separately, so a document that states only one of them
    // keeps the default for the other.
    explicit Page(const PageFrame& frame) {
        if (frame.paper) {
            paper = *frame.paper;
        }
        if (frame.margins) {
            margins = *frame.margins;
        }
    }
    // The width left for text between the side margins, but never under 36 points: paper 595 wide
    // with margins of 72 gives 451, while margins of 300 would give -5 and so give 36. The body
    // writer thus never receives a zero or negative width.
    double column() const {
        return std::max(paper.width() - margins.left() - margins.right(), 36.0);
    }
};

// Leaves the root element open: the caller writes the part's contents and ends the root itself.
// The namespaces go on the root because the text fragments copied in later use these prefixes
// without declaring them.
void startPart(QXmlStreamWriter& xml, const QString& root) {
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(root);
    for (const auto& [prefix, name] : OdtNames::namespaces) {
        xml.writeAttribute(QStringLiteral("xmlns:") + QString::fromLatin1(prefix),
                           QString::fromLatin1(name));
    }
    xml.writeAttribute(QStringLiteral("office:version"), QString::fromLatin1(OdtNames::version));
}

void writeFontFaces(QXmlStreamWriter& xml, const RichModel& model) {
    // Runs name their families directly; the declarations are what every part carries.
    xml.writeStartElement(QStringLiteral("office:font-face-decls"));
    // Without a default family the declarations element is still written, only empty.
    if (!model.defaultFamily.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("style:font-face"));
        xml.writeAttribute(QStringLiteral("style:name"), model.defaultFamily);
        xml.writeAttribute(QStringLiteral("svg:font-family"), model.defaultFamily);
    }
    xml.writeEndElement();
}

std::string contentXml(const RichModel& model, const Page& page, bool ownFirstPage,
                       OdtPictures& pictures) {
    // Holds the office:text element alone. It is filled before the part is begun, since the writer
    // adds to `styles` as it goes and those are written ahead of the body.
    QByteArray body;
    OdtAutomaticStyles styles(QString{});
    {
        QXmlStreamWriter xml(&body);
        OdtBodyWriter writer(xml, styles, &pictures, page.column());
        if (ownFirstPage) {
            // Has to come before the blocks are written, as it concerns the page on which the text
            // begins.
            writer.startOnPage(firstPage);
        }
        xml.writeStartElement(QStringLiteral("office:text"));
        writer.setNotes(model.notes);
        writer.blocks(model.blocks);
        xml.writeEndElement();
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startPart(xml, QStringLiteral("office:document-content"));
    writeFontFaces(xml, model);
    styles.write(xml);
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeCharacters(QString());  // ends the start tag before the body's own bytes
    // Goes past the XML writer straight to its device, so nothing is escaped a second time. The
    // writer does not know of the office:text element in these bytes; just the two elements it
    // opened itself remain to be ended.
    xml.device()->write(body);
    xml.writeEndElement();  // body
    xml.writeEndElement();  // document-content
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Writes one paragraph style of the common styles. An empty `display` or `parent` leaves its
// attribute out, and an `outlineLevel` of 0 means the style is no heading.
void writeParagraphStyle(QXmlStreamWriter& xml, const QString& name, const QString& display,
                         const QString& parent, int outlineLevel) {
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), name);
    if (!display.isEmpty()) {
        xml.writeAttribute(QStringLiteral("style:display-name"), display);
    }
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    if (!parent.isEmpty()) {
        xml.writeAttribute(QStringLiteral("style:parent-style-name"), parent);
    }
    if (outlineLevel > 0) {
        // A paragraph begun after a heading in an editor returns to body text instead of being
        // another heading.
        xml.writeAttribute(QStringLiteral("style:next-style-name"), QStringLiteral("Standard"));
        xml.writeAttribute(QStringLiteral("style:default-outline-level"),
                           QString::number(outlineLevel));
        xml.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
        xml.writeAttribute(QStringLiteral("fo:keep-with-next"), QStringLiteral("always"));
    }
    xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("text"));
    xml.writeEndElement();
}

void writeCommonStyles(QXmlStreamWriter& xml, const RichModel& model) {
    xml.writeStartElement(QStringLiteral("office:styles"));
    xml.writeStartElement(QStringLiteral("style:default-style"));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    // Attributes written after writeEmptyElement still belong to that element, so the font name
    // and sizes below go to the text properties and not to the default style around them.
    xml.writeEmptyElement(QStringLiteral("style:text-properties"));
    if (!model.defaultFamily.isEmpty()) {
        xml.writeAttribute(QStringLiteral("style:font-name"), model.defaultFamily);
    }
    // OpenDocument keeps separate sizes for Western, Asian and complex scripts. Stating just the
    // first would leave text in the other scripts at the reading program's own size.
    const QString size = points(model.defaultPointSize);
    xml.writeAttribute(QStringLiteral("fo:font-size"), size);
    xml.writeAttribute(QStringLiteral("style:font-size-asian"), size);
    xml.writeAttribute(QStringLiteral("style:font-size-complex"), size);
    xml.writeEndElement();  // default-style
    // The root of the named styles: the headings, Header and Footer below name it as their parent,
    // and the headings as their next style too.
    writeParagraphStyle(xml, QStringLiteral("Standard"), {}, {}, 0);
    // Heading styles carry only their outline level: each run states its own look, as in
    // the Word documents written from the same text.
    for (int level = 1; level <= 6; ++level) {
        // Level 2, for example, is stored as "Heading_20_2" and shown as "Heading 2", because a
        // stored style name may not hold a space.
        writeParagraphStyle(xml, QStringLiteral("Heading_20_%1").arg(level),
                            QStringLiteral("Heading %1").arg(level), QStringLiteral("Standard"),
                            level);
    }
    writeParagraphStyle(xml, QStringLiteral("Header"), {}, QStringLiteral("Standard"), 0);
    writeParagraphStyle(xml, QStringLiteral("Footer"), {}, QStringLiteral("Standard"), 0);
    // Headings show no numbers of their own.
    xml.writeStartElement(QStringLiteral("text:outline-style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Outline"));
    // The outline has ten levels in OpenDocument, so all ten are switched off here although the
    // heading styles above stop at six.
    for (int level = 1; level <= 10; ++level) {
        xml.writeEmptyElement(QStringLiteral("text:outline-level-style"));
        xml.writeAttribute(QStringLiteral("text:level"), QString::number(level));
        xml.writeAttribute(QStringLiteral("style:num-format"), QString());
    }
    xml.writeEndElement();  // outline-style
    xml.writeEndElement();  // styles
}

/// The blocks of a header or footer kept as Qt HTML.
RichModel edgeModel(const QString& html) {
    // The HTML is parsed into a document of its own and then takes the same path through
    // richModelOf as the main text, so headers and footers can go through the same body writer.
    QTextDocument text;
    text.setHtml(html);
    return richModelOf(text);
}

std::string stylesXml(const RichModel& model, const PageFrame& frame, const Page& page) {
    // True when either kind of page has a header. Both master pages share one page layout, so a
    // header on the first page alone makes room for one on the other pages too. First-page text
    // counts only if the frame has its own first page.
    const bool header =
        !frame.headerHtml.isEmpty() || (frame.ownFirstPage && !frame.firstPageHeaderHtml.isEmpty());
    const bool footer =
        !frame.footerHtml.isEmpty() || (frame.ownFirstPage && !frame.firstPageFooterHtml.isEmpty());
    // The edges' text, written first so that its automatic styles are known.
    OdtAutomaticStyles styles(QStringLiteral("M"));
    // Renders one header or footer as a complete element, or returns no bytes for empty HTML so
    // that the master page simply lacks it. All calls share `styles`, which keeps the style names
    // of the four edges in one set. No picture store is passed here, unlike for the main text.
    const auto edge = [&](const QString& html, const char* element) {
        QByteArray bytes;
        if (html.isEmpty()) {
            return bytes;
        }
        QXmlStreamWriter xml(&bytes);
        xml.writeStartElement(QString::fromLatin1(element));
        OdtBodyWriter writer(xml, styles, nullptr, page.column());
        writer.blocks(edgeModel(html).blocks);
        xml.writeEndElement();
        return bytes;
    };
    const QByteArray headerXml = edge(frame.headerHtml, "style:header");
    const QByteArray footerXml = edge(frame.footerHtml, "style:footer");
    const QByteArray firstHeaderXml =
        frame.ownFirstPage ? edge(frame.firstPageHeaderHtml, "style:header") : QByteArray();
    const QByteArray firstFooterXml =
        frame.ownFirstPage ? edge(frame.firstPageFooterHtml, "style:footer") : QByteArray();

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startPart(xml, QStringLiteral("office:document-styles"));
    writeFontFaces(xml, model);
    writeCommonStyles(xml, model);

    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    // Headers and footers sit halfway into their margins, as in the Word documents.
    xml.writeStartElement(QStringLiteral("style:page-layout"));
    // The only page layout: each master page below refers to it by this name.
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("pm1"));
    xml.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
    xml.writeAttribute(QStringLiteral("fo:page-width"), points(page.paper.width()));
    xml.writeAttribute(QStringLiteral("fo:page-height"), points(page.paper.height()));
    // Derived from the paper itself, as the frame's width and height are written as they are;
    // square paper counts as portrait.
    xml.writeAttribute(QStringLiteral("style:print-orientation"),
                       page.paper.width() > page.paper.height() ? QStringLiteral("landscape")
                                                                : QStringLiteral("portrait"));
    // With a header the page margin is halved, and the other half is given to the header area by
    // edgeStyle below.
    xml.writeAttribute(QStringLiteral("fo:margin-top"),
                       points(header ? page.margins.top() / 2 : page.margins.top()));
    xml.writeAttribute(QStringLiteral("fo:margin-bottom"),
                       points(footer ? page.margins.bottom() / 2 : page.margins.bottom()));
    xml.writeAttribute(QStringLiteral("fo:margin-left"), points(page.margins.left()));
    xml.writeAttribute(QStringLiteral("fo:margin-right"), points(page.margins.right()));
    // Splits the second half of the margin between the area's least height and its distance from
    // the body. For a top margin of 72 points with a header: 36 of page margin, 18 of height and
    // 18 of spacing add up to 72, so the body starts where it would without a header. A taller
    // header pushes the body down, as the height is only a minimum.
    const auto edgeStyle = [&](const char* element, bool present, double room,
                               const char* spacing) {
        xml.writeStartElement(QString::fromLatin1(element));
        if (present) {
            xml.writeEmptyElement(QStringLiteral("style:header-footer-properties"));
            xml.writeAttribute(QStringLiteral("fo:min-height"), points(room / 4));
            xml.writeAttribute(QString::fromLatin1(spacing), points(room / 4));
        }
        xml.writeEndElement();
    };
    edgeStyle("style:header-style", header, page.margins.top(), "fo:margin-bottom");
    edgeStyle("style:footer-style", footer, page.margins.bottom(), "fo:margin-top");
    xml.writeEndElement();  // page-layout
    // Must follow the four edge() calls above, which are what fill `styles`.
    styles.writeStyles(xml);
    xml.writeEndElement();  // automatic-styles

    xml.writeStartElement(QStringLiteral("office:master-styles"));
    // Writes a master page from ready-made header and footer bytes, header first. A non-empty
    // `next` names the master page that takes over on the following page.
    const auto master = [&](const QString& name, const QByteArray& top, const QByteArray& bottom,
                            const QString& next) {
        xml.writeStartElement(QStringLiteral("style:master-page"));
        xml.writeAttribute(QStringLiteral("style:name"), name);
        xml.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("pm1"));
        if (!next.isEmpty()) {
            xml.writeAttribute(QStringLiteral("style:next-style-name"), next);
        }
        // Writing no characters makes the writer close the start tag with its ">"; without it the
        // raw bytes below would land inside the tag.
        xml.writeCharacters(QString());
        xml.device()->write(top);
        xml.device()->write(bottom);
        xml.writeEndElement();
    };
    master(QStringLiteral("Standard"), headerXml, footerXml, {});
    if (frame.ownFirstPage) {
        // Applies to one page, after which "Standard" takes over. If its own header is empty, the
        // first page shows none, even when the other pages have one.
        master(firstPage, firstHeaderXml, firstFooterXml, QStringLiteral("Standard"));
    }
    xml.writeEndElement();  // master-styles
    xml.writeEndElement();  // document-styles
    xml.writeEndDocument();
    return bytes.toStdString();
}

// The title is the only property taken from the document, and it is left out when empty.
std::string metaXml(const QTextDocument& text) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startPart(xml, QStringLiteral("office:document-meta"));
    xml.writeStartElement(QStringLiteral("office:meta"));
    xml.writeTextElement(QStringLiteral("meta:generator"), QStringLiteral("Kelvo Convert"));
    const QString title = text.metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty()) {
        xml.writeTextElement(QStringLiteral("dc:title"), title);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

// Builds the package's list of files. It writes its own root instead of using startPart, as the
// manifest has a namespace of its own and needs none of the document ones.
std::string manifestXml(const OdtPictures& pictures) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("manifest:manifest"));
    xml.writeAttribute(QStringLiteral("xmlns:manifest"), QString::fromLatin1(OdtNames::manifest));
    xml.writeAttribute(QStringLiteral("manifest:version"), QString::fromLatin1(OdtNames::version));
    const auto entry = [&](const std::string& path, const std::string& type) {
        xml.writeEmptyElement(QStringLiteral("manifest:file-entry"));
        xml.writeAttribute(QStringLiteral("manifest:full-path"), QString::fromStdString(path));
        if (path == "/") {
            xml.writeAttribute(QStringLiteral("manifest:version"),
                               QString::fromLatin1(OdtNames::version));
        }
        xml.writeAttribute(QStringLiteral("manifest:media-type"), QString::fromStdString(type));
    };
    // The path "/" stands for the whole package, so it carries the same type as the mimetype entry
    // and also the version.
    entry("/", OdtNames::textType);
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"}) {
        entry(part, "text/xml");
    }
    // The pictures come from the store that contentXml filled; called earlier, this would list
    // none of them.
    for (const auto& [path, type] : pictures.types()) {
        entry(path, type);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace

std::string OdtWriter::bytes(const QTextDocument& text) {
    const RichModel model = richModelOf(text);
    const PageFrame frame = pageFrameOf(text);
    const Page page(frame);
    OdtPictures pictures;
    // Runs ahead of the list below because it fills `pictures`, which manifestXml and the
    // insertion after it read.
    std::string content = contentXml(model, page, frame.ownFirstPage, pictures);
    std::vector<std::pair<std::string, std::string>> parts = {
        {"mimetype", OdtNames::textType},
        {"content.xml", std::move(content)},
        {"styles.xml", stylesXml(model, frame, page)},
        {"meta.xml", metaXml(text)},
        {"META-INF/manifest.xml", manifestXml(pictures)},
    };
    parts.insert(parts.end(), pictures.parts().begin(), pictures.parts().end());
    // OpenDocument wants its mimetype first and not compressed, so that a file's type can be
    // read at a fixed place.
    return zipBytes(parts, ZipStorage::firstStored);
}

const DocumentWriter OdtWriter::writer = {"odt", OdtWriter::bytes, nullptr};

}  // namespace kelvo
