// Text recognition follows the run control through Tesseract's monitor: the words read move
// the progress, and a cancel stops it between words.

#include <gtest/gtest.h>

#include <vector>

#include "RecognitionFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/engine/image/ImageFixtures.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::filesystem::path printedPage(const TempFolder& folder) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 12; ++line) {
        lines.push_back("Line " + std::to_string(line) + " of words for the recogniser to read");
    }
    return test::saveFixture(test::printedLines(lines), folder / "page.png");
}

TEST(RecognitionControl, WordsReadMoveTheProgress) {
    TempFolder folder;
    const auto page = printedPage(folder);
    RunControl control;
    std::vector<double> heard;
    control.onProgress([&](double fraction) { heard.push_back(fraction); });
    const ConvertResult result = ConvertEngine::runHere("ocr", page, &control);
    ASSERT_TRUE(std::holds_alternative<ConvertOutcome>(result));
    // Between the opened image and the end: the recogniser's own steps.
    size_t inRecognition = 0;
    for (double fraction : heard) {
        inRecognition += fraction > 0.1 && fraction < 1 ? 1 : 0;
    }
    EXPECT_GE(inRecognition, 5u);
    EXPECT_DOUBLE_EQ(heard.back(), 1.0);
}

TEST(RecognitionControl, CancelStopsBetweenWords) {
    TempFolder folder;
    const auto page = printedPage(folder);
    RunControl control;
    size_t wordsAfterTheFirst = 0;
    control.onProgress([&](double fraction) {
        if (fraction > 0.1) {  // words read
            wordsAfterTheFirst += control.cancelled() ? 1 : 0;
            control.cancel();
        }
    });
    const ConvertResult result = ConvertEngine::runHere("ocr", page, &control);
    ASSERT_TRUE(std::holds_alternative<ConvertError>(result));
    EXPECT_TRUE(std::get<ConvertError>(result).isCancellation());
    // It stopped at the next word instead of reading the rest of the page.
    EXPECT_LE(wordsAfterTheFirst, 1u);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"page.png"}));
}

}  // namespace
}  // namespace kelvo
