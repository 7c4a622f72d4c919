#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "PdfFixtures.h"
#include "engine/image/ImageWriter.h"
#include "engine/pdf/PageImage.h"
#include "engine/pdf/PagePng.h"
#include "engine/pdf/PdfOpening.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::FixturePage;
using test::TempFolder;

struct SizeCase {
    std::string name;
    double width;
    double height;
    int rotate;
    int expectedWidth;  // 0: no image
    int expectedHeight;
};

class PageImageSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PageImageSize, IsTheShownPageAtTwicePointSize) {
    const SizeCase& c = GetParam();
    TempFolder folder;
    FixturePage page{c.width, c.height, c.rotate, {{"Kelvo"}}, {}};
    const auto file = folder.write("page.pdf", test::pdfBytes({page}));
    const PdfDocument document = openPdf(file);
    const PageList pages(*document);

    const auto image = ConvertEngine::pageImage(*pages.page(0), pageImageScale);

    if (c.expectedWidth == 0) {
        EXPECT_FALSE(image.has_value());
        return;
    }
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), c.expectedWidth);
    EXPECT_EQ(image->height(), c.expectedHeight);
    // Black text: a page without colour is drawn in grey.
    EXPECT_EQ(image->bands(), 1);
    EXPECT_EQ(image->format(), VIPS_FORMAT_UCHAR);
    EXPECT_EQ(image->interpretation(), VIPS_INTERPRETATION_B_W);
}

// Sizes are cut down, not rounded: 100.7 x 2 = 201.4 gives 201, and 50.3 x 2 = 100.6 gives 100.
// The last two cases ask for too many pixels; 7100 points would already make 14200 pixels a side.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PageImageSize,
    ::testing::Values(SizeCase{"A4", 595, 842, 0, 1190, 1684},
                      SizeCase{"Fractional", 100.7, 50.3, 0, 201, 100},
                      SizeCase{"Rotated90", 200, 100, 90, 200, 400},
                      SizeCase{"Rotated180", 200, 100, 180, 400, 200},
                      SizeCase{"Rotated270", 200, 100, 270, 200, 400},
                      // Poppler reads an all-zero media box as a missing one: US Letter.
                      SizeCase{"AllZero", 0, 0, 0, 1224, 1584},
                      SizeCase{"NoHeight", 200, 0, 0, 0, 0},
                      SizeCase{"Huge", 100000, 100000, 0, 0, 0},
                      SizeCase{"JustOverTheLimit", 7100, 7100, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

// A page of grain, as a photo is.
test::FixtureScan grainScan(int width, int height) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grey(0, 255);
    std::string pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '\0');
    for (char& pixel : pixels) {
        pixel = static_cast<char>(grey(random));
    }
    return {width, height, pixels};
}

// The filter type of the PNG's second row (libpng may write the first one unfiltered), in an
// 8-bit grey or RGB PNG.
int secondRowFilter(const std::string& png, int width) {
    const std::size_t channels = png[25] == 0 ? 1 : 3;  // IHDR's colour type: 0 grey, 2 RGB
    std::string packed;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t(static_cast<unsigned char>(png[at])) << 24 |
                                   std::size_t(static_cast<unsigned char>(png[at + 1])) << 16 |
                                   std::size_t(static_cast<unsigned char>(png[at + 2])) << 8 |
                                   std::size_t(static_cast<unsigned char>(png[at + 3]));
        if (png.compare(at + 4, 4, "IDAT") == 0) {
            packed += png.substr(at + 8, length);
        }
        at += 12 + length;
    }
    const std::size_t row = 1 + std::size_t(width) * channels;
    std::string rows(row * 2, '\0');
    uLongf size = rows.size();
    const int status = ::uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                                    reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    return status == Z_OK || status == Z_BUF_ERROR ? static_cast<unsigned char>(rows[row]) : -1;
}

// A page that is mostly a photo is written as photos are, with PNG's "up" filter (2), a drawn
// page unfiltered (0): each packs smallest that way.
TEST(PageImage, PhotoPagesAreWrittenAsPhotos) {
    struct Case {
        std::string what;
        FixturePage page;
        int filter;
    };
    const std::vector<Case> cases = {
        {"text", {300, 200, 0, {{"Kelvo"}, {"Convert", "Times-Italic", 30}}, {}}, 0},
        {"scanned text", {300, 100, 0, {}, test::scanOf("Kelvo", 600, 200)}, 0},
        {"photo", {300, 200, 0, {}, grainScan(600, 400)}, 2},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const PdfDocument document = openPdf(folder.write("page.pdf", test::pdfBytes({c.page})));
        const auto image = ConvertEngine::pageImage(*PageList(*document).page(0), pageImageScale);
        ASSERT_TRUE(image.has_value()) << c.what;
        const std::string png = ConvertEngine::encode(*image, ImageType::png, 0.9, "page.png");
        EXPECT_EQ(secondRowFilter(png, image->width()), c.filter) << c.what;
    }
}

