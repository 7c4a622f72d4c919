// What the Word writer writes of a document's structure, read back by our reader, by unzipping
// the package, and by LibreOffice.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <fstream>
#include <iterator>

#include "engine/document/docx/DocxWriter.h"
#include "engine/document/io/ZipArchive.h"
#include "engine/document/model/PageFrame.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Builds one Qt document that holds lists, merged table cells, a picture, a page break,
// right-to-left text and a page frame, turns it into DOCX bytes and checks the result. The fixture
// writes a fresh file before each test, and the tests start from its path. Three tests read the
// file back with readRich and search the raw XML parts, one has LibreOffice print it to PDF, and
// the last walks the zip headers byte by byte. The expected texts, sizes and numbers repeat those
// of the builder, so a change there has to be carried into the tests.
constexpr double pixelsPerPoint = 96.0 / 72.0;

/// A document with every structure the writer keeps.
std::unique_ptr<QTextDocument> structuredDocument() {
    auto text = std::make_unique<QTextDocument>();
    QTextCursor cursor(text.get());
    QTextBlockFormat indented;
    indented.setLeftMargin(36);
    indented.setRightMargin(18);
    // A negative indent hangs the first line: it starts at 36 - 18 = 18 while the other lines
    // start at 36.
    indented.setTextIndent(-18);
    indented.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    indented.setAlignment(Qt::AlignJustify);
    // A new document already has one empty block, so this formats that block; inserting one would
    // leave an empty paragraph in front.
    cursor.setBlockFormat(indented);
    cursor.insertText(QStringLiteral("Indented paragraph"));

    QTextBlockFormat plain;
    // Without an argument insertBlock copies the current block's format; passing the plain one
    // drops the margins, indent and justification.
    cursor.insertBlock(plain);
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListLowerRoman);
    numbered.setNumberSuffix(QStringLiteral(")"));
    cursor.createList(numbered);
    cursor.insertText(QStringLiteral("First item"));
    // This block copies the format of the first item and so joins the roman list, until createList
    // below moves it into a list of its own.
    cursor.insertBlock();
    QTextListFormat inner;
    inner.setStyle(QTextListFormat::ListDisc);
    inner.setIndent(2);
    cursor.createList(inner);
    cursor.insertText(QStringLiteral("Inner item"));
    QTextBlockFormat second;
    // A block belongs to a list through its object index. The block after the first one is "First
    // item", so borrowing its index continues that roman list past the inner item instead of
    // starting a new one at "i)".
    second.setObjectIndex(text->begin().next().blockFormat().objectIndex());
    cursor.insertBlock(second);
    cursor.insertText(QStringLiteral("Second item"));

    cursor.insertBlock(plain);
    cursor.setBlockFormat(plain);
    cursor.insertText(QStringLiteral("Before the table"));
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1 * pixelsPerPoint);
    tableFormat.setHeaderRowCount(1);
    // In pixels the widths are about 133.3, 200 and 133.3. The middle one differs so that the test
    // can tell it from its neighbours.
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100 * pixelsPerPoint),
         QTextLength(QTextLength::FixedLength, 150 * pixelsPerPoint),
         QTextLength(QTextLength::FixedLength, 100 * pixelsPerPoint)});
    QTextTable* table = cursor.insertTable(3, 3, tableFormat);
    // The empty strings stand at (0, 1) and (2, 2), the two cells that the merges below swallow,
    // so no second text is joined to "Wide" or "Tall".
    const char* cells[3][3] = {{"Wide", "", "Shaded"}, {"a", "b", "Tall"}, {"c", "d", ""}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            table->cellAt(row, column)
                .firstCursorPosition()
                .insertText(QString::fromUtf8(cells[row][column]));
        }
    }
    QTextTableCellFormat shaded;
    shaded.setBackground(QColor(0x33, 0x99, 0xCC));
    table->cellAt(0, 2).setFormat(shaded);
    // The arguments are row, column, number of rows and number of columns: this joins two cells of
    // the top row, the next call two cells of the last column.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    // insertTable left the cursor in the table's first cell, so what follows needs a cursor at the
    // document's end.
    cursor = QTextCursor(text.get());
    cursor.movePosition(QTextCursor::End);

    // The bitmap is 40 by 20 pixels but is shown at 80 by 40 points, so the sizes read back must
    // come from the image format and not from the bitmap.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    text->addResource(QTextDocument::ImageResource, QUrl("picture.png"), image);
    QTextBlockFormat breaking;
    // This break is what makes the PDF in the LibreOffice test two pages long.
    breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breaking);
    QTextImageFormat picture;
    picture.setName("picture.png");
    picture.setWidth(80 * pixelsPerPoint);
    picture.setHeight(40 * pixelsPerPoint);
    cursor.insertImage(picture);
    cursor.insertText(QStringLiteral(" after the picture"));

    QTextBlockFormat rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight);
    cursor.insertBlock(rightToLeft);
    cursor.insertText(QStringLiteral("שלום עולם"));

    PageFrame frame;
    frame.paper = QSizeF(500, 700);
    // The order is left, top, right, bottom, so 60 is the top margin that the read-back test
    // expects.
    frame.margins = QMarginsF(50, 60, 50, 60);
    frame.headerHtml = QStringLiteral("<p>Report</p>");
    // The two private-use characters mark the page number and the page count; on the first page of
    // the PDF the footer reads "Page 1 of 2".
    frame.footerHtml = QStringLiteral("<p>Page \uE000 of \uE001</p>");
    setPageFrame(*text, frame);
    return text;
}

