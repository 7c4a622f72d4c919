// Hostile Word packages cost bounded time and memory: huge and deeply nested tables, pictures
// too large, undecodable, outside the package or vector-only. What cannot be done whole gets a
// sentence; a picture that cannot be shown is left out and the rest converts.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include "DocxFixtures.h"
#include "engine/document/model/Pictures.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Reserves the full length first, so building the very large bodies doesn't copy the text again
// and again. A count of 0 gives an empty string; a negative one must not be passed, since the cast
// would turn it into an enormous size.
std::string repeated(const std::string& piece, int times) {
    std::string all;
    all.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        all += piece;
    }
    return all;
}

// Each cell holds exactly one paragraph, so rows times columns is also the number of paragraphs
// the table adds. The limit tests depend on that.
std::string tableOf(int rows, int columns) {
    const std::string cell = "<w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc>";
    return "<w:tbl><w:tblGrid>" + repeated("<w:gridCol w:w=\"900\"/>", columns) + "</w:tblGrid>" +
           repeated("<w:tr>" + repeated(cell, columns) + "</w:tr>", rows) + "</w:tbl>";
}

// Placed after the difficult part of a body; finding it in the result shows that reading went on
// to the end.
const std::string closing = "<w:p><w:r><w:t>The end.</w:t></w:r></w:p>";

int pictureCount(const QTextDocument& text) {
    int pictures = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Neighbouring pictures with equal formats share one fragment, in which each takes one
            // character. Adding the fragment's length counts them all, where adding 1 would count
            // the fragment.
            pictures += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
        }
    }
    return pictures;
}

class DocxBounds : public ::testing::Test {
  protected:
    std::filesystem::path write(const std::string& bytes) const {
        return folder_.write("hostile.docx", bytes);
    }
    TempFolder folder_;
};

