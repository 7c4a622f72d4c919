// Table rows print at the heights their document states, as LibreOffice prints them (the
// places of its words were taken by tests/data/documents/made/make-table-fixtures.py): a row
// of at least 40 points and one of exactly 30 take that room, and a row whose text needs more
// than its stated least takes what the text needs.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

constexpr double withinPoints = 2;

TEST(PrintedRowHeights, RowsTakeTheirStatedHeightsAsLibreOfficePrintsThem) {
    if (!popplerToolsInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    const std::filesystem::path source = folder / "rows.docx";
    std::filesystem::copy_file(dataFile("documents/made/pydocx_row_heights.docx"), source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    const std::map<std::string, QRectF> ours = wordPlaces(filesOf(result).front(), 1);
    std::map<std::string, double> theirs;
    std::ifstream expected(dataFile("documents/made/pydocx_row_heights.txt"));
    std::string word;
    double top = 0;
    while (expected >> word >> top) {
        theirs[word] = top;
    }
    for (const char* row : {"RowAuto", "RowAtLeast", "RowExact", "RowSmall", "RowLast"}) {
        ASSERT_TRUE(ours.count(row)) << row << " is not printed";
        ASSERT_TRUE(theirs.count(row)) << row << " is not in the expected places";
    }
    const auto ourPitch = [&](const char* row, const char* next) {
        return ours.at(next).top() - ours.at(row).top();
    };
    const auto theirPitch = [&](const char* row, const char* next) {
        return theirs.at(next) - theirs.at(row);
    };
    // The table starts where LibreOffice starts it, below the paragraph and the space after
    // it.
    EXPECT_NEAR(ours.at("RowAuto").top(), theirs.at("RowAuto"), withinPoints);
    // Rows that state no height are as tall as their text with Word's cell margins, none
    // above or below it.
    for (const auto& [row, next] :
         {std::pair{"RowAuto", "RowAtLeast"}, std::pair{"RowSmall", "RowLast"},
          std::pair{"RowLast", "AfterTable"}}) {
        ASSERT_TRUE(ours.count(next) && theirs.count(next)) << next;
        EXPECT_NEAR(ourPitch(row, next), theirPitch(row, next), withinPoints) << row;
    }
    EXPECT_NEAR(ourPitch("RowAtLeast", "RowExact"), theirPitch("RowAtLeast", "RowExact"),
                withinPoints);
    EXPECT_NEAR(ourPitch("RowExact", "RowSmall"), theirPitch("RowExact", "RowSmall"), withinPoints);
    // Six points at least: the text's own height wins, as in a row that states none.
    EXPECT_NEAR(ourPitch("RowSmall", "RowLast"), ourPitch("RowAuto", "RowAtLeast"), 0.5);
}

// RTF states a row's height with \trrh: at least so many twips, or exactly as many when
// negative.
TEST(PrintedRowHeights, RtfRowsTakeTheirStatedHeights) {
    if (!popplerToolsInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    const char* const row = "\\trowd\\trrh%d\\cellx3000 %s\\cell\\row\n";
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\fs22\n";
    for (const auto& [height, word] : {std::pair{0, "RowAuto"}, std::pair{800, "RowAtLeast"},
                                       std::pair{-600, "RowExact"}, std::pair{0, "RowLast"}}) {
        char line[128];
        std::snprintf(line, sizeof line, row, height, word);
        rtf += line;
    }
    rtf += "\\pard After.\\par}";
    const ConvertResult result = runAndWait("pdf", folder.write("rows.rtf", rtf));
    ASSERT_EQ(failureOf(result), "");
    const std::map<std::string, QRectF> ours = wordPlaces(filesOf(result).front(), 1);
    for (const char* word : {"RowAuto", "RowAtLeast", "RowExact", "RowLast"}) {
        ASSERT_TRUE(ours.count(word)) << word << " is not printed";
    }
    EXPECT_NEAR(ours.at("RowExact").top() - ours.at("RowAtLeast").top(), 40, withinPoints);
    EXPECT_NEAR(ours.at("RowLast").top() - ours.at("RowExact").top(), 30, withinPoints);
}

}  // namespace
}  // namespace kelvo::test
