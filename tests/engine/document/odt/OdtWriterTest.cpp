// OpenDocument texts written from styled text: read back by the OpenDocument reader with
// their structure, and packed as OpenDocument wants.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/odt/OdtReader.h"
#include "engine/document/odt/OdtWriter.h"
#include "tests/engine/document/RichTextQueries.h"

namespace kelvo::test {
namespace {

/// `source` written as ODT and read back.
std::unique_ptr<QTextDocument> roundTrip(const QTextDocument& source) {
    // The package stays in memory: the writer's bytes are opened directly, with no file between.
    const std::optional<ZipArchive> package = ZipArchive::open(OdtWriter::bytes(source));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one. If the package does not open, the caller gets an empty document, not null.
    EXPECT_TRUE(package);
    auto text = std::make_unique<QTextDocument>();
    if (package) {
        OdtReader::read(*package, *text);
    }
    return text;
}

// Gives the innermost table around the first block that is in one, or null if there is none.
QTextTable* firstTable(const QTextDocument& text) {
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            return table;
        }
    }
    return nullptr;
}

TEST(OdtWriter, StructureComesBackThroughTheReader) {
    QTextDocument source;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The picture is registered under the same name as the src in the HTML below, which is how the
    // document finds it.
    source.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic")), picture);
    source.setHtml(QStringLiteral(
        "<h2>Report</h2><p>Plain, <b>bold</b>, <i>italic</i>, <u>under</u>, "
        "<a href=\"https://example.org/x\">linked</a>.</p>"
        "<ul><li>fruit<ul><li>apple</li><li>pear</li></ul></li><li>bread</li></ul>"
        "<ol type=\"a\"><li>first</li><li>second</li></ol>"
        "<table border=\"1\"><tr><td colspan=\"2\" bgcolor=\"#ffff00\">wide</td></tr>"
        "<tr><td>left</td><td>right</td></tr></table>"
        "<p>Picture: <img src=\"pic\" width=\"80\" height=\"40\"> end</p>"));
    // From here on just the copy that was read back is examined, so a failure may lie with the
    // writer or with the reader.
    const auto text = roundTrip(source);
    const std::string plain = plainOf(*text);
    EXPECT_EQ(headingLevelOf(*text, "Report"), 2);
    EXPECT_TRUE(formatOf(*text, "bold").font().bold());
    EXPECT_TRUE(formatOf(*text, "italic").font().italic());
    EXPECT_TRUE(formatOf(*text, "under").font().underline());
    EXPECT_FALSE(formatOf(*text, "Plain").font().bold());
    EXPECT_EQ(formatOf(*text, "linked").anchorHref().toStdString(), "https://example.org/x");
    // The plain text carries the list marks, so these lines check bullets and letters together
    // with the items.
    EXPECT_NE(plain.find("• fruit\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("apple\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("a. first\nb. second"), std::string::npos) << plain;
    // The nested items sit one level deeper than their parent.
    ASSERT_NE(blockWith(*text, "apple").textList(), nullptr);
    ASSERT_NE(blockWith(*text, "fruit").textList(), nullptr);
    // The indents are compared with each other, not with fixed numbers, since the nesting is what
    // has to survive.
    EXPECT_GT(blockWith(*text, "apple").textList()->format().indent(),
              blockWith(*text, "fruit").textList()->format().indent());
    // "bread" follows the nested list and must return to the very list "fruit" is in, not start
    // another one.
    EXPECT_EQ(blockWith(*text, "bread").textList(), blockWith(*text, "fruit").textList());

    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(cellText(*table, 0, 0), "wide");
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(*table, 1, 1), "right");
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor("#ffff00"));

    const std::vector<QTextImageFormat> pictures = picturesOf(*text);
    ASSERT_EQ(pictures.size(), 1u);
    const QImage read =
        text->resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    // The image keeps its own 40 by 20 pixels while the format shows it at 80 by 40, so both sizes
    // have to be written.
    EXPECT_EQ(read.size(), QSize(40, 20));
    EXPECT_NEAR(pictures[0].width(), 80, 1);
    // The three bytes are U+FFFC in UTF-8, the character Qt puts in the text where a picture
    // stands.
    EXPECT_NE(plain.find("Picture: \xEF\xBF\xBC end"), std::string::npos) << plain;
}

