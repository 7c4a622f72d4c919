// Legacy Word documents keep their structure: table cells, page breaks, footnotes, headers
// and footers, lists and pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// The document behind most of these tests. Its path is worked out once at program start, and each
// test reads the file afresh, so no test sees another's changes.
const std::filesystem::path structure = dataFile("documents/lo_structure.doc");

// The merged cells fill the grid exactly: row 2 has one cell across columns 0 and 1, and its
// column 2 is covered by "Tall" from the row above. The later checks on "Picture:" and "Roman two"
// make sure the table ends where it should and doesn't swallow ordinary paragraphs.
TEST(DocReader, CellMarksBecomeATableOnItsGrid) {
    const auto text = readRich(structure);
    QTextTable* table = QTextCursor(blockWith(*text, "Apples")).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(*table, 0, 0), "Name");
    EXPECT_EQ(cellText(*table, 0, 1), "Qty");
    EXPECT_EQ(cellText(*table, 1, 2), "Tall");
    EXPECT_EQ(cellText(*table, 2, 0), "Wide across two");
    EXPECT_EQ(table->cellAt(2, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 2).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 0).format().background().color(), QColor("#ffff00"));
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    // One width is expected for each grid column, whatever cells are merged. The count is asserted
    // first because the next line indexes the list.
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[0].rawValue(), 50, 1);
    EXPECT_EQ(QTextCursor(blockWith(*text, "Picture:")).currentTable(), nullptr);
    EXPECT_EQ(QTextCursor(blockWith(*text, "Roman two")).currentTable(), nullptr);
}

TEST(DocReader, PageBreaksStartTheirParagraphsOnNewPages) {
    const auto text = readRich(structure);
    for (const char* page : {"Second page starts", "Third page starts"}) {
        // The policy is a set of flags, so the bit is tested with & and not by equality. The check
        // on "Noted sentence" below shows that paragraphs aren't simply all given a break.
        EXPECT_TRUE(blockWith(*text, page).blockFormat().pageBreakPolicy() &
                    QTextFormat::PageBreak_AlwaysBefore)
            << page;
    }
    EXPECT_FALSE(blockWith(*text, "Noted sentence").blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysBefore);
}

