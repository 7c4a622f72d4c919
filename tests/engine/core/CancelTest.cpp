// Every long conversion follows its run control: it reports a rising progress that reaches 1,
// and a cancel at any stage stops it with nothing left beside the source.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/ConvertEngine.h"
#include "tests/engine/pdf/PdfFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

struct LongCase {
    const char* name;
    const char* optionId;
    std::function<std::filesystem::path(const TempFolder&)> source;
    // False where pages run side by side: another thread may finish its page meanwhile.
    bool oneStepAtATime = true;
};

void PrintTo(const LongCase& c, std::ostream* out) {
    *out << c.name;
}

std::function<std::filesystem::path(const TempFolder&)> dataCopy(const std::string& relative,
                                                                 const std::string& name) {
    return [=](const TempFolder& folder) { return test::copyOfDataFile(relative, folder / name); };
}

std::function<std::filesystem::path(const TempFolder&)> pdfOf(
    const std::function<std::vector<test::FixturePage>()>& pages) {
    return [=](const TempFolder& folder) {
        return folder.write("document.pdf", test::pdfBytes(pages()));
    };
}

std::vector<test::FixturePage> scannedPages() {
    std::vector<test::FixturePage> pages;
    for (const char* text : {"First scanned page", "Second scanned page", "Third page"}) {
        test::FixturePage page;
        page.width = 450;
        page.height = 120;
        page.scan = test::scanOf(text);
        pages.push_back(page);
    }
    return pages;
}

const LongCase longCases[] = {
    {"VideoToMp4", "mp4", dataCopy("video/jsonize_iphone_rotated.mov", "clip.mov")},
    {"VideoToGif", "gif", dataCopy("video/jsonize_iphone_rotated.mov", "clip.mov")},
    {"PdfToPngPages", "png", pdfOf([] { return test::numberedPages(4); })},
    {"PdfScanToText", "txt", pdfOf(scannedPages), false},
    {"AudioToM4a", "m4a", dataCopy("audio/audiokit_dish.wav", "sound.wav")},
};

// The fractions a listener heard, in order.
class HeardProgress {
  public:
    void add(double fraction) {
        const std::lock_guard lock(mutex_);
        fractions_.push_back(fraction);
    }
    std::vector<double> fractions() const {
        const std::lock_guard lock(mutex_);
        return fractions_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<double> fractions_;
};

class LongConversion : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongConversion, ProgressRisesDuringTheWorkAndReachesOne) {
    const LongCase& c = GetParam();
    TempFolder folder;
    const std::filesystem::path source = c.source(folder);
    RunControl control;
    HeardProgress heard;
    control.onProgress([&](double fraction) { heard.add(fraction); });
    const ConvertResult result = ConvertEngine::runHere(c.optionId, source, &control);
    ASSERT_TRUE(std::holds_alternative<ConvertOutcome>(result))
        << std::get<ConvertError>(result).message();
    const std::vector<double> fractions = heard.fractions();
    // Reported along the way, not only at the end.
    ASSERT_GE(fractions.size(), 3u);
    for (size_t i = 1; i < fractions.size(); ++i) {
        EXPECT_LT(fractions[i - 1], fractions[i]);
    }
    EXPECT_GT(fractions.front(), 0.0);
    EXPECT_LT(fractions.front(), 1.0);
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Each, LongConversion, ::testing::ValuesIn(longCases),
                         [](const auto& info) { return std::string(info.param.name); });

// When to cancel: before the run, or from the listener once the progress reaches a point
// (1 is reached once everything is written, just before the output takes its name).
struct Stage {
    const char* name;
    double at;  // below 0: before the run starts
};
void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

const Stage stages[] = {
    {"BeforeItStarts", -1}, {"AtTheFirstStep", 1e-9}, {"Halfway", 0.5}, {"OnceAllIsWritten", 1.0}};

class CancelledConversion : public ::testing::TestWithParam<std::tuple<LongCase, Stage>> {};

TEST_P(CancelledConversion, StopsAndLeavesOnlyTheSource) {
    const auto& [c, stage] = GetParam();
    TempFolder folder;
    const std::filesystem::path source = c.source(folder);
    const auto before = test::snapshotOf(source);
    RunControl control;
    HeardProgress heard;
    if (stage.at < 0) {
        control.cancel();
    } else {
        const double at = stage.at;
        control.onProgress([&control, &heard, at](double fraction) {
            heard.add(fraction);
            if (fraction >= at) {
                control.cancel();
            }
        });
    }
    const ConvertResult result = ConvertEngine::runHere(c.optionId, source, &control);
    ASSERT_TRUE(std::holds_alternative<ConvertError>(result)) << "the run was not stopped";
    EXPECT_TRUE(std::get<ConvertError>(result).isCancellation())
        << std::get<ConvertError>(result).message();
    EXPECT_EQ(folder.names(), (std::set<std::string>{source.filename().string()}));
    EXPECT_EQ(test::snapshotOf(source), before);
    if (c.oneStepAtATime && stage.at >= 0 && stage.at < 1) {
        // It stopped at its next step instead of working on to the end.
        ASSERT_FALSE(heard.fractions().empty());
        EXPECT_LT(heard.fractions().back(), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachStage, CancelledConversion,
                         ::testing::Combine(::testing::ValuesIn(longCases),
                                            ::testing::ValuesIn(stages)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace kelvo
