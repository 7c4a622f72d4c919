#include <gtest/gtest.h>

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <map>
#include <string>
#include <utility>

#include "engine/document/DocumentConverter.h"
#include "engine/document/model/QtLengths.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/engine/document/PrintedText.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using QtLengths::pixelsPerInch;

constexpr double inch = 72;      // points
constexpr double tolerance = 1;  // points

// The box of `word` on the first page; a missing word fails the test.
QRectF boxOf(const std::map<std::string, QRectF>& places, const std::string& word) {
    const auto found = places.find(word);
    if (found == places.end()) {
        ADD_FAILURE() << "\"" << word << "\" is not on the page";
        return {};
    }
    return found->second;
}

struct IndentCase {
    const char* name;
    const char* fixture;  ///< under tests/data/documents
    const char* via;      ///< a format written and read again before printing, or nullptr
    bool header = true;   ///< whether the header's words print (in the body of a web page)
};

const IndentCase indentCases[] = {
    {"Odt", "lo_indents.odt", nullptr},
    {"Docx", "lo_indents.docx", nullptr},
    {"Rtf", "lo_indents.rtf", nullptr},
    {"Doc", "lo_indents.doc", nullptr},
    {"Html", "lo_indents.html", nullptr},
    {"DocxWrittenAsDocx", "lo_indents.docx", "docx"},
    {"OdtWrittenAsRtf", "lo_indents.odt", "rtf"},
    {"RtfWrittenAsHtml", "lo_indents.rtf", "html", false},  // a web page has no header
};

class PrintedIndents : public test::PrintedPdfTest,
                       public ::testing::WithParamInterface<IndentCase> {};

// Each indented paragraph stands beside one without: a left indent of 1 inch, a first line
// of 0.5 inch, a hanging first line at 0.5 inch under a 1-inch indent, a right indent of
// 1 inch, 24 points of space before, and a 1-inch indent in the header.
TEST_P(PrintedIndents, PrintAtTheSizeTheDocumentStates) {
    const IndentCase& c = GetParam();
    std::filesystem::path source = test::dataFile(std::string("documents/") + c.fixture);
    if (c.via) {
        QTextDocument first;
        readDocument(source, first);
        source = folder_.path() / (std::string("written.") + c.via);
        writeDocument(first, source, c.via);
    }
    QTextDocument text;
    readDocument(source, text);
    const auto places = test::wordPlaces(test::printed(text, folder_.path()), 1);
    const double left = boxOf(places, "Reference").left();
    EXPECT_NEAR(boxOf(places, "Lefted").left() - left, inch, tolerance);
    EXPECT_NEAR(boxOf(places, "Firsted").left() - left, inch / 2, tolerance);
    EXPECT_NEAR(boxOf(places, "Hanging").left() - left, inch / 2, tolerance);
    EXPECT_NEAR(boxOf(places, "Flushed").right() - boxOf(places, "Righted").right(), inch,
                tolerance);
    EXPECT_NEAR(boxOf(places, "Spaced").top() - boxOf(places, "Righted").bottom(), 24, tolerance);
    if (c.header) {
        EXPECT_NEAR(boxOf(places, "Headed").left() - boxOf(places, "Header").left(), inch,
                    tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, PrintedIndents, ::testing::ValuesIn(indentCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PrintedLengths = test::PrintedPdfTest;

QTextBlockFormat indented(double pixels) {
    QTextBlockFormat format;
    format.setLeftMargin(pixels);
    return format;
}

// The lengths Qt's layout scales itself print at their size too (tab stops, line heights,
// list levels, frame margins), and indents print at theirs inside tables and frames.
TEST_F(PrintedLengths, KeepTheirSizeInTablesFramesTabsAndLineHeights) {
    QTextDocument text;
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("Body"));
    QTextBlockFormat tabbed;
    tabbed.setTabPositions({QTextOption::Tab(2 * pixelsPerInch, QTextOption::LeftTab)});
    cursor.insertBlock(tabbed);
    cursor.insertText(QStringLiteral("Tab\tStop"));
    for (const auto& [type, words] : {std::pair{QTextBlockFormat::FixedHeight, "Fixed"},
                                      std::pair{QTextBlockFormat::MinimumHeight, "Minimum"}}) {
        QTextBlockFormat tall;
        tall.setLineHeight(pixelsPerInch, type);
        cursor.insertBlock(tall);
        cursor.insertText(QString::fromLatin1(words));
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("After") + QString::fromLatin1(words));
    }

    QTextTableFormat bare;
    bare.setBorder(0);
    bare.setCellPadding(0);
    bare.setCellSpacing(0);
    QTextTable* table = cursor.insertTable(1, 1, bare);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    cell.insertText(QStringLiteral("Cell"));
    cell.insertBlock(indented(pixelsPerInch));
    cell.insertText(QStringLiteral("Celled"));
    cursor.movePosition(QTextCursor::End);
    QTextListFormat list;
    list.setIndent(1);
    cursor.insertList(list);
    cursor.insertText(QStringLiteral("Listed"));
    QTextFrameFormat inset;
    inset.setLeftMargin(pixelsPerInch / 2);
    cursor.insertFrame(inset);
    cursor.insertText(QStringLiteral("Framed"));
    cursor.insertBlock(indented(pixelsPerInch));
    cursor.insertText(QStringLiteral("Inner"));

    const auto places = test::wordPlaces(test::printed(text, folder_.path()), 1);
    const double left = boxOf(places, "Body").left();
    EXPECT_NEAR(boxOf(places, "Stop").left() - left, 2 * inch, tolerance);
    // A fixed and a minimum line height of an inch, between lines of the font's height.
    EXPECT_NEAR(boxOf(places, "AfterFixed").top() - boxOf(places, "Stop").bottom(), inch,
                tolerance);
    EXPECT_NEAR(boxOf(places, "AfterMinimum").top() - boxOf(places, "AfterFixed").bottom(), inch,
                tolerance);
    EXPECT_NEAR(boxOf(places, "Cell").left(), left, tolerance);
    EXPECT_NEAR(boxOf(places, "Celled").left() - left, inch, tolerance);
    EXPECT_NEAR(boxOf(places, "Listed").left() - left, text.indentWidth() / pixelsPerInch * inch,
                tolerance);
    EXPECT_NEAR(boxOf(places, "Framed").left() - left, inch / 2, tolerance);
    EXPECT_NEAR(boxOf(places, "Inner").left() - left, 1.5 * inch, tolerance);
}

}  // namespace
}  // namespace kelvo
