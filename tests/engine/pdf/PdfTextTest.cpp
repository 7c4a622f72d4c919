/*
 * Checks the conversion to TXT, which takes the text layer of a PDF where there is one and
 * otherwise reads the pages as scans. textPage and scanPage build the two kinds of page, and
 * contentsOf reads back what was written. Text layers made here are compared with the whole
 * expected file; real documents and recognised scans are checked only by their beginning or by
 * words they must contain. Other tests make sure that an earlier file is kept and that a document
 * without text leaves no output.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PdfFixtures.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::FixturePage;
using test::TempFolder;

// Reads the bytes unchanged, so an exact comparison also notices a newline too many at the end.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

FixturePage textPage(std::vector<test::FixtureRun> lines) {
    FixturePage page;
    page.lines = std::move(lines);
    return page;
}

// Has no text layer, so its words can only come from reading the picture. The page takes scanOf's
// default 900 x 240 pixels at two pixels a point, which is 144 dpi. An empty `text` gives a blank
// scan.
FixturePage scanPage(const std::string& text) {
    FixturePage page;
    page.width = 450;
    page.height = 120;
    page.scan = test::scanOf(text);
    return page;
}

struct TextLayerCase {
    std::string name;
    std::vector<FixturePage> pages;
    // The whole file, which ends without a newline.
    std::string expected;
};

// Lines and pages are both joined by a single newline, and blank pages at either end leave no
// empty lines behind.
TEST(PdfText, WritesTheTextLayerTrimmed) {
    const std::vector<TextLayerCase> cases = {
        {"one page", {textPage({{"Hello world"}})}, "Hello world"},
        {"two lines", {textPage({{"First line"}, {"Second line"}})}, "First line\nSecond line"},
        {"pages", test::numberedPages(3), "Page 1\nPage 2\nPage 3"},
        {"blank pages around", {FixturePage{}, textPage({{"Middle"}}), FixturePage{}}, "Middle"},
        // A page that also holds a picture still gives its text layer, not recognised text.
        {"scan with a text layer",
         {[] {
             // Picture and layer hold different words, so the result shows which of them was read.
             FixturePage page = scanPage("Picture words");
             page.lines = {{"Layer words"}};
             return page;
         }()},
         "Layer words"},
    };
    for (const TextLayerCase& c : cases) {
        TempFolder folder;
        const auto source = folder.write("report.pdf", test::pdfBytes(c.pages));
        const auto before = test::snapshotOf(source);

        const auto made = test::filesOf(test::runAndWait("txt", source));

        ASSERT_EQ(made, std::vector{folder / "report.txt"}) << c.name;
        EXPECT_EQ(contentsOf(made[0]), c.expected) << c.name;
        EXPECT_EQ(test::snapshotOf(source), before);
        EXPECT_EQ(folder.names(), (std::set<std::string>{"report.pdf", "report.txt"}));
    }
}

TEST(PdfText, NeverReplacesAnEarlierTextFile) {
    TempFolder folder;
    const auto source = folder.write("report.pdf", test::pdfBytes(test::numberedPages(1)));
    // The name is taken by a file that no conversion made, and it has to be respected just the
    // same.
    folder.write("report.txt", "mine");
    EXPECT_EQ(test::filesOf(test::runAndWait("txt", source)), std::vector{folder / "report 2.txt"});
    EXPECT_EQ(contentsOf(folder / "report.txt"), "mine");
}

TEST(PdfText, ReadsTheTextOfRealFiles) {
    struct Case {
        std::string data;
        std::string begins;
    };
    const std::vector<Case> cases = {
        {"pdf/pdfjs_tracemonkey.pdf", "Trace-based Just-in-Time Type Specialization for Dynamic"},
        {"pdf/pdfjs_vertical.pdf", "あいうえお\n日本語"},
        {"pdf/pdfjs_rotation.pdf", "This is my first page with normal layout."},
        {"pdf/pdfjs_scan-bad.pdf", "pdf.js"},  // damaged: its cross-reference table is rebuilt
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto source = test::copyOfDataFile(c.data, folder / "paper.pdf");
        const auto made = test::filesOf(test::runAndWait("txt", source));
        ASSERT_EQ(made.size(), 1u) << c.data;
        // Only the beginning is compared, so the layout of the remaining text is left open.
        EXPECT_TRUE(contentsOf(made[0]).starts_with(c.begins)) << c.data;
    }
}

// Scanned pages are set apart by an empty line, whereas pages with a text layer are joined by one
// newline.
TEST(PdfText, ReadsScansPageByPageWithABlankLineBetween) {
    TempFolder folder;
    const auto source =
        folder.write("scan.pdf", test::pdfBytes({scanPage("First page"), scanPage("Second page")}));

    const auto made = test::filesOf(test::runAndWait("txt", source));

    ASSERT_EQ(made, std::vector{folder / "scan.txt"});
    const std::string text = contentsOf(made[0]);
    const size_t first = text.find("First page");
    const size_t second = text.find("Second page");
    // Both phrases must be there before the text is cut at them, as substr throws when it starts
    // at npos.
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    // Searches only the stretch from the first phrase to the second, so an empty line elsewhere
    // does not count.
    EXPECT_NE(text.substr(first, second - first).find("\n\n"), std::string::npos) << text;
}

TEST(PdfText, ReadsARealScan) {
    TempFolder folder;
    const auto source =
        test::copyOfDataFile("pdf/pdfjs_images_1bit_grayscale.pdf", folder / "labels.pdf");
    const auto made = test::filesOf(test::runAndWait("txt", source));
    ASSERT_EQ(made.size(), 1u);
    // One word is enough: recognition of a real picture may differ in small ways elsewhere.
    EXPECT_NE(contentsOf(made[0]).find("FlateDecode"), std::string::npos);
}

// A default FixturePage has neither text nor picture, while the blank scan has a picture with
// nothing written on it. All of them get the same sentence, and no empty report.txt may be left.
TEST(PdfText, SaysSoWhenNeitherLayerNorScanHoldsText) {
    const std::vector<std::pair<std::string, std::vector<FixturePage>>> cases = {
        {"blank page", {FixturePage{}}},
        {"two blank pages", {FixturePage{}, FixturePage{}}},
        {"blank scan", {scanPage("")}},
    };
    for (const auto& [name, pages] : cases) {
        TempFolder folder;
        const auto source = folder.write("report.pdf", test::pdfBytes(pages));
        EXPECT_EQ(test::failureOf(test::runAndWait("txt", source)), "I found no text in this PDF")
            << name;
        EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"}) << name;
    }
}

}  // namespace
}  // namespace kelvo
