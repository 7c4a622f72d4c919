// The report of make_web_documents.py as Markdown, as pandoc's page and as LibreOffice's page,
// converted and checked through what comes out: PDF rows, pictures and title, plain text rows.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <sstream>

#include "engine/document/DocumentConverter.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::string contentOf(const std::filesystem::path& file) {
    return test::snapshotOf(file).bytes;
}

// The lines of a text with each run of blanks made one blank, ends trimmed.
std::vector<std::string> rowsOf(const std::string& text) {
    // PDF layout text sets columns apart by a varying number of blanks. Reading word by word turns
    // "North    120   1,200.00" into "North 120 1,200.00", which can be compared. An empty line
    // gives an empty row.
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string row;
        for (std::string word; words >> word;) {
            row += (row.empty() ? "" : " ") + word;
        }
        rows.push_back(row);
    }
    return rows;
}

// Compares whole rows, not parts of them: "East 0.00" is not found in a line that holds anything
// more.
bool hasRow(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The fixture, with the pictures it names, copied into `folder`; the made file.
std::filesystem::path convert(const TempFolder& folder, const std::string& name,
                              const std::string& optionId) {
    // Both pictures are copied whichever page is converted, since the pages name different ones.
    for (const std::string& file :
         {name, std::string("web_chart.png"), std::string("lo_web_report_chart.png")}) {
        // A test may call this more than once with the same folder, and copy_file throws when its
        // target exists, so files already there are left alone.
        if (!std::filesystem::exists(folder / file)) {
            std::filesystem::copy_file(test::dataFile("documents/" + file), folder / file);
        }
    }
    const auto made = test::filesOf(test::runAndWait(optionId, folder / name));
    // No result, or more than one, gives an empty path, which callers can test before they read
    // the file.
    return made.size() == 1 ? made[0] : std::filesystem::path();
}

class WebReport : public ::testing::TestWithParam<std::string> {};

TEST_P(WebReport, PrintsItsTableRowsPictureAndNestedLists) {
    // The checks below read the PDF with poppler's command line tools, so without them the test is
    // skipped and not failed.
    if (!test::popplerToolsInstalled()) {
        GTEST_SKIP() << "needs poppler-utils";
    }
    TempFolder folder;
    const auto pdf = convert(folder, GetParam(), "pdf");
    ASSERT_FALSE(pdf.empty());
    const auto rows = rowsOf(test::pdfLayoutText(pdf));
    // East has no units, so its row closes up to "East 0.00". "2. hotels" is the second item of a
    // nested list, and the last sentence shows that the page was printed to its end.
    for (const char* row : {"Region Units Revenue", "North 120 1,200.00", "South 80 950.50",
                            "East 0.00", "2. hotels", "The end of the report."}) {
        EXPECT_TRUE(hasRow(rows, row)) << GetParam() << ": " << row;
    }
    // Exactly one: none would mean the picture was not found beside the page, two that it was
    // printed twice.
    EXPECT_EQ(test::pdfImageCount(pdf), 1) << GetParam();
    EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "1") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Sources, WebReport,
                         ::testing::Values("web_report.md", "pandoc_web_report.html",
                                           "lo_web_report.html"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so the dot before the extension is replaced.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(WebReportText, HasARowALineWithCellsApartByTabs) {
    TempFolder folder;
    for (const std::string name : {"web_report.md", "pandoc_web_report.html"}) {
        const auto made = convert(folder, name, "txt");
        ASSERT_FALSE(made.empty()) << name;
        const std::string text = contentOf(made);
        // Cells are parted by single tabs. East's empty cell still has its place, as two tabs in a
        // row, so the revenue stays in the third column. The rows are searched as one piece, which
        // also rules out blank lines between them.
        EXPECT_NE(text.find("Region\tUnits\tRevenue\nNorth\t120\t1,200.00\nSouth\t80\t950.50\n"
                            "East\t\t0.00"),
                  std::string::npos)
            << name << ":\n"
            << text;
    }
}

// The expected lines come from lists within lists. The inner numbers start again at 1 under a
// bullet, and the outer list goes on with 2 after them, so each list must keep its own count. The
// bytes E2 80 A2 are the bullet in UTF-8.
TEST(WebReportMarkdown, ItemsTakeTheMarkerOfTheirOwnList) {
    TempFolder folder;
    const std::string text = contentOf(convert(folder, "web_report.md", "txt"));
    for (const char* line :
         {"\n1. Gather", "\n\xE2\x80\xA2  office costs\n", "\n\xE2\x80\xA2  travel\n",
          "\n1. flights\n", "\n2. hotels\n", "\n2. Write the summary\n", "struck"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(PandocPage, PrintsItsTitleAndTextAtThePrintSizes) {
    if (!test::popplerToolsInstalled()) {
        GTEST_SKIP() << "needs poppler-utils";
    }
    TempFolder folder;
    const auto pdf = convert(folder, "pandoc_web_report.html", "pdf");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(test::pdfInfo(pdf, "Title"), "Quarterly Report");
    // Words in reading order; the first two are the heading, then the body's.
    const auto boxes = test::wordBoxes(pdf, 1);
    // Guards the reads of boxes[0] and boxes[3] below.
    ASSERT_GT(boxes.size(), 4u);
    const double heading = boxes[0].height();
    const double body = boxes[3].height();
    // The page's print rules set its body in 12 points; its level-1 heading is twice that.
    EXPECT_GT(body, 11);
    EXPECT_LT(body, 17);
    // The factor of 1.6 leaves room for rounding and the shape of the boxes, yet a heading printed
    // at the body's size fails.
    EXPECT_GT(heading, 1.6 * body);
}

// Writes the report as HTML, moves only that file to another folder and reads it there. The
// pictures stay behind, so the page has to carry its own.
TEST(WebReportHtml, ReadsBackAsATableAndCarriesItsPicture) {
    TempFolder folder;
    const auto made = convert(folder, "web_report.md", "html");
    ASSERT_FALSE(made.empty());
    TempFolder elsewhere;
    const auto copy = elsewhere.write("copy.html", contentOf(made));
    ResourceLimitedDocument back;
    back.allowFilesIn(elsewhere.path());
    readDocument(copy, back);
    back.removeMissingPictures();
    // The cursor found at "Revenue" gives the table around it, or null when the word is missing or
    // stands outside a table.
    const QTextTable* table = back.find(u"Revenue"_qs).currentTable();
    ASSERT_NE(table, nullptr);
    // The heading row and one row each for North, South and East.
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->columns(), 3);
    // Row 1, column 2 is North's revenue, whose column is set to the right. The mask drops the
    // vertical bits, which would otherwise make the comparison fail.
    EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().blockFormat().alignment() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_GE(table->format().border(), 1);
    // The picture is written into the page as base64 text in a data URI, not as a link to a file.
    EXPECT_NE(contentOf(made).find("<img src=\"data:image/png;base64,"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
