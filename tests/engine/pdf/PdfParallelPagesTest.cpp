/*
 * Checks that drawing a PDF's pages on several threads gives the same images under the same
 * numbers as drawing them one by one. Both tests build a document with pages of uneven cost and
 * convert it through ConvertEngine::runHere, with a RunControl that sets the thread budget. The
 * first compares each written file with a drawing of that page made in the test itself; the second
 * compares a run on one thread with a run on four. Pixels are compared, not file bytes.
 */
#include <gtest/gtest.h>
#include <vips/vips8>

#include <random>

#include "PdfFixtures.h"
#include "engine/ConvertEngine.h"
#include "engine/core/RunControl.h"
#include "engine/pdf/PageImage.h"
#include "engine/pdf/PdfOpening.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::FixturePage;
using test::TempFolder;

// Pages that take very different times to draw, so that threads finish them out of order:
// small numbered pages, every fourth one large and full of noise, one with nothing to draw.
std::vector<FixturePage> unevenPages(size_t count, size_t emptyPosition) {
    std::vector<FixturePage> pages = test::numberedPages(count, 120, 80);
    std::mt19937 random(7);
    // For 30 pages these are positions 0, 4 and so on to 28, eight large pages in all.
    for (size_t position = 0; position < count; position += 4) {
        FixturePage& page = pages[position];
        page.width = 500;
        page.height = 400;
        page.scan = {250, 200, std::string(std::size_t{250} * 200, '\0')};
        for (char& pixel : page.scan.pixels) {
            pixel = char(random() & 0xff);
        }
    }
    // The position must be below `count`. The callers pass 13 and 5, which are not multiples of
    // four, so a small page is emptied and every large one stays.
    pages[emptyPosition].height = 0;
    return pages;
}

// The largest difference of any pixel between two images of the same size.
double largestDifference(const vips::VImage& a, const vips::VImage& b) {
    // Signed values keep a negative difference until abs() turns it round: 10 - 250 counts as 240.
    return (a.cast(VIPS_FORMAT_INT) - b.cast(VIPS_FORMAT_INT)).abs().max();
}

TEST(ParallelPageImages, EveryPageIsInItsPlaceAsDrawnAlone) {
    constexpr size_t pageCount = 30;
    constexpr size_t emptyPosition = 13;
    TempFolder folder;
    const auto source =
        folder.write("report.pdf", test::pdfBytes(unevenPages(pageCount, emptyPosition)));
    RunControl control;
    control.setThreadBudget(6);  // several threads even on a small machine
    std::vector<double> progress;
    control.onProgress([&](double fraction) { progress.push_back(fraction); });

    const ConvertResult result = ConvertEngine::runHere("png", source, &control);

    const auto made = test::filesOf(result);
    ASSERT_EQ(made, std::vector{folder / "report pages"}) << test::failureOf(result);
    // The test opens the source again for itself, so the reference drawings do not come from a
    // document the run has used.
    const PdfDocument document = openPdf(source);
    const PageList pages(*document);
    ASSERT_EQ(pages.count(), pageCount);
    size_t found = 0;
    for (size_t position = 0; position < pageCount; ++position) {
        // Positions count from 0 and file names from 1: position 8 gives "09" and position 9 gives
        // "10".
        const std::string digits = (position + 1 < 10 ? "0" : "") + std::to_string(position + 1);
        const auto pageFile = made[0] / ("report-" + digits + ".png");
        // The empty page still uses up its number: there is no report-14.png, and the next page is
        // report-15.png.
        if (position == emptyPosition) {
            EXPECT_FALSE(std::filesystem::exists(pageFile)) << "a page without area";
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(pageFile)) << pageFile;
        ++found;
        const auto alone = ConvertEngine::pageImage(*pages.page(position), pageImageScale);
        ASSERT_TRUE(alone.has_value());
        const auto written = vips::VImage::new_from_file(pageFile.c_str());
        // The sizes are settled first because largestDifference expects two images of the same
        // size.
        ASSERT_EQ(written.width(), alone->width()) << pageFile;
        ASSERT_EQ(written.height(), alone->height()) << pageFile;
        EXPECT_EQ(largestDifference(written, *alone), 0) << pageFile;
    }
    // Counts every entry, here 29, so a file under an unexpected name fails as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(made[0]),
                            std::filesystem::directory_iterator()),
              std::ptrdiff_t(found));
    // Progress rises page by page to the whole.
    EXPECT_GE(progress.size(), pageCount / 2);
    // back() must not be called on an empty vector, so the test stops here if no progress came.
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST(ParallelPageImages, AOneThreadBudgetGivesTheSamePages) {
    TempFolder folder;
    const auto pdf = test::pdfBytes(unevenPages(9, 5));
    // With a folder each, both runs can write "report pages" without a clash, and the page files
    // can be paired by name.
    std::filesystem::create_directory(folder / "one");
    std::filesystem::create_directory(folder / "many");
    const auto one = folder.write("one/report.pdf", pdf);
    const auto many = folder.write("many/report.pdf", pdf);
    RunControl single;
    single.setThreadBudget(1);
    RunControl several;
    several.setThreadBudget(4);

    const auto madeAlone = test::filesOf(ConvertEngine::runHere("png", one, &single));
    const auto madeTogether = test::filesOf(ConvertEngine::runHere("png", many, &several));

    ASSERT_EQ(madeAlone.size(), 1u);
    ASSERT_EQ(madeTogether.size(), 1u);
    size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(madeAlone[0])) {
        const auto twin = madeTogether[0] / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(twin)) << twin;
        EXPECT_EQ(largestDifference(vips::VImage::new_from_file(entry.path().c_str()),
                                    vips::VImage::new_from_file(twin.c_str())),
                  0)
            << twin;
        ++compared;
    }
    // Nine pages less the empty one. Without this count, an empty folder from the first run would
    // pass the loop unnoticed.
    EXPECT_EQ(compared, 8u);
}

}  // namespace
}  // namespace kelvo
