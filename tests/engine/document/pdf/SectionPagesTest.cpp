// A document's sections print on their own pages: each its paper and orientation, its header
// and footer (or the one before it in force), even pages with their own where asked.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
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

// The page sizes LibreOffice prints `format`'s copy of the master page fixture on, in whole
// points ("595x842"), page by page.
std::vector<std::string> libreOfficePageSizes(const std::string& format) {
    std::ifstream in(dataFile("documents/made/lo_section_pages.txt"));
    std::vector<std::string> sizes;
    std::string kind, size;
    int page = 0;
    while (in >> kind >> page >> size) {
        if (kind == format) {
            const auto cross = size.find('x');
            sizes.push_back(std::to_string(std::lround(std::stod(size.substr(0, cross)))) + "x" +
                            std::to_string(std::lround(std::stod(size.substr(cross + 1)))));
        }
    }
    return sizes;
}

// pdfinfo's "Page size" of one page in whole points.
std::string pageSize(const std::filesystem::path& pdf, int page) {
    std::string info = runProgram("/usr/bin/pdfinfo", {"-f", std::to_string(page), "-l",
                                                       std::to_string(page), pdf.string()})
                           .standardOutput;
    const auto at = info.find("size:");
    if (at == std::string::npos) {
        return info;
    }
    std::istringstream words(info.substr(at + 5));
    double width = 0, height = 0;
    std::string by;
    words >> width >> by >> height;
    return std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height));
}

class MasterPages : public PrintedPdfTest, public ::testing::WithParamInterface<const char*> {};

// OpenDocument's master pages, started by paragraph styles, and RTF's sections (\sect with
// \pgwsxn, \pghsxn, \lndscpsxn and the section's margins): each run of pages on its paper,
// with its own header.
TEST_P(MasterPages, EachRunOfPagesKeepsItsPaperAndHeader) {
    const std::string format = GetParam();
    const std::vector<std::string> expected = libreOfficePageSizes(format);
    ASSERT_EQ(expected.size(), 4u);
    auto text = readRich(dataFile("documents/made/lo_section_pages." + format));
    const auto pdf = printed(*text, folder_.path());
    ASSERT_EQ(pdfInfo(pdf, "Pages"), "4");
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"PageOne", "Portrait header"},
        {"PageTwo", "Landscape header"},
        {"PageThree", "Landscape header"},
        {"PageFour", "Letter header"},
    };
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(pageSize(pdf, page), expected[page - 1]);
        const std::string words = pdfPageText(pdf, page);
        const auto& [body, header] = pages[page - 1];
        EXPECT_NE(words.find(body), std::string::npos) << words;
        for (const char* other : {"Portrait header", "Landscape header", "Letter header"}) {
            EXPECT_EQ(words.find(other) != std::string::npos, std::string(other) == header)
                << other << " in: " << words;
        }
    }
    // The letter pages' 1.5-inch margins.
    const auto places = wordPlaces(pdf, 4);
    ASSERT_TRUE(places.count("PageFour"));
    EXPECT_NEAR(places.at("PageFour").left(), 108, 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, MasterPages, ::testing::Values("odt", "rtf"));

}  // namespace
}  // namespace kelvo::test