// Looks just at the root frame's direct children, so a table nested in a cell is not found. The
// table belongs to the document, which must outlive the pointer; without a table the result is
// null.
QTextTable* firstTable(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

// The fixture has the same name as the class under test, so the writer has to be called as
// kelvo::DocxWriter; the bare name would mean the fixture here.
class DocxWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        written_ =
            folder_.write("structured.docx", kelvo::DocxWriter::bytes(*structuredDocument()));
    }
    // Unpacks one part of the written package. A part that is absent comes back as an empty string
    // without a failure here, so callers must check for content they expect.
    std::string part(const std::string& name) const {
        std::ifstream in(written_, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto archive = ZipArchive::open(bytes);
        EXPECT_TRUE(archive);
        const auto content = archive ? archive->read(name) : std::nullopt;
        return content.value_or("");
    }
    // Finds the first block that holds the needle, ignoring case. It uses EXPECT because ASSERT
    // cannot return from a function with a result; after a miss the block is invalid.
    QTextBlock blockOf(const QTextDocument& text, const char* needle) const {
        const QTextCursor found = text.find(QString::fromUtf8(needle));
        EXPECT_FALSE(found.isNull()) << needle;
        return found.block();
    }

    TempFolder folder_;
    std::filesystem::path written_;
};

TEST_F(DocxWriter, ParagraphLayoutListsAndDirectionReadBack) {
    const auto text = readRich(written_);
    const QTextBlockFormat indented = blockOf(*text, "Indented").blockFormat();
    EXPECT_NEAR(indented.leftMargin(), 36, 0.1);
    EXPECT_NEAR(indented.rightMargin(), 18, 0.1);
    EXPECT_NEAR(indented.textIndent(), -18, 0.1);
    EXPECT_EQ(indented.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_NEAR(indented.lineHeight(), 150, 1);
    // The mask leaves out the vertical bits, which alignment() may carry as well.
    EXPECT_EQ(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);

    const QTextBlock second = blockOf(*text, "Second item");
    ASSERT_NE(second.textList(), nullptr);
    EXPECT_EQ(second.textList()->format().style(), QTextListFormat::ListLowerRoman);
    // One string checks the roman style, the ")" suffix and that the inner item did not restart
    // the count.
    EXPECT_EQ(second.textList()->itemText(second), "ii)");
    const QTextBlock inner = blockOf(*text, "Inner item");
    ASSERT_NE(inner.textList(), nullptr);
    EXPECT_EQ(inner.textList()->format().indent(), 2);
    EXPECT_EQ(inner.textList()->format().style(), QTextListFormat::ListDisc);

    const QTextBlock rtl = blockOf(*text, "שלום");
    EXPECT_EQ(rtl.blockFormat().layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(part("word/document.xml").find("<w:bidi/>"), std::string::npos);
}

TEST_F(DocxWriter, TableSpansWidthsAndShadingReadBack) {
    const auto text = readRich(written_);
    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 2).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 2).format().background().color(), QColor(0x33, 0x99, 0xCC));
    EXPECT_EQ(table->format().headerRowCount(), 1);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[1].rawValue() / pixelsPerPoint, 150, 0.5);
    const std::string document = part("word/document.xml");
    // "Wide" spans two grid columns, "Tall" opens a vertical merge that a bare vMerge continues in
    // the next row, and 3000 is 150 points in twentieths of a point.
    for (const char* written : {"<w:gridSpan w:val=\"2\"/>", "<w:vMerge w:val=\"restart\"/>",
                                "<w:vMerge/>", "w:fill=\"3399CC\"", "<w:gridCol w:w=\"3000\"/>"}) {
        EXPECT_NE(document.find(written), std::string::npos) << written;
    }
}

