// A document's sections print on their own pages: each its paper and orientation, its header
// and footer (or the one before it in force), even pages with their own where asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/document/PrintedText.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

class SectionPages : public PrintedPdfTest {};

struct PageCase {
    const char* size;    // as pdfinfo gives it
    const char* body;    // words of the page's own text
    const char* header;  // nullptr: none
    bool footer;         // the three-part footer of the first section
};

TEST_F(SectionPages, EachSectionKeepsItsPaperAndHeaders) {
    auto text = readRich(dataFile("documents/made/pydocx_sections.docx"));
    const auto pdf = printed(*text, folder_.path());
    // Even pages take the even header in force (none before the third section), odd pages
    // the default one; a section naming none keeps those of the section before.
    const std::vector<PageCase> pages = {
        {"595 x 842", "Section1 opens", "Opening header", true},
        {"842 x 595", "Section2 is printed", nullptr, false},
        {"612 x 792", "Section3 page 1", "Letter header", true},
        {"612 x 792", "Section3 page 2", "Even header", false},
        {"612 x 792", "Section3 page 3", "Letter header", true},
        {"420 x 595", "Section4 closes", "Even header", false},
    };
    ASSERT_EQ(pdfInfo(pdf, "Pages"), std::to_string(pages.size()));
    const std::vector<std::string> headers = {"Opening header", "Letter header", "Even header"};
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const int page = static_cast<int>(index) + 1;
        SCOPED_TRACE("page " + std::to_string(page));
        const PageCase& expected = pages[index];
        const std::string info =
            runProgram("/usr/bin/pdfinfo",
                       {"-f", std::to_string(page), "-l", std::to_string(page), pdf.string()})
                .standardOutput;
        EXPECT_NE(info.find(expected.size), std::string::npos) << info;
        const std::string words = pdfPageText(pdf, page);
        EXPECT_NE(words.find(expected.body), std::string::npos) << words;
        for (const std::string& header : headers) {
            EXPECT_EQ(words.find(header) != std::string::npos,
                      expected.header && header == expected.header)
                << header << " in: " << words;
        }
        EXPECT_EQ(words.find("Centre part") != std::string::npos, expected.footer) << words;
    }
}

// The footer's centre and right tab stops: the middle part centred in the column, the last
// ending at its right edge (A4, 90-point margins).
TEST_F(SectionPages, FooterTabStopsCentreAndRightAlignTheirParts) {
    auto text = readRich(dataFile("documents/made/pydocx_sections.docx"));
    const auto pdf = printed(*text, folder_.path());
    const auto places = wordPlaces(pdf, 1);
    ASSERT_TRUE(places.count("Left") && places.count("Centre") && places.count("Right"));
    constexpr double left = 90;
    constexpr double right = 595 - 90;
    constexpr double slack = 3;
    EXPECT_NEAR(places.at("Left").left(), left, slack);
    const auto centreWords = placedWordsStarting(pdf, 1, "part");
    ASSERT_EQ(centreWords.size(), 3u);
    // "Centre part" around the middle, "Right part" ending at the right edge.
    EXPECT_NEAR((places.at("Centre").left() + centreWords[1].box.right()) / 2, (left + right) / 2,
                slack);
    EXPECT_NEAR(centreWords[2].box.right(), right, slack);
}

}  // namespace
}  // namespace kelvo::test