// The drawn page: white paper everywhere the page has nothing, dark ink where it has text.
TEST(PageImage, DrawsThePageOnWhite) {
    TempFolder folder;
    FixturePage page{200, 100, 0, {{"Kelvo", "Helvetica-Bold", 40}}, {}};
    const PdfDocument document = openPdf(folder.write("page.pdf", test::pdfBytes({page})));
    const auto image = ConvertEngine::pageImage(*PageList(*document).page(0), pageImageScale);
    ASSERT_TRUE(image.has_value());

    const std::vector<double> corner = (*image).getpoint(image->width() - 1, image->height() - 1);
    EXPECT_EQ(corner, (std::vector<double>{255}));  // black text: drawn in grey
    EXPECT_LT(image->min(), 60);                    // the letters are there
}

// A page is drawn in grey when none of its pixels has a colour, every other page in RGB, with
// its colours as drawn: grey pages take a third of the memory and of the encoder's work.
TEST(PageImage, IsGreyUnlessThePageHasColour) {
    struct Case {
        std::string what;
        FixturePage page;
        int bands;
        std::vector<double> ink;  // the darkest pixel of the letter's stroke
    };
    const std::vector<Case> cases = {
        {"black text", {100, 60, 0, {{"I", "Helvetica-Bold", 48}}, {}}, 1, {0}},
        {"grey text", {100, 60, 0, {{"I", "Helvetica-Bold", 48, 0.6, 0.6, 0.6}}, {}}, 1, {153}},
        {"grey scan", {100, 60, 0, {}, test::scanOf("I", 200, 120)}, 1, {0}},
        {"red text", {100, 60, 0, {{"I", "Helvetica-Bold", 48, 1, 0, 0}}, {}}, 3, {255, 0, 0}},
        {"barely blue text",
         {100, 60, 0, {{"I", "Helvetica-Bold", 48, 0, 0, 1.0 / 255}}, {}},
         3,
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const PdfDocument document = openPdf(folder.write("page.pdf", test::pdfBytes({c.page})));
        const auto image = ConvertEngine::pageImage(*PageList(*document).page(0), pageImageScale);
        ASSERT_TRUE(image.has_value()) << c.what;
        EXPECT_EQ(image->bands(), c.bands) << c.what;
        EXPECT_EQ(image->interpretation(),
                  c.bands == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB)
            << c.what;
        // The middle of the letter's stroke holds the ink itself.
        int x = 0;
        int y = 0;
        (void)(*image).bandmean().min(vips::VImage::option()->set("x", &x)->set("y", &y));
        EXPECT_EQ((*image).getpoint(x, y), c.ink) << c.what;
    }
}

// The PNG of a page, encoded straight from the drawn bitmap, holds exactly the page's pixels in
// grey or RGB as the page has colour, with the filter that packs it best.
TEST(PageImage, PngOfThePageHoldsItsPixels) {
    struct Case {
        std::string what;
        FixturePage page;
        int bands;
        int filter;
    };
    const std::vector<Case> cases = {
        {"text", {300, 200, 0, {{"Kelvo"}, {"Convert", "Times-Italic", 30}}, {}}, 1, 0},
        {"coloured text",
         {300, 200, 0, {{"Kelvo", "Helvetica-Bold", 40, 0.2, 0.4, 0.9}}, {}},
         3,
         0},
        {"photo", {300, 200, 0, {}, grainScan(600, 400)}, 1, 2},
        {"photo with a coloured title",
         {300, 200, 0, {{"Kelvo", "Helvetica", 12, 1, 0, 0}}, grainScan(600, 400)},
         3,
         2},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const PdfDocument document = openPdf(folder.write("page.pdf", test::pdfBytes({c.page})));
        const PageList pages(*document);
        const auto image = ConvertEngine::pageImage(*pages.page(0), pageImageScale);
        const auto png = ConvertEngine::pagePng(*pages.page(0), pageImageScale, "page.png");
        ASSERT_TRUE(image.has_value() && png.has_value()) << c.what;
        const vips::VImage decoded = vips::VImage::new_from_buffer(*png, "");
        EXPECT_EQ(decoded.bands(), c.bands) << c.what;
        ASSERT_EQ(decoded.width(), image->width()) << c.what;
        ASSERT_EQ(decoded.height(), image->height()) << c.what;
        ASSERT_EQ(decoded.bands(), image->bands()) << c.what;
        EXPECT_EQ((decoded - *image).abs().max(), 0) << c.what;
        EXPECT_EQ(secondRowFilter(*png, image->width()), c.filter) << c.what;
    }
}

// Real pages with a rotation: the landscape page comes out landscape, text upright.
TEST(PageImage, AppliesThePageRotationOfRealFiles) {
    struct Case {
        std::string data;
        size_t position;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"pdf/pdfjs_rotation.pdf", 0, 1224, 1584},
        {"pdf/pdfjs_rotation.pdf", 1, 1584, 1224},
        {"pdf/pdfjs_hello_world_rotated.pdf", 0, 1584, 1224},
        {"pdf/pdfjs_vertical.pdf", 2, 498, 642},
    };
    for (const Case& c : cases) {
        const PdfDocument document = openPdf(test::dataFile(c.data));
        // The temporary PageList lives until the end of this statement, so it is still there while
        // its page is drawn.
        const auto image = ConvertEngine::pageImage(*PageList(*document).page(c.position), 2.0);
        ASSERT_TRUE(image.has_value()) << c.data;
        EXPECT_EQ(image->width(), c.width) << c.data << " page " << c.position + 1;
        EXPECT_EQ(image->height(), c.height) << c.data << " page " << c.position + 1;
    }
}

}  // namespace
}  // namespace kelvo
