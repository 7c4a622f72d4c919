// OpenDocument texts keep their structure: tables, pictures, page layout, lists and notes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "engine/core/ConvertError.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// Reads OpenDocument texts through readRich and checks the QTextDocument that comes back: its
// blocks, tables, lists, formats, resources and page frame. The first half of the tests reads the
// one prepared document named here and looks for its paragraphs by their words, so a change to
// that document's wording or measures breaks them. The second half spells out XML in the test,
// packs it with odtWith into a file in its own TempFolder and reads that, which suits odd links,
// huge counts and single attributes. The last test expects the reading to fail and compares the
// message. Apart from constants the tests share nothing and can run in any order.
const std::filesystem::path structure = dataFile("documents/lo_structure.odt");

// Walks the blocks in document order and asks a cursor at each one for its table. currentTable()
// gives the innermost table around the cursor, so if the first cell opens with a nested table,
// that inner one is returned. Null means that no block is in a table, so callers assert before
// they use the result.
QTextTable* firstTable(const QTextDocument& text) {
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            return table;
        }
    }
    return nullptr;
}

// Counts text fragments with an image format, not files or resources. Neighbouring characters of
// one and the same format form a single fragment, so two equal pictures side by side would count
// as one.
int imageCount(const QTextDocument& text) {
    int count = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            count += it.fragment().charFormat().isImageFormat();
        }
    }
    return count;
}

TEST(OdtReader, TableKeepsItsGridSpansWidthsAndShading) {
    const auto text = readRich(structure);
    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(*table, 0, 0), "Name");
    EXPECT_EQ(cellText(*table, 0, 2), "Price");
    EXPECT_EQ(cellText(*table, 1, 0), "Apples");
    // The two spans interlock: this cell covers columns 0 and 1 of the last row, and the cell at
    // row 1, column 2 reaches down over the third. Together they fill row 2, so a cell put in the
    // wrong column shows up here.
    EXPECT_EQ(cellText(*table, 2, 0), "Wide across two");
    EXPECT_EQ(table->cellAt(2, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 2).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).format().background().color(), QColor("#ffff00"));
    // A cell without the shading is checked too, so that a colour given to the whole table would
    // not pass.
    EXPECT_NE(table->cellAt(0, 0).format().background().color(), QColor("#ffff00"));
    // The widths are compared as percentages of the table, not as lengths: 3 of 6 inches is 50,
    // and the 25 of the second column is 1.5 of 6. The size is asserted first because the next
    // lines index the list.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[0].rawValue(), 50, 1);  // 3 of 6 inches
    EXPECT_NEAR(widths[1].rawValue(), 25, 1);
    // The text after the table is outside it.
    EXPECT_EQ(QTextCursor(blockWith(*text, "Picture:")).currentTable(), nullptr);
}