// 10,000 rows of 10 cells are still accepted, while the next test's 260,000 paragraphs are not, so
// the two enclose the limit. The loop keeps the result for the last frame, which therefore has to
// be the table.
TEST_F(DocxBounds, HundredThousandCellsAreOneTable) {
    const auto text = readRich(write(docxWith(tableOf(10'000, 10) + closing)));
    QTextTable* table = nullptr;
    for (QTextFrame* frame : text->rootFrame()->childFrames()) {
        table = qobject_cast<QTextTable*>(frame);
    }
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 10'000);
    EXPECT_EQ(table->columns(), 10);
    EXPECT_NE(plainOf(*text).find("The end."), std::string::npos);
}

TEST_F(DocxBounds, CellsBeyondTheParagraphLimitAreRefused) {
    EXPECT_EQ(readFailure(write(docxWith(tableOf(26'000, 10)))),
              "This document has more paragraphs than I can lay out");
}

// Each opening piece puts a table into the cell of the one before, and each closing piece adds a
// paragraph before its cell ends. The markup is well formed, so the refusal is due to depth alone.
TEST_F(DocxBounds, CellsNestedAThousandDeepAreRefused) {
    const std::string open = "<w:tbl><w:tr><w:tc>";
    const std::string close = "<w:p/></w:tc></w:tr></w:tbl>";
    EXPECT_EQ(readFailure(write(docxWith(repeated(open, 1000) + repeated(close, 1000)))),
              "This document is nested too deeply to read");
}

// The inner table isn't kept as a table: its four cells become paragraphs of the outer cell, in
// row order after "outer". childFrames lists only direct children of the root, so the text check
// is what shows where the inner cells went.
TEST_F(DocxBounds, TablesInCellsFlowIntoTheirCell) {
    const std::string nested = "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>outer</w:t></w:r></w:p>" +
                               tableOf(2, 2) + "</w:tc></w:tr></w:tbl>";
    const auto text = readRich(write(docxWith(nested + closing)));
    int tables = 0;
    for (QTextFrame* frame : text->rootFrame()->childFrames()) {
        tables += qobject_cast<QTextTable*>(frame) != nullptr;
    }
    EXPECT_EQ(tables, 1);
    EXPECT_NE(plainOf(*text).find("outer\nx\nx\nx\nx"), std::string::npos) << plainOf(*text);
}

// The break stands at the end of the paragraph before the table, so it has to be carried over to
// the table's own format. It must be used up there: the paragraph after the table may not break
// again.
TEST_F(DocxBounds, PageBreakBeforeATableBreaksBeforeTheTable) {
    const std::string body = "<w:p><w:r><w:t>First page</w:t><w:br w:type=\"page\"/></w:r></w:p>" +
                             tableOf(2, 2) + closing;
    const auto text = readRich(write(docxWith(body)));
    QTextTable* table = qobject_cast<QTextTable*>(text->rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_FALSE(text->find("The end.").block().blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysBefore);
}

// Only three cells are written, but each claims 900 columns, which makes 2,700. The width
// therefore has to be judged by the spans and not by the number of cells.
TEST_F(DocxBounds, TableWiderThanAnyWordProcessorMakesIsRefused) {
    const std::string wide =
        "<w:tbl><w:tr>" +
        repeated("<w:tc><w:tcPr><w:gridSpan w:val=\"900\"/></w:tcPr><w:p/></w:tc>", 3) +
        "</w:tr></w:tbl>";
    EXPECT_EQ(readFailure(write(docxWith(wide))), "This document has a table too wide to lay out");
}

struct PictureCase {
    const char* name;
    std::string relationship;
    std::vector<DocxPart> parts;
};

// Works bit by bit from the lowest. The term 0u - (crc & 1u) is all ones when the low bit is set
// and 0 otherwise, so the polynomial is mixed in only in the first case. The cast to unsigned char
// stops a byte above 0x7F from being sign-extended into the upper bits.
std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    // A real PNG's signature and header, checksum and all, with a size no memory holds.
    std::string png = pngBytes(1, 1);
    // PNG stores numbers with the highest byte first, width at offset 16 and height at 20. A width
    // of 1,000,000 is 0x000F4240 and becomes 00 0F 42 40.
    for (int byte = 0; byte < 4; ++byte) {
        png[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
        png[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
    }
    // The checksum covers the chunk's type and its 13 bytes of data, offsets 12 to 28, and is
    // stored at 29. It has to be computed after the new size is in place, or a decoder could
    // reject the file for its checksum before looking at the size.
    const std::uint32_t crc = crc32Of(std::string_view(png).substr(12, 17));
    for (int byte = 0; byte < 4; ++byte) {
        png[29 + byte] = static_cast<char>(crc >> (24 - 8 * byte));
    }
    return png;
}

// Built on the first call, not at a point that depends on the order of static initialisation. The
// first three cases carry a picture part that can't be used; the other three have none, and their
// reference leads nowhere in the package. In the last, the body asks for rIdPic while only
// rIdOther is declared.
const std::vector<PictureCase>& pictureCases() {
    static const std::vector<PictureCase> cases = {
        {"LargerThanAPartMayBe",
         imageRelationship("rIdPic", "media/big.png"),
         {{"word/media/big.png", std::string(std::size_t{65} * 1024 * 1024, '\0')}}},
        {"MorePixelsThanMemoryHolds",
         imageRelationship("rIdPic", "media/huge.png"),
         {{"word/media/huge.png", pngClaiming(1'000'000, 1'000'000)}}},
        {"NotDecodable",
         imageRelationship("rIdPic", "media/junk.png"),
         {{"word/media/junk.png", "\x89PNG\r\n\x1a\nnot a picture at all"}}},
        {"LinkedFromTheNetwork",
         imageRelationship("rIdPic", "http://example.invalid/picture.png", true),
         {}},
        {"OutsideThePackage", imageRelationship("rIdPic", "../../../../etc/passwd"), {}},
        {"NoSuchRelationship", imageRelationship("rIdOther", "media/none.png"), {}},
    };
    return cases;
}

class DocxPictureBounds : public ::testing::TestWithParam<PictureCase> {
  protected:
    TempFolder folder_;
};

// The same body serves all cases; only the relationship and the parts differ. Both the text beside
// the picture and the paragraph after it must survive.
TEST_P(DocxPictureBounds, PictureIsLeftOutAndTheRestConverts) {
    const PictureCase& c = GetParam();
    const std::string body = drawingParagraph("rIdPic", 100, 50) + closing;
    const auto text =
        readRich(folder_.write("picture.docx", docxWith(body, c.relationship, c.parts)));
    EXPECT_EQ(pictureCount(*text), 0);
    EXPECT_NE(plainOf(*text).find("after the picture"), std::string::npos);
    EXPECT_NE(plainOf(*text).find("The end."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Hostile, DocxPictureBounds, ::testing::ValuesIn(pictureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocxBounds, WindowsMetafileIsAGreyBoxOfItsSizeSayingWhatItShows) {
    const std::string body = drawingParagraph("rIdPic", 120, 60, "Sales chart") + closing;
    // The explicit length keeps the zero bytes, at which a string made from the bare literal would
    // end.
    const auto text = readRich(write(
        docxWith(body, imageRelationship("rIdPic", "media/chart.emf"),
                 {{"word/media/chart.emf", std::string("\x01\x00\x00\x00 an EMF header", 17)}})));
    ASSERT_EQ(pictureCount(*text), 1);
    const QTextCursor found = text->find(QString(QChar::ObjectReplacementCharacter));
    QTextCursor at(text.get());
    // A cursor reports the format of the character before it, so it has to stand just behind the
    // picture to return the picture's format.
    at.setPosition(found.selectionEnd());
    const QTextImageFormat format = at.charFormat().toImageFormat();
    EXPECT_EQ(format.stringProperty(Pictures::standInDescription), "Sales chart");
    EXPECT_NEAR(format.width(), 160, 0.5);  // 120 points
    const QImage box =
        text->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box.pixelColor(2, 2), QColor(0xE6, 0xE6, 0xE6));
}

// Page sizes are in twentieths of a point: 12240 is 612 points, and two margins of 1440 take 72
// each. The picture asks for 2000 points, so it is cut to the column, and its height follows in
// the same proportion of 2 to 1, giving 234 rather than 1000. Formats hold pixels at 96 to the
// inch, hence the factor 72 / 96: 624 pixels are 468 points.
TEST_F(DocxBounds, PictureWiderThanTheColumnIsScaledToIt) {
    const std::string body =
        drawingParagraph("rIdPic", 2000, 1000) +
        "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" "
        "w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\"/></w:sectPr>";
    const auto text = readRich(write(docxWith(body, imageRelationship("rIdPic", "media/p.png"),
                                              {{"word/media/p.png", pngBytes(200, 100)}})));
    const QTextCursor found = text->find(QString(QChar::ObjectReplacementCharacter));
    QTextCursor at(text.get());
    at.setPosition(found.selectionEnd());
    const QTextImageFormat format = at.charFormat().toImageFormat();
    // Letter with inch margins leaves a column of 468 points.
    EXPECT_NEAR(format.width() * 72 / 96, 468, 0.5);
    EXPECT_NEAR(format.height() * 72 / 96, 234, 0.5);
}

}  // namespace
}  // namespace kelvo::test
