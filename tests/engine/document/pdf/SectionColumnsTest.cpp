// Sections of two and three columns print in their columns where LibreOffice prints them:
// the same document as OpenDocument, Word and RTF, each against LibreOffice's PDF of it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/document/PrintedText.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

struct Place {
    int page;
    double left;
    double top;
};

// The places LibreOffice prints the fixture's marked words at, by format and word.
std::map<std::string, std::map<std::string, Place>> libreOfficePlaces() {
    std::ifstream in(dataFile("documents/made/lo_columns.txt"));
    std::map<std::string, std::map<std::string, Place>> places;
    std::string format, word;
    Place place{};
    while (in >> format >> word >> place.page >> place.left >> place.top) {
        places[format][word] = place;
    }
    return places;
}

class SectionColumns : public PrintedPdfTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SectionColumns, ColumnsStartWhereLibreOfficeStartsThem) {
    const std::string format = GetParam();
    const auto expected = libreOfficePlaces()[format];
    ASSERT_FALSE(expected.empty()) << "no places for " << format;
    auto text = readRich(dataFile("documents/made/lo_columns." + format));
    const auto pdf = printed(*text, folder_.path());
    const auto places = wordPlaces(pdf, 1);
    // Across, the columns' edges are the page's: a word starts within a few points of
    // LibreOffice's. Down, lines differ a little in height, but each word keeps its order.
    constexpr double across = 3;
    for (const auto& [word, place] : expected) {
        SCOPED_TRACE(word);
        ASSERT_EQ(place.page, 1);
        ASSERT_TRUE(places.count(word)) << "not on page 1";
        EXPECT_NEAR(places.at(word).left(), place.left, across);
    }
    const auto topOf = [&](const char* word) { return places.at(word).top(); };
    // The two columns balanced: the second starts level with the first, and the text after
    // the section starts below both.
    EXPECT_LT(topOf("TwoColA"), topOf("TwoColF"));
    EXPECT_LT(topOf("TwoColF"), topOf("Between"));
    EXPECT_LT(topOf("Opening"), topOf("TwoColA"));
    // Each column break starts a column at the top of the section.
    for (const char* word : {"ThreeColTwo", "ThreeColThree"}) {
        EXPECT_NEAR(topOf(word), topOf("ThreeColOne"), 1) << word;
    }
    EXPECT_LT(topOf("Between"), topOf("ThreeColOne"));
    EXPECT_LT(topOf("ThreeColOne"), topOf("Closing"));
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
}

INSTANTIATE_TEST_SUITE_P(Formats, SectionColumns, ::testing::Values("odt", "docx", "rtf"));

}  // namespace
}  // namespace kelvo::test
