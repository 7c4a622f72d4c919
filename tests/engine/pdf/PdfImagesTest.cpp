/*
 * Checks what turning a PDF into PNG or JPG leaves on disk: file names, folders, pixel sizes and
 * an untouched source. Each test puts a PDF into a folder, runs the conversion through runAndWait,
 * and compares the returned paths and the folder's listing with exact expectations. The
 * parameterised cases cover documents of two or more pages, which give a folder of numbered
 * images; the plain tests cover single pages, name clashes, a read-only source folder and a full
 * disk. The expected names are built here rather than taken from the engine, so a missing, extra
 * or misnumbered page shows up as a difference between two sets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vips/vips8>

#include <fstream>
#include <random>

#include "PdfFixtures.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunSync.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::FixturePage;
using test::SmallDisk;
using test::TempFolder;

// Returns a set because directory_iterator promises no order. Subfolders appear by name and are
// not entered.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Takes a list of numbers rather than a range, so that a skipped page can leave a gap. Numbers are
// padded with zeros to `width` digits: "report", 7, 2 and "png" give "report-07.png".
std::set<std::string> pageNames(const std::string& base, std::initializer_list<int> numbers,
                                int width, const std::string& extension) {
    std::set<std::string> names;
    for (int number : numbers) {
        const std::string digits = std::to_string(number);
        std::string name = base + "-";
        // Without the max, a number longer than the width, such as 100 at width 2, would give -1,
        // which size_t turns into a huge length.
        name.append(size_t(std::max(0, width - int(digits.size()))), '0');
        name += digits;
        name += ".";
        name += extension;
        names.insert(std::move(name));
    }
    return names;
}

// Pages 1 to `count` without a gap; a count of 0 gives an empty set.
std::set<std::string> pageRange(const std::string& base, int count, int width,
                                const std::string& extension) {
    std::set<std::string> names;
    for (int number = 1; number <= count; ++number) {
        names.merge(pageNames(base, {number}, width, extension));
    }
    return names;
}

// It still counts as a page of the document, so it uses up its number without giving an image.
FixturePage emptyPage() {
    FixturePage page;
    page.height = 0;  // nothing to draw
    return page;
}

struct FolderCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and no name twice.
    std::string name;
    std::vector<FixturePage> pages;
    std::string optionId;
    // Bare file names inside the made folder, not paths.
    std::set<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

class PageFolder : public ::testing::TestWithParam<FolderCase> {};

// What anything new in a folder gets: everything but the bits the user's mask takes away.
std::filesystem::perms usualFolderPermissions() {
    // The mask can only be read by setting it, so it is cleared and put straight back. It belongs
    // to the whole process, and everything made later depends on the second call.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0777 & ~022 = 0755.
    return std::filesystem::perms(0777 & ~mask);
}

TEST_P(PageFolder, HoldsOneNumberedImagePerDrawablePage) {
    const FolderCase& c = GetParam();
    TempFolder folder;
    const auto source = folder.write("report.pdf", test::pdfBytes(c.pages));
    const auto before = test::snapshotOf(source);

    const auto made = test::filesOf(test::runAndWait(c.optionId, source));

    // This has to be an ASSERT, since the lines below index made[0].
    ASSERT_EQ(made, std::vector{folder / "report pages"});
    EXPECT_EQ(namesIn(made[0]), c.expected);
    // A folder made with mkdtemp, for example, would have 0700 whatever the mask, and would fail
    // here.
    EXPECT_EQ(std::filesystem::status(made[0]).permissions(), usualFolderPermissions());
    // The listing is exact, so a temporary file left beside the source fails too.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"report.pdf", "report pages"}));
    EXPECT_EQ(test::snapshotOf(source), before);
}

// The page counts lie around the changes in width: 9 and 99 pages use two digits, 100 use three
// and 2000 use four, so two is the least. In SecondPageEmpty the third page keeps the number 3
// instead of moving up. The huge page would need 200,000 x 200,000 pixels at twice its size; it is
// left out while page 1 still comes out. The long documents have tiny pages to keep the drawing
// short.
INSTANTIATE_TEST_SUITE_P(
    Documents, PageFolder,
    ::testing::Values(
        FolderCase{"TwoPagesJpg", test::numberedPages(2), "jpg", pageRange("report", 2, 2, "jpg")},
        FolderCase{"NinePages", test::numberedPages(9), "png", pageRange("report", 9, 2, "png")},
        FolderCase{"NinetyNinePages", test::numberedPages(99, 20, 10), "png",
                   pageRange("report", 99, 2, "png")},
        FolderCase{"HundredPages", test::numberedPages(100, 20, 10), "png",
                   pageRange("report", 100, 3, "png")},
        FolderCase{"TwoThousandPages", test::numberedPages(2000, 10, 5), "png",
                   pageRange("report", 2000, 4, "png")},
        FolderCase{"SecondPageEmpty",
                   {test::numberedPages(1)[0], emptyPage(), test::numberedPages(1)[0]},
                   "png",
                   pageNames("report", {1, 3}, 2, "png")},
        FolderCase{"HugePageSkipped",
                   {test::numberedPages(1)[0], test::numberedPages(1, 100000, 100000)[0]},
                   "jpg",
                   pageNames("report", {1}, 2, "jpg")}),
    [](const auto& info) { return info.param.name; });

// A single page gets neither folder nor number. Sizes are points times two, with the sides swapped
// for a quarter turn: 595 x 842 turned by 270 gives 842 * 2 = 1684 across and 595 * 2 = 1190 down.
TEST(PageImages, AOnePagePdfGivesOneImageOfThePageAtTwiceItsSize) {
    struct Case {
        FixturePage page;
        std::string optionId;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {{200, 100, 0, {{"Kelvo"}}, {}}, "png", 400, 200},
        {{200, 100, 90, {{"Kelvo"}}, {}}, "png", 200, 400},
        {{595, 842, 270, {{"Kelvo"}}, {}}, "jpg", 1684, 1190},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto source = folder.write("report.pdf", test::pdfBytes({c.page}));

        const auto made = test::filesOf(test::runAndWait(c.optionId, source));

        ASSERT_EQ(made, std::vector{folder / ("report." + c.optionId)});
        const vips::VImage image = vips::VImage::new_from_file(made[0].c_str());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(image.bands(), 1);  // black text: a page without colour is written in grey
        // The source and its image, and nothing else.
        EXPECT_EQ(folder.names().size(), 2u);
    }
}

// The added number goes before the extension of an image but at the end of a folder's name. Inside
// the second folder the page names stay as they were in the first.
TEST(PageImages, NeverReplaceEarlierOutputs) {
    TempFolder folder;
    const auto onePage = folder.write("memo.pdf", test::pdfBytes(test::numberedPages(1)));
    const auto twoPages = folder.write("report.pdf", test::pdfBytes(test::numberedPages(2)));

    EXPECT_EQ(test::filesOf(test::runAndWait("png", onePage)), std::vector{folder / "memo.png"});
    EXPECT_EQ(test::filesOf(test::runAndWait("png", onePage)), std::vector{folder / "memo 2.png"});
    EXPECT_EQ(test::filesOf(test::runAndWait("jpg", twoPages)),
              std::vector{folder / "report pages"});
    const auto again = test::filesOf(test::runAndWait("jpg", twoPages));

    ASSERT_EQ(again, std::vector{folder / "report pages 2"});
    EXPECT_EQ(namesIn(again[0]), pageRange("report", 2, 2, "jpg"));
    // The first folder must still hold just its own two pages, so the second run put nothing into
    // it.
    EXPECT_EQ(namesIn(folder / "report pages"), pageRange("report", 2, 2, "jpg"));
}

TEST(PageImages, RealPagesComeOutUprightAtTwiceTheirSize) {
    TempFolder folder;
    const auto source = test::copyOfDataFile("pdf/pdfjs_rotation.pdf", folder / "rotation.pdf");

    const auto made = test::filesOf(test::runAndWait("png", source));

    ASSERT_EQ(made, std::vector{folder / "rotation pages"});
    const auto first = vips::VImage::new_from_file((made[0] / "rotation-01.png").c_str());
    const auto second = vips::VImage::new_from_file((made[0] / "rotation-02.png").c_str());
    // Twice 612 x 792 points, the US Letter size; the second page has its sides swapped.
    EXPECT_EQ(std::pair(first.width(), first.height()), std::pair(1224, 1584));
    EXPECT_EQ(std::pair(second.width(), second.height()), std::pair(1584, 1224));
}

// Encrypted with an empty user password: it opens without one, as in any viewer.
TEST(PageImages, AnEmptyPasswordIsNoLock) {
    TempFolder folder;
    const auto source = test::copyOfDataFile("pdf/pdfjs_empty_protected.pdf", folder / "form.pdf");

    const auto made = test::filesOf(test::runAndWait("png", source));

    ASSERT_EQ(made, std::vector{folder / "form.png"});
    const vips::VImage image = vips::VImage::new_from_file(made[0].c_str());
    EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(1224, 1584));
}

// One page and several get different sentences. In both cases even an empty output folder would
// count as a leftover.
TEST(PageImages, AnUndrawableDocumentLeavesNothing) {
    const std::vector<std::pair<std::vector<FixturePage>, std::string>> cases = {
        {{emptyPage()}, "I couldn't draw the page"},
        {{emptyPage(), emptyPage()}, "I couldn't draw any page of this PDF"},
    };
    for (const auto& [pages, expected] : cases) {
        for (const std::string id : {"png", "jpg"}) {
            TempFolder folder;
            const auto source = folder.write("report.pdf", test::pdfBytes(pages));
            EXPECT_EQ(test::failureOf(test::runAndWait(id, source)), expected);
            EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"});
        }
    }
}

class PageImagesElsewhere : public test::ScopedHome {};

TEST_F(PageImagesElsewhere, GoToDownloadsWhenTheSourceFolderIsReadOnly) {
    test::ReadOnlyFolder source("report.pdf", test::pdfBytes(test::numberedPages(3)));
    // Skipped rather than failed, as permission bits do not hold back root, for instance.
    if (!source.usable()) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    const auto made = test::filesOf(test::runAndWait("png", source.file("report.pdf")));

    ASSERT_EQ(made, std::vector{home_ / "Downloads" / "report pages"});
    EXPECT_EQ(namesIn(made[0]), pageRange("report", 3, 2, "png"));
}

// Noise does not compress, so each page image needs about as much room as its pixels.
FixturePage noisePage(unsigned seed) {
    // Seeded by the caller, so a page has the same pixels on every run and the twelve pages differ
    // from each other.
    std::mt19937 random(seed);
    FixturePage page;
    page.width = 150;
    page.height = 150;
    // One picture pixel a point; drawn at twice the size, the page becomes the 300 x 300 image
    // that the size of the disk is worked out from.
    page.scan = {150, 150, std::string(std::size_t{150} * 150, '\0')};
    for (char& pixel : page.scan.pixels) {
        pixel = char(random() & 0xff);
    }
    return page;
}

// At about 90,000 bytes an image, twelve pages need some 1,080,000 bytes, while the disk has
// 360,000 beyond the PDF, so writing must fail part way. The run has to report that and still
// leave the finished pages in their folder under its final name.
TEST(PageImages, PagesWrittenBeforeTheDiskFillsUpStay) {
    std::vector<FixturePage> pages;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        pages.push_back(noisePage(seed));
    }
    const std::string pdf = test::pdfBytes(pages);
    // Room for the source and a few page images (300 x 300 pixels of grey noise each, one byte
    // a pixel).
    test::SmallDisk disk(pdf.size() + std::size_t{4} * 300 * 300);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small file system can only be mounted as root";
    }
    // The unnamed stream is closed at the end of this statement, so the whole file is written
    // before the conversion opens it.
    std::ofstream(disk.path() / "report.pdf", std::ios::binary) << pdf;

    const auto result = test::runAndWait("png", disk.path() / "report.pdf");

    // Only that there is a failure sentence matters here, not its wording.
    EXPECT_FALSE(test::failureOf(result).empty());
    ASSERT_TRUE(std::filesystem::exists(disk.path() / "report pages"));
    EXPECT_EQ(namesIn(disk.path()), (std::set<std::string>{"report.pdf", "report pages"}));
    const auto written = namesIn(disk.path() / "report pages");
    // With no page written, or all of them, the disk did not fill up part way and the checks below
    // would show nothing.
    ASSERT_FALSE(written.empty());
    ASSERT_LT(written.size(), pages.size());
    // The pages that stay must be the first ones without a gap: three files have to be report-01
    // to report-03.
    EXPECT_EQ(written, pageRange("report", int(written.size()), 2, "png"));
    for (const std::string& name : written) {  // whole images only
        // libvips reads pixels only when they are asked for, so opening a file proves little more
        // than its header. avg() decodes the whole image, and "fail" turns a cut-off file into an
        // error instead of a warning.
        const auto image =
            vips::VImage::new_from_file((disk.path() / "report pages" / name).c_str(),
                                        vips::VImage::option()->set("fail", true));
        EXPECT_NO_THROW(image.avg()) << name;
    }
}

}  // namespace
}  // namespace kelvo