TEST(OdtWriter, BlanksTabsBreaksAndStrayControlsAreKept) {
    QTextDocument source;
    QTextCursor cursor(&source);
    // XML readers of OpenDocument collapse runs of blanks, and a tab in the text counts as a
    // blank, so these come back only if they are written as elements of their own.
    cursor.insertText(QStringLiteral("  two   blanks\tand a tab"));
    // Qt's line separator is a break within the paragraph; in the plain text it returns as a line
    // feed.
    cursor.insertText(QString(QChar::LineSeparator));
    // XML 1.0 cannot hold the character 1, so it is dropped while the blank after it stays. The
    // smiley lies outside the 16-bit range and is two units in a QString, which must stay
    // together.
    cursor.insertText(QString::fromUtf8("next line\x01 \xF0\x9F\x99\x82 smile"));
    const auto text = roundTrip(source);
    EXPECT_EQ(plainOf(*text), "  two   blanks\tand a tab\nnext line \xF0\x9F\x99\x82 smile");
}

TEST(OdtWriter, PackageAndHeaderAreWhatOpenDocumentWants) {
    QTextDocument source;
    source.setHtml(QStringLiteral("<p>Body</p>"));
    source.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("The Title"));
    PageFrame frame;
    frame.paper = QSizeF(612, 792);
    frame.margins = QMarginsF(72, 72, 72, 72);
    // The field is a single character set between the pieces of HTML; it marks the page number's
    // place.
    frame.headerHtml = QStringLiteral("<p>Header words page ") + QChar(PageFrame::pageNumberField) +
                       QStringLiteral("</p>");
    frame.footerHtml = QStringLiteral("<p>Footer words</p>");
    // The frame is attached to the document, so the writer needs no argument besides the source.
    setPageFrame(source, frame);
    const std::string bytes = OdtWriter::bytes(source);

    // The mimetype first, stored, at the fixed place a file's type is read from.
    ASSERT_GT(bytes.size(), 80u);
    // Offsets in the ZIP local file header: the signature at 0, the compression method at 8, where
    // 0 means stored, and the name at 30. The content starts at 30 + 8 = 38 only if there is no
    // extra field. The 39 characters end at 77, within the size asserted above.
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(bytes.substr(8, 2), std::string("\0\0", 2)) << "compressed mimetype";
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, 39), "application/vnd.oasis.opendocument.text");

    const std::optional<ZipArchive> package = ZipArchive::open(bytes);
    ASSERT_TRUE(package);
    const std::optional<std::string> manifest = package->read("META-INF/manifest.xml");
    ASSERT_TRUE(manifest);
    QXmlStreamReader xml(QByteArray::fromStdString(*manifest));
    std::vector<std::string> listed;
    while (!xml.atEnd()) {
        // name() leaves out the prefix, but the attribute is looked up with it, so the manifest
        // has to use the prefix "manifest".
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"file-entry") {
            listed.push_back(xml.attributes()
                                 .value(QStringLiteral("manifest:full-path"))
                                 .toString()
                                 .toStdString());
        }
    }
    // The loop also ends at a parse error, so a broken manifest would otherwise look like a short
    // one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The entry "/" stands for the package as a whole and has no part behind it.
    for (const std::string& part : listed) {
        EXPECT_TRUE(part == "/" || package->has(part)) << part;
    }
    // The other direction: these parts must be listed, whereas the loop above just checks that
    // what is listed exists.
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), part), listed.end()) << part;
    }

    QTextDocument text;
    OdtReader::read(*package, text);
    const PageFrame read = pageFrameOf(text);
    EXPECT_NE(read.headerHtml.indexOf(QStringLiteral("Header words page")), -1)
        << read.headerHtml.toStdString();
    // The page number has to come back as the field character, not as a fixed digit.
    EXPECT_NE(read.headerHtml.indexOf(QChar(PageFrame::pageNumberField)), -1);
    EXPECT_NE(read.footerHtml.indexOf(QStringLiteral("Footer words")), -1);
    ASSERT_TRUE(read.paper);
    EXPECT_NEAR(read.paper->width(), 612, 1);
    EXPECT_EQ(text.metaInformation(QTextDocument::DocumentTitle).toStdString(), "The Title");
}

}  // namespace
}  // namespace kelvo::test
