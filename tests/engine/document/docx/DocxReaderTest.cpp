// What the Word reader keeps of a document's structure, read from files LibreOffice, pandoc
// and python-docx wrote: tables, pictures, page breaks, the page and its header and footer,
// paragraph layout, lists and the title.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// The caller owns the document. Tables, lists and blocks taken from it point into it, so the tests
// hold it in a local for as long as they use them.
std::unique_ptr<QTextDocument> readMade(const char* name) {
    return readRich(dataFile(std::string("documents/made/") + name));
}

// Takes the first match from the start of the document, ignoring case, so a needle must not occur
// earlier in another paragraph. A missing needle records a failure but does not stop the test; the
// block returned is then invalid.
QTextBlock blockOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString() << " is not in the text";
    return found.block();
}

// Looks only at direct children of the root frame, so a table nested in another table or frame is
// not found. Callers assert on the null result before using it.
QTextTable* firstTable(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

// Selects from the cell's first position to its last. Paragraphs within a cell would come back
// joined by U+2029, not by a newline. For a position covered by a merged cell, Qt hands out the
// merged cell, so its text is returned.
QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

TEST(DocxReader, LibreOfficeTableKeepsItsGridSpansWidthsAndShading) {
    const auto text = readMade("lo_report.docx");
    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(table, 1, 0), "North");
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    // Asking for row 2 gives the cell that starts in row 1, which is how Qt shows a vertical
    // merge.
    EXPECT_EQ(table->cellAt(2, 0).row(), 1) << "the cell below North is merged into it";
    EXPECT_EQ(table->cellAt(3, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(table, 3, 0), "Total for all products");
    // The total's label covers columns 0 and 1, so its number stays in column 2.
    EXPECT_EQ(cellText(table, 3, 2), "205");
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(0xFF, 0xCC, 0x00));
    // Only stated shading may give a brush; a cell without any must not come out painted.
    EXPECT_EQ(table->cellAt(1, 1).format().background().style(), Qt::NoBrush);
    // Widths are compared with each other, so the check does not depend on the unit they are
    // stored in: 3 over 1.5 inches gives 2.
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    // 1.5, 3 and 1.5 inches.
    EXPECT_NEAR(widths[1].rawValue() / widths[0].rawValue(), 2.0, 0.05);
    EXPECT_NEAR(widths[2].rawValue(), widths[0].rawValue(), 1);
    EXPECT_GT(table->cellAt(1, 1).format().toTableCellFormat().topBorder(), 0)
        << "LibreOffice's cell borders are kept";
}

TEST(DocxReader, LibreOfficePageHeaderFooterAndTitle) {
    const auto text = readMade("lo_report.docx");
    const PageFrame frame = pageFrameOf(*text);
    // Paper and margins are optional, so each is asserted before it is dereferenced. Sizes are in
    // points: 8.5 by 11 inches at 72 to the inch is 612 by 792.
    ASSERT_TRUE(frame.paper);
    EXPECT_NEAR(frame.paper->width(), 612, 0.5);  // US Letter
    EXPECT_NEAR(frame.paper->height(), 792, 0.5);
    ASSERT_TRUE(frame.margins);
    EXPECT_NEAR(frame.margins->left(), 72, 0.5);
    EXPECT_NEAR(frame.margins->right(), 72, 0.5);
    QTextDocument header, footer;
    header.setHtml(frame.headerHtml);
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(header.toPlainText().trimmed(), "Report header");
    // The fields remain as private-use characters in place of numbers; a footer already reading
    // "Page 1 of 3" would fail.
    EXPECT_EQ(footer.toPlainText().trimmed(), QStringLiteral("Page \uE000 of \uE001"));
    EXPECT_EQ(text->metaInformation(QTextDocument::DocumentTitle), "Quarterly Report");
}

