/*
 * Fills a QTextDocument from an OpenDocument text archive. read() loads the styles, finds the
 * master page the text starts on and lets OdtBody walk content.xml, with a second pass when there
 * are notes. The list of master pages is complete after that walk, so the page frames with their
 * headers and footers are built last. Body, headers and footers share one DocumentPictures, which
 * puts their pictures into the same text.
 */
#include "OdtReader.h"

#include <map>

#include "OdtBody.h"
#include "OdtStyles.h"
#include "engine/core/ConvertError.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/DocumentPictures.h"
#include "engine/document/model/PageFrame.h"

namespace kelvo {

namespace {

// The A4 page and margins a document without a page layout is printed on.
constexpr double a4Width = 595.3;
constexpr double defaultMargin = 56.7;

// An absent part comes back empty, like one without content, and callers test for that alone.
QByteArray partBytes(const ZipArchive& archive, const char* name) {
    const std::optional<std::string> bytes = archive.read(name);
    return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

/// The width of the text column of `layout`, in points.
double columnOf(const OdtPageLayout& layout) {
    // Without a layout this gives 595.3 - 2 * 56.7 = 481.9 points.
    const double paper = layout.paper ? layout.paper->width() : a4Width;
    const QMarginsF margins =
        layout.margins.value_or(QMarginsF(defaultMargin, 0, defaultMargin, 0));
    // Margins that use up the paper still leave an inch, so widths scaled to the column stay
    // positive.
    return std::max(72.0, paper - margins.left() - margins.right());
}

/// The header and footer of master page `master` in styles.xml as Qt HTML, with the page
/// fields as PageFrame's characters. Their pictures are resources of the body's text.
std::pair<QString, QString> headerAndFooter(const QByteArray& stylesXml, const QString& master,
                                            const ZipArchive& archive, DocumentPictures& pictures,
                                            double column) {
    // Loads styles.xml alone: content.xml may use the same automatic style names for other styles,
    // and a header's names refer to its own part.
    OdtStyles styles;
    styles.load(stylesXml);
    QString header, footer;
    SafeXmlReader reader(stylesXml);
    bool inMaster = false;
    while (reader.next()) {
        const QStringView name = reader.name();
        if (reader.isEnd() && name == u"style:master-page") {
            inMaster = false;
        } else if (reader.isStart() && name == u"style:master-page") {
            inMaster = reader.attribute(u"style:name") == master;
        } else if (inMaster && reader.isStart() &&
                   (name == u"style:header" || name == u"style:footer") &&
                   reader.attribute(u"style:display") != u"false") {
            const bool isHeader = name == u"style:header";
            QTextDocument part;
            OdtBody body(styles, archive, part, pictures, column);
            body.writePageFields();
            body.read(reader, reader.depth());
            body.finish();
            // An empty header stays an empty string, by which read() knows to add no room for it.
            if (!part.isEmpty()) {
                (isHeader ? header : footer) = runningHtml(part);
            }
        }
    }
    return {header, footer};
}

QString titleOf(const QByteArray& meta) {
    if (meta.isEmpty()) {
        return {};
    }
    SafeXmlReader reader(meta);
    bool inTitle = false;
    QString title;
    while (reader.next()) {
        if (reader.isStart() && reader.name() == u"dc:title") {
            inTitle = true;
        } else if (reader.isEnd() && reader.name() == u"dc:title") {
            break;
        } else if (inTitle && reader.isText()) {
            // The text may come in several pieces, so they are joined until the end tag.
            title += reader.text();
        }
    }
    return title.simplified();
}

/// The master page the body starts on: the one its first paragraph's style names, else
/// the default.
QString firstMasterPage(const QByteArray& content, const OdtStyles& styles) {
    // Uses a reader of its own, since the body's column width depends on this page and must be
    // known before the body is read.
    SafeXmlReader reader(content);
    bool inText = false;
    while (reader.next()) {
        if (!reader.isStart()) {
            continue;
        }
        if (reader.name() == u"office:text") {
            inText = true;
        } else if (inText && (reader.name() == u"text:p" || reader.name() == u"text:h")) {
            return styles.masterPageOf(reader.attribute(u"text:style-name"));
        }
    }
    return {};
}

}  // namespace

bool OdtReader::isOdt(const ZipArchive& archive) {
    const std::optional<std::string> mimetype =
        archive.has("mimetype") ? archive.read("mimetype") : std::nullopt;
    if (mimetype) {
        // Tests just the beginning, so longer types such as the one for text templates pass too.
        return mimetype->rfind("application/vnd.oasis.opendocument.text", 0) == 0;
    }
    return archive.has("content.xml") && !archive.has("word/document.xml");
}

void OdtReader::read(const ZipArchive& archive, QTextDocument& text) {
    const QByteArray content = partBytes(archive, "content.xml");
    if (content.isEmpty()) {
        throw ConvertError(
            QT_TRANSLATE_NOOP("Kelvo", "This OpenDocument text has no content part"));
    }
    const QByteArray stylesXml = partBytes(archive, "styles.xml");
    OdtStyles styles;
    styles.load(stylesXml);
    // Goes into the same set as styles.xml, since the text names styles from both parts.
    styles.load(content);

    QString master = firstMasterPage(content, styles);
    if (master.isEmpty()) {
        master = styles.defaultMasterPage();
    }
    const double column = columnOf(styles.pageLayoutOf(master));

    DocumentPictures pictures(text);
    SafeXmlReader reader(content);
    OdtBody body(styles, archive, text, pictures, column);
    body.startOnMasterPage(master);
    body.read(reader);
    if (body.hasNotes()) {
        // The first reader is spent, so the notes need a fresh one. They must be read before
        // finish().
        SafeXmlReader notes(content);
        body.readNotes(notes);
    }
    body.finish();

    // The page of each master page the text uses, read once.
    std::map<QString, PageFrame> framesByName;
    const auto frameOf = [&](const QString& name) {
        // Makes the entry on first use and returns a copy of it afterwards. For pages A, B, A the
        // headers are read twice, not three times, though frames gets three entries.
        const auto [kept, added] = framesByName.try_emplace(name);
        if (!added) {
            return kept->second;
        }
        const OdtPageLayout layout = styles.pageLayoutOf(name);
        PageFrame& frame = kept->second;
        frame.paper = layout.paper;
        frame.margins = layout.margins;
        if (!stylesXml.isEmpty() && !name.isEmpty()) {
            std::tie(frame.headerHtml, frame.footerHtml) =
                headerAndFooter(stylesXml, name, archive, pictures, columnOf(layout));
        }
        // The header and footer stand inside the page's margins, the body below and above
        // them.
        if (frame.margins) {
            // Room is added just where a header was really read; without margins in the layout
            // there is nothing to widen.
            if (!frame.headerHtml.isEmpty()) {
                frame.margins->setTop(frame.margins->top() + layout.headerRoom);
            }
            if (!frame.footerHtml.isEmpty()) {
                frame.margins->setBottom(frame.margins->bottom() + layout.footerRoom);
            }
        }
        return frame;
    };
    std::vector<PageFrame> frames;
    // Keeps repeats and order, because a paragraph's sectionStart is an index into this list.
    for (const QString& name : body.masterPages()) {
        frames.push_back(frameOf(name));
    }
    setPageFrame(text, frames.empty() ? frameOf(master) : frames.front());
    setSectionFrames(text, frames);
    const QString title = titleOf(partBytes(archive, "meta.xml"));
    if (!title.isEmpty()) {
        text.setMetaInformation(QTextDocument::DocumentTitle, title);
    }
}

namespace {

bool sniffsOdt(DocumentSource& source) {
    const ZipArchive* archive = source.zip();
    return archive && OdtReader::isOdt(*archive);
}

void readOdt(DocumentSource& source, QTextDocument& text) {
    // Needs a source with an archive, which sniffsOdt() has to confirm first: the pointer is not
    // tested here.
    OdtReader::read(*source.zip(), text);
}

}  // namespace

const DocumentReader OdtReader::reader = {"odt", sniffsOdt, readOdt};

}  // namespace kelvo
