// Windows metafiles (EMF, WMF) in Word and RTF files print as the pictures they draw, not
// as grey boxes standing for them.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

class MetafilePictures : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

// How many pixels of the rectangle (points, at 72 to the inch) are green, and how many red:
// the metafiles' rectangle and the ellipse in it.
std::pair<int, int> greenAndRed(const QImage& page, const QRectF& area) {
    int green = 0;
    int red = 0;
    const QRect pixels = area.toAlignedRect() & page.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            green += qGreen(pixel) > 100 && qRed(pixel) < 60 && qBlue(pixel) < 60;
            red += qRed(pixel) > 140 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
        }
    }
    return {green, red};
}

TEST_P(MetafilePictures, PrintAsWhatTheyDraw) {
    const std::filesystem::path source = folder_ / GetParam();
    std::filesystem::copy_file(dataFile(std::string("documents/made/") + GetParam()), source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    ASSERT_EQ(filesOf(result).size(), 1u);
    const std::filesystem::path pdf = filesOf(result).front();
    // Two pictures, each its own image (a soft mask beside one is no picture of its own).
    int pictures = 0;
    for (const QString& row :
         QString::fromStdString(
             runProgram("/usr/bin/pdfimages", {"-list", pdf.string()}).standardOutput)
             .split(u'\n')
             .mid(2)) {
        pictures += row.simplified().section(u' ', 2, 2) == u"image";
    }
    EXPECT_EQ(pictures, 2);

    // Each picture is 2 by 1 inches, under its caption: mostly green, a red ellipse inside.
    const QImage page = pageColourImage(pdf, 1, 72);
    const auto words = wordPlaces(pdf, 1);
    for (const char* caption : {"Enhanced", "Windows"}) {
        ASSERT_TRUE(words.count(caption)) << caption;
        const QRectF below(words.at(caption).left(), words.at(caption).bottom(), 144, 80);
        const auto [green, red] = greenAndRed(page, below);
        EXPECT_GT(green, 144 * 72 / 2) << caption;
        EXPECT_GT(red, 40 * 40 / 2) << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(WordAndRtf, MetafilePictures,
                         ::testing::Values("pydocx_metafiles.docx", "made_metafiles.rtf"));

}  // namespace
}  // namespace kelvo::test
