// The structure RTF documents keep when read: tables, pictures, the page, lists and notes.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <fstream>
#include <sstream>

#include "RichTextQueries.h"
#include "engine/core/ConvertError.h"
#include "engine/richtext/PageFrame.h"
#include "engine/richtext/RtfReader.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// Read in binary so that the reader gets the file's exact bytes; RTF can carry raw data whose
// length is counted in bytes.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gives the block of the first match, so a needle must not occur earlier in the document. When it
// is missing the test is marked as failed but runs on with an invalid block, whose formats are
// defaults.
QTextBlock blockOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    return found.block();
}

std::vector<QTextTable*> tablesOf(const QTextDocument& text) {
    std::vector<QTextTable*> tables;
    // Looks only at direct children of the root frame, so a table inside another table's cell
    // isn't listed.
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            tables.push_back(table);
        }
    }
    return tables;
}

std::vector<QTextImageFormat> picturesOf(const QTextDocument& text) {
    std::vector<QTextImageFormat> pictures;
    // Walking block by block also passes through table cells. In Qt a picture is a character whose
    // format is an image format, so it is found among the fragments of a block.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                pictures.push_back(it.fragment().charFormat().toImageFormat());
            }
        }
    }
    return pictures;
}

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // The selection runs from the first to the last position inside the cell, so a cell with
    // several paragraphs gives all of them.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

// Every test reads the sample document anew into its own `text`, so none depends on what another
// did to it.
class LibreOfficeRtf : public testing::Test {
  protected:
    void SetUp() override {
        RtfReader::read(fileText(dataFile("documents/lo_structure.rtf")), text);
    }
    QTextDocument text;
};

TEST_F(LibreOfficeRtf, TableKeepsItsGridSpansWidthsAndShading) {
    // The 3 by 3 grid has two merged cells: "Wide head" covers columns 0 and 1 of the first row,
    // and "Tall cell" covers rows 1 and 2 of the first column. That is why "Third" is looked up at
    // column 2 and "Gamma" at row 2, column 1.
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables.front();
    ASSERT_EQ(table->rows(), 3);
    ASSERT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("Wide head"));
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(table, 0, 2), QStringLiteral("Third"));
    EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("Tall cell"));
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(cellText(table, 2, 1), QStringLiteral("Gamma"));
    EXPECT_EQ(cellText(table, 2, 2), QStringLiteral("Delta"));
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(0xff, 0xcc, 0x00));
    // The unshaded neighbour must have no brush at all; a white one would mean that shading was
    // made up or had leaked from another cell.
    EXPECT_EQ(table->cellAt(1, 1).format().background().style(), Qt::NoBrush);
    // 3, 4 and 3 cm columns.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // In points: 3 cm / 2.54 * 72 is about 85, and 4 cm about 113. The tolerance of 2 leaves room
    // for cell borders and rounding.
    EXPECT_NEAR(widths[0].rawValue(), 85, 2);
    EXPECT_NEAR(widths[1].rawValue(), 113, 2);
    EXPECT_NEAR(widths[2].rawValue(), 85, 2);
    EXPECT_GT(table->format().border(), 0);
}

TEST_F(LibreOfficeRtf, PictureInItsShapeIsShownAtTheShapesSize) {
    const auto pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 1u);
    // A 4 by 2 cm frame.
    EXPECT_NEAR(pictures[0].width(), 113.3, 1);
    EXPECT_NEAR(pictures[0].height(), 56.6, 1);
    // The format holds only a name; the pixels are a resource of the document under that name.
    // They keep their stored 40 by 20 size, while the width and height above apply just to
    // display.
    const QImage image =
        text.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(40, 20));
    // One probe in the left half and one in the right, so a mirrored picture or swapped colour
    // channels would be noticed.
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(35, 5)), QColor(0, 0, 255));
}

