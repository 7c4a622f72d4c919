// Paragraph borders and shading from Word and OpenDocument files are drawn around their
// text, which keeps clear of them.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

class ParagraphBorders : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

using Ink = std::function<bool(QRgb)>;
const Ink red = [](QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90; };
const Ink blue = [](QRgb pixel) { return qBlue(pixel) > 180 && qRed(pixel) < 90; };
const Ink yellow = [](QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 90;
};

// Whether a pixel of `ink` lies in the rectangle of the page, in points at 72 to the inch.
bool inked(const QImage& page, const QRectF& area, const Ink& ink) {
    const QRect pixels = area.toAlignedRect() & page.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (ink(page.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(ParagraphBorders, AreDrawnAroundTheirParagraphsAndKeepClearOfTheText) {
    const std::filesystem::path source = folder_ / GetParam();
    std::filesystem::copy_file(dataFile(std::string("documents/made/") + GetParam()), source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    ASSERT_EQ(filesOf(result).size(), 1u);
    const std::filesystem::path pdf = filesOf(result).front();
    const QImage page = pageColourImage(pdf, 1, 72);
    const auto words = wordPlaces(pdf, 1);
    for (const char* word : {"Opening", "Boxed", "Middle", "Shaded", "Ruled", "Closing"}) {
        ASSERT_TRUE(words.count(word)) << word;
    }

    // The red frame: above, below and left of its paragraph, 4 points out, never on the
    // text or the paragraphs around it.
    const QRectF boxed = words.at("Boxed");
    EXPECT_TRUE(inked(page, {boxed.left(), boxed.top() - 9, 40, 6}, red));
    EXPECT_TRUE(inked(page, {boxed.left(), boxed.bottom() + 2, 40, 7}, red));
    EXPECT_TRUE(inked(page, {boxed.left() - 9, boxed.top(), 7, boxed.height()}, red));
    EXPECT_FALSE(inked(page, boxed.adjusted(0, 1, 0, -1), red));
    for (const char* clear : {"Opening", "Middle"}) {
        EXPECT_FALSE(inked(page, words.at(clear), red)) << clear;
    }
    // The yellow ground behind the shaded paragraph's line, past its last word too.
    const QRectF shaded = words.at("Shaded");
    EXPECT_TRUE(inked(page, {shaded.right() + 200, shaded.center().y(), 20, 2}, yellow));
    EXPECT_FALSE(inked(page, words.at("Middle").adjusted(0, -2, 300, 2), yellow));
    // The blue rule under its paragraph only.
    const QRectF ruled = words.at("Ruled");
    EXPECT_TRUE(inked(page, {ruled.left(), ruled.bottom(), 40, 8}, blue));
    EXPECT_FALSE(inked(page, {ruled.left(), ruled.top() - 10, 300, 9}, blue));
    EXPECT_FALSE(inked(page, words.at("Closing"), blue));
}

INSTANTIATE_TEST_SUITE_P(WordAndOpenDocument, ParagraphBorders,
                         ::testing::Values("pydocx_boxes.docx", "lo_boxes.odt"));

}  // namespace
}  // namespace kelvo::test