TEST(OdtReader, ListsAreNestedWithTheirOwnNumberFormats) {
    const auto text = readRich(structure);
    // One list item to look up: the words that find its block, the style expected of its list and
    // the list's indent, where 1 is the outermost level.
    struct Case {
        const char* item;
        QTextListFormat::Style style;
        int indent;
    };
    const Case cases[] = {
        {"Alpha item", QTextListFormat::ListDisc, 1},
        {"Nested beta", QTextListFormat::ListCircle, 2},
        {"Gamma item", QTextListFormat::ListDisc, 1},
        {"First letter", QTextListFormat::ListLowerAlpha, 1},
        {"Roman two", QTextListFormat::ListUpperRoman, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QTextBlock block = blockWith(*text, c.item);
        // Asserted because the next two lines dereference the list. A failure ends the test here,
        // and the trace above says at which item.
        ASSERT_NE(block.textList(), nullptr);
        EXPECT_EQ(block.textList()->format().style(), c.style);
        EXPECT_EQ(block.textList()->format().indent(), c.indent);
    }
    // textList() returns the list object itself, so equal pointers mean that both items belong to
    // one list and not to two that merely look alike.
    EXPECT_EQ(blockWith(*text, "Alpha item").textList(), blockWith(*text, "Gamma item").textList());
    // itemNumber counts from 0, so 1 is the second item, lettered b.
    EXPECT_EQ(
        blockWith(*text, "Second letter").textList()->itemNumber(blockWith(*text, "Second letter")),
        1);
    EXPECT_EQ(blockWith(*text, "First letter").textList()->format().numberSuffix(), ")");
    // Paragraphs outside the lists must not be drawn into one.
    EXPECT_EQ(blockWith(*text, "Centred opening").textList(), nullptr);
    EXPECT_EQ(blockWith(*text, "Picture:").textList(), nullptr);
}

TEST(OdtReader, ParagraphsKeepAlignmentSpacingIndentsAndPageBreaks) {
    const auto text = readRich(structure);
    const QTextBlockFormat centred = blockWith(*text, "Centred opening").blockFormat();
    // The alignment value can carry vertical flags as well; the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(centred.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The expected values are in points, while QTextBlockFormat holds pixels, hence the factor.
    // The half pixel of tolerance takes up rounding in the conversion.
    EXPECT_NEAR(centred.topMargin(), 12 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(centred.bottomMargin(), 6 * QtLengths::pixelsPerPoint, 0.5);
    const QTextBlockFormat indented = blockWith(*text, "Indented justified").blockFormat();
    EXPECT_EQ(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_NEAR(indented.leftMargin(), 72 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(indented.rightMargin(), 36 * QtLengths::pixelsPerPoint, 0.5);
    // Negative means a hanging indent: with a left margin of 72 points, the first line starts at
    // 72 - 18 = 54 points and the rest at 72.
    EXPECT_NEAR(indented.textIndent(), -18 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_EQ(indented.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With ProportionalHeight the number is a percentage, so 150 is one and a half times the
    // normal line, not 150 pixels.
    EXPECT_NEAR(indented.lineHeight(), 150, 0.1);
    // The break policy is a set of flags, so the one bit is tested and a break after the paragraph
    // would not disturb the result.
    for (const char* page : {"Second page starts", "Third page starts"}) {
        EXPECT_TRUE(blockWith(*text, page).blockFormat().pageBreakPolicy() &
                    QTextFormat::PageBreak_AlwaysBefore)
            << page;
    }
    // The counterpart: a reader that put a break before every paragraph would pass the loop above
    // but fail here.
    EXPECT_FALSE(blockWith(*text, "Centred opening").blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysBefore);
}

TEST(OdtReader, PageLayoutHeaderFooterAndTitleGoWithTheText) {
    const auto text = readRich(structure);
    EXPECT_EQ(text->metaInformation(QTextDocument::DocumentTitle), "Quarterly Structure Report");
    // Paper, margins, header and footer are taken from the document itself through pageFrameOf.
    // The sizes here are points, 72 to the inch: 8.5 inches is 612 and 11 inches is 792. Both
    // optionals are asserted before they are dereferenced.
    const PageFrame frame = pageFrameOf(*text);
    ASSERT_TRUE(frame.paper.has_value());
    EXPECT_NEAR(frame.paper->width(), 612, 0.5);  // US Letter
    EXPECT_NEAR(frame.paper->height(), 792, 0.5);
    ASSERT_TRUE(frame.margins.has_value());
    EXPECT_NEAR(frame.margins->left(), 72, 0.5);
    EXPECT_NEAR(frame.margins->right(), 90, 0.5);
    // The body starts below the header, which stands inside the top margin.
    EXPECT_GT(frame.margins->top(), 36 + 14);
    // The frame holds the header as HTML. Loading it into a scratch document and taking the plain
    // text compares the words without depending on the markup around them.
    QTextDocument header;
    header.setHtml(frame.headerHtml);
    // The two private-use characters stand where the numbers would be, so the header's text must
    // hold these and no digits.
    EXPECT_EQ(header.toPlainText(), QStringLiteral(u"Structure header page \uE000 of \uE001"));
    QTextDocument footer;
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(footer.toPlainText(), "Structure footer");
}

TEST(OdtReader, PictureIsShownAtItsFrameSize) {
    const auto text = readRich(structure);
    // find returns a null cursor when the words are missing. Otherwise its block is the paragraph
    // in which both the picture and the text around it are looked for.
    const QTextCursor found = text->find("Picture:");
    ASSERT_FALSE(found.isNull());
    const QTextImageFormat picture = pictureIn(found.block());
    ASSERT_TRUE(picture.isValid());
    EXPECT_TRUE(found.block().text().endsWith("after it.")) << found.block().text().toStdString();
    // The size shown comes from the frame, in points turned into pixels, and is separate from the
    // 80 by 40 pixels of the image itself, checked below. Scaling the image data to the frame
    // would fail the later check.
    EXPECT_NEAR(picture.width(), 144 * QtLengths::pixelsPerPoint, 0.5);  // 2 by 1 inches
    EXPECT_NEAR(picture.height(), 72 * QtLengths::pixelsPerPoint, 0.5);
    // The name in the image format is the key under which the document keeps the picture, so this
    // also proves that the two match.
    const QImage image =
        text->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(80, 40));
    // One pixel inside the picture shows that its content was decoded, not just its size.
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(200, 30, 30));
}

TEST(OdtReader, FootnoteHasAMarkAndFollowsTheText) {
    const auto text = readRich(structure);
    const std::string plain = plainOf(*text);
    // The mark stands directly after the word it belongs to, with no blank, so the plain text
    // reads "sentence1".
    EXPECT_NE(plain.find("Noted sentence1 ends here."), std::string::npos) << plain;
    const std::size_t note = plain.find("The footnote body.");
    ASSERT_NE(note, std::string::npos);
    // The note's text comes after the last page's paragraph, not where its mark is. Were that
    // paragraph missing, find would give npos and the comparison would fail.
    EXPECT_GT(note, plain.find("Third page starts here"));
    // A bare "1" could match elsewhere in the text; with the next word it can only be the mark.
    EXPECT_EQ(formatOf(*text, "1 ends").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // Endnotes have numbering of their own, in small roman numerals, so the first one is "i"
    // although a footnote "1" comes before it.
    EXPECT_NE(plain.find("Ended sentencei closes."), std::string::npos) << plain;
    EXPECT_GT(plain.find("i The endnote body."), note) << plain;
}

// A minimal package around `content`, as zipBytes packs it.
std::string odtWith(const std::string& content,
                    std::vector<std::pair<std::string, std::string>> parts = {}) {
    // OpenDocument wants the mimetype as the package's first entry, so it goes in front of
    // whatever the caller passes, and content.xml goes last. The vector is taken by value, so the
    // caller's list is left as it was. No manifest or styles are added.
    parts.insert(parts.begin(), {"mimetype", "application/vnd.oasis.opendocument.text"});
    parts.emplace_back("content.xml", content);
    return zipBytes(parts);
}

// Opens the document down to office:text, so a test adds just paragraphs and tables and closes
// with contentTail. The XML declaration has to be the very first characters, so the raw string
// must not begin with a line break. Prefixes not declared here, such as style and fo, make the XML
// malformed; tests that need them write out the whole document.
const char* const contentHead =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0">
<office:body><office:text>)";
const char* const contentTail = "</office:text></office:body></office:document-content>";

TEST(OdtReader, PicturesOutsideThePackageOrUndecodableAreLeftOut) {
    TempFolder folder;
    // A real, readable picture beside the package. Because it would decode, following one of the
    // links to it would raise the image count, so the test does not pass merely because the file
    // is missing.
    folder.write("beside.png", bluePng(4, 4));
    // A frame is cut in two around the link's address: this part ends inside the href attribute,
    // and `end` closes it.
    const std::string frame =
        R"(<draw:frame svg:width="1in" svg:height="1in"><draw:image xlink:href=")";
    const std::string end = R"("/></draw:frame>)";
    const std::string content = std::string(contentHead) + "<text:p>Start " + frame +
                                "../beside.png" + end + frame + "/etc/passwd" + end + frame +
                                "file:///" + (folder / "beside.png").string() + end + frame +
                                "Pictures/broken.png" + end + frame + "Pictures/vast.png" + end +
                                frame + "Pictures/huge.png" + end + frame + "Pictures/good.png" +
                                end + " end</text:p>" + contentTail;
    // Besides: a picture of ten billion pixels, and one larger than a part may unpack to.
    const auto file = folder.write(
        "links.odt", odtWith(content, {{"Pictures/broken.png", "not a picture"},
                                       {"Pictures/vast.png", claimedPng(100000)},
                                       {"Pictures/huge.png", std::string(65u << 20, '\0')},
                                       {"Pictures/good.png", bluePng(8, 8)}}));
    // Shows that Qt itself reports the claimed size from the header, so the picture's absence
    // below cannot be put down to Qt finding its header unreadable.
    QByteArray vast = QByteArray::fromStdString(claimedPng(100000));
    QBuffer claim(&vast);
    ASSERT_EQ(QImageReader(&claim).size(), QSize(100000, 100000));  // the claim is believed
    const auto text = readRich(file);
    // Of the seven frames in the paragraph only the one for good.png remains.
    EXPECT_EQ(imageCount(*text), 1);
    // The words before and after the frames survive, so a refused picture costs neither its
    // paragraph nor the rest of the document.
    EXPECT_NE(plainOf(*text).find("Start"), std::string::npos);
    EXPECT_NE(plainOf(*text).find("end"), std::string::npos);
}

TEST(OdtReader, BreaksAfterTabStopsAndFixedLineHeights) {
    TempFolder folder;
    // Written out whole because contentHead declares neither the fo nor the style prefix. The
    // style "Later" sets nothing itself and names "End" as its parent, so what its paragraph shows
    // is inherited.
    const std::string content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0">
<office:automatic-styles>
 <style:style style:name="End" style:family="paragraph">
  <style:paragraph-properties fo:break-after="page" fo:line-height="18pt">
   <style:tab-stops><style:tab-stop style:position="2in" style:type="right"/>
    <style:tab-stop style:position="3in"/></style:tab-stops>
  </style:paragraph-properties></style:style>
 <style:style style:name="Later" style:family="paragraph" style:parent-style-name="End"/>
</office:automatic-styles>
<office:body><office:text>
 <text:p text:style-name="End">Last on its page<text:tab/>right</text:p>
 <text:p text:style-name="Later">Inherits</text:p>
 <text:p>Plain</text:p>
</office:text></office:body></office:document-content>)";
    const auto text = readRich(folder.write("breaks.odt", odtWith(content)));
    const QTextBlockFormat end = blockWith(*text, "Last on its page").blockFormat();
    EXPECT_TRUE(end.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
    EXPECT_EQ(end.lineHeightType(), QTextBlockFormat::FixedHeight);
    // A length in the line height gives a fixed height of 18 points, unlike a percentage, which
    // gives a proportional one.
    EXPECT_NEAR(end.lineHeight(), 18 * QtLengths::pixelsPerPoint, 0.1);
    const QList<QTextOption::Tab> tabs = end.tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_NEAR(tabs[0].position, 144 * QtLengths::pixelsPerPoint, 0.1);
    EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
    // The second stop names no type and so becomes a left tab.
    EXPECT_EQ(tabs[1].type, QTextOption::LeftTab);
    EXPECT_EQ(blockWith(*text, "Inherits").blockFormat().tabPositions().size(), 2);
    // The paragraph without a style shows that the settings of "End" do not leak into others.
    EXPECT_FALSE(blockWith(*text, "Plain").blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysAfter);
}

TEST(OdtReader, VectorPictureIsAGreyBoxOfItsSize) {
    TempFolder folder;
    const std::string content =
        std::string(contentHead) +
        R"(<text:p>Chart <draw:frame svg:width="2in" svg:height="1in" draw:name="Object 1">)"
        R"(<draw:image xlink:href="./Pictures/chart.wmf"/><svg:title>Sales chart</svg:title>)"
        R"(</draw:frame> after</text:p>)" +
        contentTail;
    // The part is 12 bytes long, four bytes and the eight letters of "metafile", so it holds no
    // drawing that could be shown.
    const auto text = readRich(folder.write(
        "chart.odt", odtWith(content, {{"Pictures/chart.wmf", std::string("\xD7\xCD\xC6\x9A"
                                                                          "metafile",
                                                                          12)}})));
    const QTextImageFormat box = pictureIn(blockWith(*text, "Chart"));
    ASSERT_TRUE(box.isValid());
    // The box takes the frame's 2 by 1 inches, 144 by 72 points, since the part gives no size.
    EXPECT_NEAR(box.width(), 144 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(box.height(), 72 * QtLengths::pixelsPerPoint, 0.5);
    const QImage image =
        text->resource(QTextDocument::ImageResource, QUrl(box.name())).value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(0xE8, 0xE8, 0xE8));
    // The description is written in the box: some pixels are darker than the grey.
    bool written = false;
    // The box's grey is 0xE8, 232, and a pixel counts as writing below 0x90, 144, so slight shades
    // do not. Both loops stop at the first hit.
    for (int y = 0; y < image.height() && !written; ++y) {
        for (int x = 0; x < image.width() && !written; ++x) {
            written = qGray(image.pixel(x, y)) < 0x90;
        }
    }
    EXPECT_TRUE(written);
}

TEST(OdtReader, InterruptedListNumbersOnWhenItSaysSo) {
    TempFolder folder;
    // Three lists share one style and differ in a single attribute: the second asks to continue
    // the numbering, the third does not.
    const std::string content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0">
<office:automatic-styles><text:list-style style:name="N">
 <text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix="."/>
</text:list-style></office:automatic-styles>
<office:body><office:text>
 <text:list text:style-name="N"><text:list-item><text:p>one</text:p></text:list-item></text:list>
 <text:p>between</text:p>
 <text:list text:style-name="N" text:continue-numbering="true"><text:list-item><text:p>two</text:p></text:list-item></text:list>
 <text:list text:style-name="N"><text:list-item><text:p>again</text:p></text:list-item></text:list>
</office:text></office:body></office:document-content>)";
    const auto text = readRich(folder.write("numbers.odt", odtWith(content)));
    const QTextBlock two = blockWith(*text, "two");
    ASSERT_NE(two.textList(), nullptr);
    EXPECT_EQ(two.textList()->itemNumber(two), 1);  // shown as "2."
    const QTextBlock again = blockWith(*text, "again");
    ASSERT_NE(again.textList(), nullptr);
    // Without the attribute the count starts afresh, so the item is number 0, shown as "1.".
    EXPECT_EQ(again.textList()->itemNumber(again), 0);
    EXPECT_EQ(blockWith(*text, "between").textList(), nullptr);
}

TEST(OdtReader, WideTablesAndDeepCellsStayBounded) {
    TempFolder folder;
    // A row that claims a billion columns, and tables nested in cells far down.
    std::string nested;
    // Opens a hundred tables, each in the cell of the one before. The second loop must close
    // exactly as many, or the XML is malformed.
    for (int i = 0; i < 100; ++i) {
        nested += "<table:table><table:table-row><table:table-cell>";
    }
    nested += "<text:p>innermost</text:p>";
    for (int i = 0; i < 100; ++i) {
        nested += "</table:table-cell></table:table-row></table:table>";
    }
    // Both counts still fit a signed 32-bit number, whose limit is 2,147,483,647, but their sum
    // does not. The wide table is put before the nested ones so that firstTable finds it.
    const std::string content =
        std::string(contentHead) +
        R"(<table:table><table:table-column table:number-columns-repeated="1000000000"/>)"
        R"(<table:table-row><table:table-cell><text:p>wide</text:p></table:table-cell>)"
        R"(<table:covered-table-cell table:number-columns-repeated="2000000000"/>)"
        R"(</table:table-row></table:table>)" +
        nested + contentTail;
    const auto text = readRich(folder.write("bounded.odt", odtWith(content)));
    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    // Just the upper bound is fixed; how many columns the reader keeps below it is left open.
    EXPECT_LE(table->columns(), 1000);
    EXPECT_NE(plainOf(*text).find("innermost"), std::string::npos);
}

TEST(OdtReader, TooManyCellsIsASentence) {
    TempFolder folder;
    std::string rows;
    // The lambda is called on the spot and builds one row of 100 empty cells, which is then
    // repeated.
    const std::string row = "<table:table-row>" + [] {
        std::string cells;
        for (int i = 0; i < 100; ++i) {
            cells += "<table:table-cell/>";
        }
        return cells;
    }() + "</table:table-row>";
    // 3000 rows of 100 cells make 300,000. A cell in a QTextTable holds at least one block, so
    // even empty ones count as paragraphs to lay out.
    for (int i = 0; i < 3000; ++i) {
        rows += row;
    }
    const std::string content =
        std::string(contentHead) +
        R"(<table:table><table:table-column table:number-columns-repeated="100"/>)" + rows +
        "</table:table>" + contentTail;
    EXPECT_EQ(readFailure(folder.write("cells.odt", odtWith(content))),
              "This document has more paragraphs than I can lay out");
}

}  // namespace
}  // namespace kelvo::test