TEST_F(DocxWriter, PicturePageBreakPageAndFieldsReadBack) {
    const auto text = readRich(written_);
    const QTextBlock picture = blockOf(*text, " after the picture");
    EXPECT_TRUE(picture.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // The picture was inserted before the text, so it is the block's first fragment.
    const QTextCharFormat format = picture.begin().fragment().charFormat();
    ASSERT_TRUE(format.isImageFormat());
    EXPECT_NEAR(format.toImageFormat().width() / pixelsPerPoint, 80, 0.5);
    EXPECT_NEAR(format.toImageFormat().height() / pixelsPerPoint, 40, 0.5);
    EXPECT_FALSE(part("word/media/image1.png").empty());

    const PageFrame frame = pageFrameOf(*text);
    ASSERT_TRUE(frame.paper && frame.margins);
    EXPECT_NEAR(frame.paper->width(), 500, 0.1);
    EXPECT_NEAR(frame.margins->top(), 60, 0.1);
    QTextDocument footer;
    // The footer may come back in other markup, so it is compared as plain text.
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(footer.toPlainText().trimmed(), QStringLiteral("Page \uE000 of \uE001"));
    EXPECT_NE(part("word/footer1.xml").find("w:instr=\" NUMPAGES \""), std::string::npos);
}

TEST_F(DocxWriter, LibreOfficePrintsTheTablePictureAndPages) {
    const std::filesystem::path soffice = "/usr/bin/soffice";
    if (!std::filesystem::exists(soffice) || !popplerToolsInstalled()) {
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed; scripts/setup.sh "
                        "installs them";
    }
    // A profile inside the temporary folder keeps this run apart from a LibreOffice that is
    // already open under the user's own profile.
    const ProgramRun run = runProgram(
        soffice, {"-env:UserInstallation=file://" + (folder_ / "profile").string(), "--headless",
                  "--convert-to", "pdf", "--outdir", folder_.path().string(), written_.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::filesystem::path pdf = folder_ / "structured.pdf";
    EXPECT_EQ(pdfImageCount(pdf), 1);
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");
    const std::string words = pdfText(pdf);
    for (const char* expected : {"Page 1 of 2", "Page 2 of 2", "Report", "Shaded", "Tall"}) {
        EXPECT_NE(words.find(expected), std::string::npos) << expected << " in:\n" << words;
    }
    // LibreOffice keeps page sizes in hundredths of a millimetre: "500.003 x 699.987 pts".
    const QStringList size = QString::fromStdString(pdfInfo(pdf, "Page size")).split(u' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_NEAR(size[0].toDouble(), 500, 0.5);
    EXPECT_NEAR(size[2].toDouble(), 700, 0.5);
}

// Every part carries the same time stamp (1 January 1980, as Word writes it), so a document
// packs to the same bytes whenever it is converted.
TEST_F(DocxWriter, EveryPartCarriesOneFixedTimeStamp) {
    std::ifstream in(written_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads a little-endian number from its last byte down: 50 4B 03 04 gives 0x04034b50. Reading
    // past the end throws, because at() checks the position.
    const auto number = [&](std::size_t at, int size) {
        unsigned long value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        }
        return value;
    };
    constexpr unsigned long localHeader = 0x04034b50;  // "PK\3\4"
    constexpr unsigned long midnight = 0;
    constexpr unsigned long firstOfJanuary1980 = (0 << 9) | (1 << 5) | 1;  // years since 1980
    int parts = 0;
    // The local headers one after another: each states the sizes of its name and data.
    for (std::size_t at = 0; at + 30 <= bytes.size() && number(at, 4) == localHeader; ++parts) {
        // With flag bit 3 set, the header would not state the sizes and the step to the next
        // header would go wrong, so the walk stops here.
        ASSERT_EQ(number(at + 6, 2) & 0x8, 0u) << "sizes follow the data of part " << parts;
        EXPECT_EQ(number(at + 10, 2), midnight) << "part " << parts;
        EXPECT_EQ(number(at + 12, 2), firstOfJanuary1980) << "part " << parts;
        // Skips the 30 fixed bytes, the name, the extra field and the packed data. A name of 19
        // bytes, no extra field and 400 bytes of data move it on by 449.
        at += 30 + number(at + 26, 2) + number(at + 28, 2) + number(at + 18, 4);
    }
    // Also catches a walk that never began: if the first bytes were no local header, the loop
    // would check nothing and parts would stay 0.
    EXPECT_GE(parts, 5);  // content types, relationships, document, styles, header, ...
}
}  // namespace
}  // namespace kelvo::test