// Marks appear in the plain text as bare digits right after the word, hence "sentence1". The notes
// themselves start with the same digit and come after the last page's text.
TEST(DocReader, FootnotesAndEndnotesAreMarkedAndFollowTheText) {
    const auto text = readRich(structure);
    const std::string plain = plainOf(*text);
    EXPECT_NE(plain.find("Noted sentence1 ends here."), std::string::npos) << plain;
    const std::size_t note = plain.find("1 The footnote body.");
    ASSERT_NE(note, std::string::npos) << plain;
    EXPECT_GT(note, plain.find("Third page starts here"));
    // formatOf looks at the first character of the needle, so "1 ends" yields the format of the
    // mark itself; the word after it only picks out the right "1".
    EXPECT_EQ(formatOf(*text, "1 ends").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(*text, "1 The footnote").verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    // Endnotes are numbered after the footnotes, and follow them.
    EXPECT_NE(plain.find("Ended sentence2 closes."), std::string::npos) << plain;
    EXPECT_GT(plain.find("2 The endnote body."), note) << plain;
}

TEST(DocReader, HeaderAndFooterKeepTheirPageFields) {
    const auto text = readRich(structure);
    const PageFrame frame = pageFrameOf(*text);
    QTextDocument header;
    header.setHtml(frame.headerHtml);
    // The two private-use characters stand where the page fields are, so a number that changes
    // from page to page isn't frozen into the header text.
    EXPECT_EQ(header.toPlainText(), QStringLiteral(u"Structure header page \uE000 of \uE001"));
    QTextDocument footer;
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(footer.toPlainText(), "Structure footer");
}

TEST(DocReader, FirstSectionGivesThePaperAndMargins) {
    const PageFrame frame = pageFrameOf(*readRich(structure));
    // Paper and margins may each be absent, so they are asserted before being dereferenced. Values
    // are in points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and the right margin of 90 is
    // 1.25 inches.
    ASSERT_TRUE(frame.paper && frame.margins);
    EXPECT_NEAR(frame.paper->width(), 612, 0.5);  // US Letter, as the document states
    EXPECT_NEAR(frame.paper->height(), 792, 0.5);
    EXPECT_NEAR(frame.margins->left(), 72, 0.5);
    EXPECT_NEAR(frame.margins->right(), 90, 0.5);
    // Word measures the top margin to the body, below the header.
    EXPECT_GT(frame.margins->top(), 36);
}

TEST(DocReader, ListsAreQtListsIndentedByLevel) {
    const auto text = readRich(structure);
    struct Case {
        const char* item;
        QTextListFormat::Style style;
        int indent;
        const char* suffix;
    };
    const Case cases[] = {
        {"Alpha item", QTextListFormat::ListDisc, 1, ""},
        {"Nested beta", QTextListFormat::ListCircle, 2, ""},
        {"First letter", QTextListFormat::ListLowerAlpha, 1, ")"},
        {"Roman two", QTextListFormat::ListUpperRoman, 1, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QTextBlock block = blockWith(*text, c.item);
        ASSERT_NE(block.textList(), nullptr);
        EXPECT_EQ(block.textList()->format().style(), c.style);
        EXPECT_EQ(block.textList()->format().indent(), c.indent);
        // An empty suffix in a case means there is nothing to compare, as for the bullet lists.
        if (*c.suffix) {
            EXPECT_EQ(block.textList()->format().numberSuffix(), c.suffix);
        }
    }
    const QTextBlock second = blockWith(*text, "Second letter");
    // itemNumber counts from 0, so the second item is 1. The line below compares pointers: both
    // items must belong to one list object, not to two lists that look alike.
    EXPECT_EQ(second.textList()->itemNumber(second), 1);
    EXPECT_EQ(blockWith(*text, "Alpha item").textList(), blockWith(*text, "Gamma item").textList());
}

// Two sizes are kept apart. The format carries the size shown, 144 by 72 points turned into
// pixels, while the stored image keeps its own 80 by 40 pixels. The colour is read at the image's
// centre, which shows that the right data was decoded.
TEST(DocReader, InlinePictureComesFromTheDrawingStoreAtItsSize) {
    const auto text = readRich(structure);
    const QTextImageFormat picture = pictureIn(blockWith(*text, "Picture:"));
    ASSERT_TRUE(picture.isValid());
    EXPECT_NEAR(picture.width(), 144 * QtLengths::pixelsPerPoint, 1);
    EXPECT_NEAR(picture.height(), 72 * QtLengths::pixelsPerPoint, 1);
    const QImage image =
        text->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(QColor(image.pixel(40, 20)), QColor(200, 30, 30));
}

TEST(DocReader, ParagraphsTakeTheirStylesSpacingAndTheirOwnAlignment) {
    const auto text = readRich(structure);
    const QTextBlockFormat centred = blockWith(*text, "Centred opening").blockFormat();
    // alignment() can also carry vertical flags, so only the horizontal ones are compared.
    EXPECT_EQ(centred.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NEAR(centred.topMargin(), 12 * QtLengths::pixelsPerPoint, 0.5);
    const QTextBlockFormat indented = blockWith(*text, "Indented justified").blockFormat();
    EXPECT_EQ(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_NEAR(indented.leftMargin(), 72 * QtLengths::pixelsPerPoint, 0.5);
    // A negative indent makes a hanging paragraph: the first line starts 18 points to the left of
    // the others, at 54 points from the margin instead of 72. The line height below is a
    // percentage, so 150 is one and a half lines.
    EXPECT_NEAR(indented.textIndent(), -18 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_EQ(indented.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_NEAR(indented.lineHeight(), 150, 0.5);
    // Word's own document: the spacing after its paragraphs comes from their style.
    const auto sample = readRich(dataFile("documents/poi_HeaderFooterUnicode.doc"));
    EXPECT_GT(blockWith(*sample, "Firstly, some currency").blockFormat().bottomMargin(), 0);
}

TEST(DocReader, TitleComesFromTheSummaryInformation) {
    EXPECT_EQ(readRich(dataFile("documents/poi_SampleDoc.doc"))
                  ->metaInformation(QTextDocument::DocumentTitle),
              "Test Document");
    EXPECT_EQ(readRich(structure)->metaInformation(QTextDocument::DocumentTitle),
              "Quarterly Structure Report");
}

// Damage anywhere in the table stream or the text (each byte of a stride set to 0xFF, or the
// file cut short) ends in the text or a sentence, never in a crash or a hang.
TEST(DocReader, DamagedCopiesReadOrFailWithASentence) {
    std::ifstream in(structure, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), {});
    // Guards the loops below, which would pass without testing anything if the file were missing
    // or nearly empty.
    ASSERT_GT(original.size(), 4096u);
    TempFolder folder;
    int read = 0;
    // Starts behind the 512-byte header of the compound file, so the container is still recognised
    // and the damage reaches what lies inside. As 97 shares no factor with 512, the damaged
    // position shifts from one sector to the next.
    for (std::size_t at = 512; at < original.size(); at += 97) {
        std::string damaged = original;
        damaged[at] = '\xFF';
        // Sets the following byte too, so that a little-endian 16-bit value starting here becomes
        // 0x7FFF, a large positive number. At the last byte there is no next one, and the index
        // falls back to the byte just changed.
        damaged[at + 1 < damaged.size() ? at + 1 : at] = '\x7F';
        const auto file = folder.write("damaged.doc", damaged);
        const std::string failure = readFailure(file);
        read += failure == "no error";
        EXPECT_TRUE(failure == "no error" || failure.starts_with("This ")) << at << ": " << failure;
    }
    for (std::size_t length = 1024; length < original.size(); length += 1500) {
        const std::string failure =
            readFailure(folder.write("short.doc", original.substr(0, length)));
        EXPECT_TRUE(failure == "no error" || failure.starts_with("This "))
            << length << ": " << failure;
    }
    // A reader that refused every damaged copy would satisfy the loop above, so at least one has
    // to be read.
    EXPECT_GT(read, 0);  // most damage leaves text to read
}

}  // namespace
}  // namespace kelvo::test