TEST(DocxReader, LibreOfficeParagraphLayoutAndBreaks) {
    const auto text = readMade("lo_report.docx");
    // The expected lengths are written in points, as one would read them in Word, and scaled to
    // the pixels Qt lays text out in: 72 points is an inch, 36 half of one.
    const QTextBlockFormat indented = blockOf(*text, "An indented, justified").blockFormat();
    EXPECT_NEAR(indented.leftMargin(), 72 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(indented.rightMargin(), 36 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(indented.textIndent(), 36 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(indented.topMargin(), 18 * QtLengths::pixelsPerPoint, 0.5);
    EXPECT_NEAR(indented.bottomMargin(), 9 * QtLengths::pixelsPerPoint, 0.5);
    // The mask leaves out vertical alignment flags, which may be set beside the horizontal one.
    EXPECT_EQ(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // The type is checked with the value, because 150 means one and a half lines only when the
    // height is proportional; with other types it would be a distance.
    EXPECT_EQ(indented.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_NEAR(indented.lineHeight(), 150, 1);
    // The policy is a set of flags, so the bit is tested and not the whole value. The break
    // belongs to the paragraph that opens the new page.
    for (const char* starts : {"Second page starts here.", "Third page."}) {
        EXPECT_TRUE(blockOf(*text, starts).blockFormat().pageBreakPolicy() &
                    QTextFormat::PageBreak_AlwaysBefore)
            << starts;
    }
    // An ordinary paragraph, to show that the flag is not simply set everywhere.
    EXPECT_FALSE(blockOf(*text, "Sales rose").blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blockOf(*text, QStringLiteral("שלום")).blockFormat().layoutDirection(),
              Qt::RightToLeft);
}

TEST(DocxReader, PictureIsSizedAsDrawnAndKeepsItsFile) {
    const auto text = readMade("lo_report.docx");
    // Qt puts this character in the text where an inline picture stands, so searching for it finds
    // the first picture's paragraph. The picture must also be that paragraph's first fragment,
    // since only that one is read next.
    const QTextBlock block = blockOf(*text, QString(QChar::ObjectReplacementCharacter));
    const QTextCharFormat format = block.begin().fragment().charFormat();
    ASSERT_TRUE(format.isImageFormat());
    // Two inches by one, in Qt's 96-to-the-inch pixels.
    EXPECT_NEAR(format.toImageFormat().width(), 192, 1);
    EXPECT_NEAR(format.toImageFormat().height(), 96, 1);
    // The format holds only a name; the pixels are a resource of the document under that name.
    // They keep the file's own 200 by 100 although the picture is drawn at 192 by 96.
    const QImage image =
        text->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
            .value<QImage>();
    EXPECT_EQ(image.size(), QSize(200, 100));
}

// An indent of 1 is the outermost level, 2 a list inside it. ListDisc stands for a bullet of any
// shape, and `marker` is compared only for numbered items.
struct ListCase {
    const char* file;
    const char* item;
    int indent;
    QTextListFormat::Style style;
    const char* marker;  // the item's number, empty for a bullet
};

const ListCase listCases[] = {
    {"lo_report.docx", "First bullet", 1, QTextListFormat::ListDisc, ""},
    {"lo_report.docx", "Inner bullet", 2, QTextListFormat::ListDisc, ""},
    // Lists that come from the paragraph styles "List Bullet" and "List Number".
    {"pydocx_list_styles.docx", "Pears", 1, QTextListFormat::ListDisc, ""},
    {"pydocx_list_styles.docx", "Serve", 1, QTextListFormat::ListDecimal, "3."},
    {"pandoc_nested_lists.docx", "Second step", 1, QTextListFormat::ListDecimal, "2."},
    {"pandoc_nested_lists.docx", "another bullet", 2, QTextListFormat::ListDisc, ""},
    {"pandoc_nested_lists.docx", "Inner two", 2, QTextListFormat::ListDecimal, "2."},
};

class DocxLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(DocxLists, ItemsAreInTheirListAtTheirLevel) {
    const ListCase& c = GetParam();
    const auto text = readMade(c.file);
    const QTextBlock block = blockOf(*text, QString::fromUtf8(c.item));
    QTextList* list = block.textList();
    // Fatal, since the list is dereferenced in the lines that follow.
    ASSERT_NE(list, nullptr) << c.item << " is in no list";
    EXPECT_EQ(list->format().indent(), c.indent);
    if (c.style == QTextListFormat::ListDisc) {
        // Qt numbers its styles downwards from ListDisc at -1 through ListCircle at -2 to
        // ListSquare at -3, with ListDecimal next at -4. The range thus accepts the three bullet
        // shapes and refuses numbered styles.
        EXPECT_TRUE(list->format().isListFormat() && list->format().style() < 0 &&
                    list->format().style() >= QTextListFormat::ListSquare)
            << "a bullet, not " << list->format().style();
    } else {
        EXPECT_EQ(list->format().style(), c.style);
        // itemText gives the number as Qt would draw it, its suffix included, so "Serve" as the
        // third item must read "3.".
        EXPECT_EQ(list->itemText(block).toStdString(), c.marker);
    }
}

// No name generator is given, so cases are named by their index in the array; inserting one in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Fixtures, DocxLists, ::testing::ValuesIn(listCases));

TEST(DocxReader, PythonDocxTableGridStylePageBreakPictureAndDirection) {
    const auto text = readMade("pydocx_list_styles.docx");
    QTextTable* table = firstTable(*text);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cellText(table, 1, 0), "Apples");
    // "Table Grid" draws every cell's edges through its style.
    EXPECT_GT(table->cellAt(1, 1).format().toTableCellFormat().leftBorder(), 0);
    const QTextBlock picture = blockOf(*text, QString(QChar::ObjectReplacementCharacter));
    // python-docx puts the break in an empty paragraph of its own, before the picture's; the
    // picture's paragraph takes the break, and no empty line is left at the top of its page.
    EXPECT_TRUE(picture.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    // The block after the table's last cell must be the picture's own. An empty paragraph left
    // between them would be found here instead.
    EXPECT_EQ(table->lastCursorPosition().block().next(), picture);
    EXPECT_NEAR(picture.begin().fragment().charFormat().toImageFormat().width(), 192, 1);
    EXPECT_EQ(blockOf(*text, QStringLiteral("مرحبا")).blockFormat().layoutDirection(),
              Qt::RightToLeft);
    EXPECT_EQ(text->metaInformation(QTextDocument::DocumentTitle), "Style lists");
}

TEST(DocxReader, ContextualSpacingDropsTheSpaceBetweenParagraphsOfOneStyle) {
    const auto text = readMade("pydocx_list_styles.docx");
    // List Bullet asks for it: no space between its items, the style's own before the first
    // and after the last.
    EXPECT_EQ(blockOf(*text, "Apples").blockFormat().bottomMargin(), 0);
    // Both sides of the gap are checked, the bottom of the upper item and the top of the lower,
    // because either one alone would leave space between them.
    EXPECT_EQ(blockOf(*text, "Pears").blockFormat().topMargin(), 0);
    // "Pears" ends the run of this style, so its lower margin stays.
    EXPECT_GT(blockOf(*text, "Pears").blockFormat().bottomMargin(), 0);
}

}  // namespace
}  // namespace kelvo::test