TEST_F(LibreOfficeRtf, PageSizeMarginsHeaderAndFooterGoIntoThePageFrame) {
    const PageFrame frame = pageFrameOf(text);
    // ASSERT, because `paper` is dereferenced next and may be unset; the same goes for `margins`.
    ASSERT_TRUE(frame.paper);
    EXPECT_NEAR(frame.paper->width(), 425.2, 0.1);  // 15 by 20 cm
    EXPECT_NEAR(frame.paper->height(), 567, 0.1);
    ASSERT_TRUE(frame.margins);
    EXPECT_NEAR(frame.margins->left(), 56.7, 0.1);    // 2 cm
    EXPECT_NEAR(frame.margins->right(), 70.85, 0.1);  // 2.5 cm
    QTextDocument header, footer;
    // Header and footer are parsed back into documents, so the test compares what they show and
    // not how the HTML is spelled.
    header.setHtml(frame.headerHtml);
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(header.toPlainText(), QStringLiteral("Sample header"));
    // Each page field is a single character within the text, put where the number will be drawn.
    EXPECT_EQ(footer.toPlainText(), QStringLiteral("Page %1 of %2")
                                        .arg(QChar(PageFrame::pageNumberField))
                                        .arg(QChar(PageFrame::pageCountField)));
    EXPECT_TRUE(footer.begin().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text.metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Structure sample"));
    // Neither the header nor the page numbers it showed stay in the body.
    EXPECT_EQ(plainOf(text).find("Sample header"), std::string::npos);
}

TEST_F(LibreOfficeRtf, ParagraphsKeepSpacingIndentsAlignmentAndTabs) {
    const QTextBlockFormat spaced = blockOf(text, QStringLiteral("Spaced indented")).blockFormat();
    // RTF measures in twips, 20 to a point: 283 twips give 14.15, 567 give 28.35. The tolerance of
    // 0.01 is below one twip (0.05), so even a value off by one twip fails.
    EXPECT_NEAR(spaced.topMargin(), 14.15, 0.01);
    EXPECT_NEAR(spaced.bottomMargin(), 7.1, 0.01);
    EXPECT_NEAR(spaced.leftMargin(), 28.35, 0.01);
    EXPECT_NEAR(spaced.rightMargin(), 42.5, 0.01);
    // Counted from the left margin, so the first line starts at 28.35 + 14.15 = 42.5 points.
    EXPECT_NEAR(spaced.textIndent(), 14.15, 0.01);
    EXPECT_EQ(spaced.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With a proportional height the value is a percentage, so 150 means one and a half lines.
    EXPECT_NEAR(spaced.lineHeight(), 150, 0.1);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Centred")).blockFormat().alignment() &
                Qt::AlignHCenter);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Right line")).blockFormat().alignment() &
                Qt::AlignRight);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Justified")).blockFormat().alignment() &
                Qt::AlignJustify);
    const QList<QTextOption::Tab> tabs =
        blockOf(text, QStringLiteral("Middle")).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    // Points again: 1701 twips are 85.05, or 3 cm, and 4535 twips are 226.75, or 8 cm.
    EXPECT_NEAR(tabs[0].position, 85.05, 0.01);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_NEAR(tabs[1].position, 226.75, 0.01);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
}

TEST_F(LibreOfficeRtf, PageBreakAndRightToLeftParagraph) {
    EXPECT_EQ(blockOf(text, QStringLiteral("Second page")).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_AlwaysBefore);
    // A paragraph without a break is checked as well, so a reader that put a break before every
    // block would not pass.
    EXPECT_EQ(blockOf(text, QStringLiteral("Centred")).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_Auto);
    const QTextBlockFormat hebrew = blockOf(text, QStringLiteral("שלום")).blockFormat();
    EXPECT_EQ(hebrew.layoutDirection(), Qt::RightToLeft);
    // LibreOffice writes the page's left, and draws it there.
    EXPECT_EQ(hebrew.alignment() & (Qt::AlignLeft | Qt::AlignAbsolute),
              Qt::AlignLeft | Qt::AlignAbsolute);
}

TEST_F(LibreOfficeRtf, ListsKeepTheirLevelsAndFormats) {
    struct Item {
        const char* needle;
        QTextListFormat::Style style;
        int indent;
        const char* marker;  // as Qt numbers it; nullptr for bullets
    };
    // Items are in the order of the lists, and each outer list goes on after its inner one.
    // "Second number" must be "2.": a reader that began a new list after the letters would number
    // it "1." again. `indent` counts levels from 1.
    const Item items[] = {
        {"First bullet", QTextListFormat::ListDisc, 1, nullptr},
        {"Inner bullet", QTextListFormat::ListCircle, 2, nullptr},
        {"Second bullet", QTextListFormat::ListDisc, 1, nullptr},
        {"First number", QTextListFormat::ListDecimal, 1, "1."},
        {"Inner letter", QTextListFormat::ListLowerAlpha, 2, "a)"},
        {"Second letter", QTextListFormat::ListLowerAlpha, 2, "b)"},
        {"Second number", QTextListFormat::ListDecimal, 1, "2."},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.needle);
        const QTextBlock block = blockOf(text, QString::fromUtf8(item.needle));
        QTextList* list = block.textList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->format().style(), item.style);
        EXPECT_EQ(list->format().indent(), item.indent);
        if (item.marker) {
            // Qt works the marker out from the item's place in its list, so this checks the
            // membership and the order as well as the style.
            EXPECT_EQ(list->itemText(block), QString::fromUtf8(item.marker));
        }
        // The list's indent stands for the paragraph's own.
        EXPECT_EQ(block.blockFormat().leftMargin(), 0);
    }
    // The heading sits in a list without numbers: no list, no marker.
    EXPECT_EQ(blockOf(text, QStringLiteral("Quarterly")).textList(), nullptr);
    // The first tab in the whole text is the one right before "Middle"; a tab left from a list
    // marker earlier in the text would be found first.
    EXPECT_EQ(plainOf(text).find("\t"), plainOf(text).find("Middle") - 1);  // no listtext tabs
}

TEST_F(LibreOfficeRtf, FootnoteIsAMarkInTheTextAndANumberedNoteAfterIt) {
    EXPECT_EQ(formatOf(text, QStringLiteral("1 in it")).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    const std::string plain = plainOf(text);
    // Plain text drops the superscript, so the mark appears as a normal digit directly after the
    // word "note".
    EXPECT_NE(plain.find("with a note1 in it."), std::string::npos);
    const std::size_t note = plain.find("1 The first note text.");
    ASSERT_NE(note, std::string::npos);
    EXPECT_GT(note, plain.find("שלום"));                      // after the text
    // The number and the space take two characters, so the note's words begin at note + 2. An
    // earlier find position would mean that the note had also stayed in the running text.
    EXPECT_EQ(plain.find("The first note text."), note + 2);  // once
}

}  // namespace
}  // namespace kelvo::test
