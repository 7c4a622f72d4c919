// A pick over 200 images of which a quarter cannot be read: exactly the outputs of the good
// ones, the right counts in the message, one reveal, and nothing else in the folder.

#include <gtest/gtest.h>

#include "tests/support/MixedBatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"

namespace kelvo {
namespace {

TEST(WheelBatch, TwoHundredMixedFilesMakeExactlyTheGoodOutputs) {
    test::TempFolder folder;
    const auto batch = test::makeMixedBatch(folder.path(), 150, 50);

    auto selection = std::make_shared<test::FakeSelection>();
    auto revealer = std::make_unique<test::FakeRevealer>();
    auto* revealed = revealer.get();
    WheelServices services{selection, ConversionRunner::engine(), std::move(revealer),
                           std::make_unique<test::FakeClipboard>(),
                           std::make_unique<test::FakeThumbnails>()};
    ConvertWheel wheel(std::move(services));
    std::vector<QString> said;
    wheel.onSay = [&](const QString& text) { said.push_back(text); };

    wheel.open(batch.files, QPoint(400, 300));
    ASSERT_EQ(wheel.files().size(), 200u);
    const auto jpg = std::find_if(wheel.options().begin(), wheel.options().end(),
                                  [](const ConvertOption& o) { return o.id == "jpg"; });
    ASSERT_NE(jpg, wheel.options().end());
    wheel.pick(*jpg);

    ASSERT_TRUE(test::waitUntil([&] { return !said.empty(); }, 300)) << "the batch reported";
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "150 files ready, 50 failed");
    ASSERT_EQ(revealed->revealed.size(), 1u);
    EXPECT_EQ(revealed->revealed[0].size(), 150u);

    std::set<std::string> expected;
    for (const auto& file : batch.files) {
        expected.insert(file.filename().string());
    }
    for (const auto& made : revealed->revealed[0]) {
        EXPECT_EQ(made.extension(), ".jpg");
        EXPECT_GT(std::filesystem::file_size(made), 0u);
        expected.insert(made.filename().string());
    }
    EXPECT_EQ(folder.names(), expected);
}

}  // namespace
}  // namespace kelvo
