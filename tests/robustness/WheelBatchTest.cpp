// Batches through the real engine: a pick over 200 images of which a quarter cannot be read
// makes exactly the outputs of the good ones; outputs take their names in file order however
// the conversions overtake each other; a cancelled batch leaves only whole outputs.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <random>

#include "tests/support/MixedBatch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/wheel/FakeServices.h"
#include "wheel/ConvertWheel.h"
#include "wheel/EngineRunner.h"

namespace kelvo {
namespace {

/// A wheel on the real engine with fake desktop services, and what it said and revealed.
struct EngineWheel {
    explicit EngineWheel(BatchCapacity capacity = BatchCapacity::ofThisProcess()) {
        auto owned = std::make_unique<test::FakeRevealer>();
        revealer = owned.get();
        wheel = std::make_unique<ConvertWheel>(
            WheelServices{std::make_shared<test::FakeSelection>(), std::make_unique<EngineRunner>(),
                          std::move(owned), std::make_unique<test::FakeClipboard>(),
                          std::make_unique<test::FakeThumbnails>()},
            capacity);
        wheel->onSay = [this](const QString& text) { said.push_back(text); };
    }
    void pick(const std::vector<std::filesystem::path>& files, const char* id) {
        wheel->open(files, QPoint(400, 300));
        const auto option = std::find_if(wheel->options().begin(), wheel->options().end(),
                                         [id](const ConvertOption& o) { return o.id == id; });
        ASSERT_NE(option, wheel->options().end()) << id;
        wheel->pick(*option);
    }
    bool reported() {
        return test::waitUntil([&] { return !said.empty(); }, 300);
    }

    std::unique_ptr<ConvertWheel> wheel;
    test::FakeRevealer* revealer = nullptr;
    std::vector<QString> said;
};

/// A photo-sized picture of noise, slow to convert next to a small one.
void writeNoise(const std::filesystem::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = random() | 0xff000000u;
        }
    }
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
}

TEST(WheelBatch, SameNamedOutputsAreNumberedInFileOrderWhenALaterFileEndsFirst) {
    test::TempFolder folder;
    // The first file is large and slow, the second small and quick: each would make
    // "photo.tiff", and the first in file order must have it.
    writeNoise(folder / "photo.png", 3000, 2000);
    writeNoise(folder / "photo.jpg", 40, 30);
    EngineWheel engine;
    engine.pick({folder / "photo.png", folder / "photo.jpg"}, "tiff");
    ASSERT_TRUE(engine.reported());
    EXPECT_EQ(engine.said, std::vector<QString>{"2 files ready"});
    ASSERT_EQ(engine.revealer->revealed.size(), 1u);
    EXPECT_EQ(engine.revealer->revealed[0],
              (std::vector{folder / "photo.tiff", folder / "photo 2.tiff"}));
    // 6 MP of noise cannot be stored in less than its 18 MB; 1200 pixels fit in a few KB.
    EXPECT_GT(std::filesystem::file_size(folder / "photo.tiff"), 10'000'000u);
    EXPECT_LT(std::filesystem::file_size(folder / "photo 2.tiff"), 100'000u);
}

TEST(WheelBatch, DocumentsPrintedOnTheMainThreadAreNamedInFileOrder) {
    test::TempFolder folder;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"notes.txt", "notes.md", "notes.html"}) {
        files.push_back(folder.write(name, std::string("Notes of ") + name + "\n"));
    }
    EngineWheel engine;
    engine.pick(files, "pdf");
    ASSERT_TRUE(engine.reported());
    EXPECT_EQ(engine.said, std::vector<QString>{"3 files ready"});
    ASSERT_EQ(engine.revealer->revealed.size(), 1u);
    EXPECT_EQ(engine.revealer->revealed[0],
              (std::vector{folder / "notes.pdf", folder / "notes 2.pdf", folder / "notes 3.pdf"}));
}

TEST(WheelBatch, ACancelledBatchKeepsWholeOutputsOnlyAndSaysHowMany) {
    test::TempFolder folder;
    writeNoise(folder / "0.png", 1600, 1200);
    std::vector<std::filesystem::path> files{folder / "0.png"};
    for (int i = 1; i < 24; ++i) {
        files.push_back(folder / (std::to_string(i) + ".png"));
        std::filesystem::copy_file(files[0], files.back());
    }
    EngineWheel engine(BatchCapacity{2, BatchCapacity::ofThisProcess().memory});
    engine.pick(files, "jpg");
    ASSERT_TRUE(test::waitUntil([&] { return engine.wheel->progress().done >= 1; }, 300));
    engine.wheel->cancel();
    ASSERT_TRUE(engine.reported());
    ASSERT_EQ(engine.said.size(), 1u);

    std::vector<std::filesystem::path> made;
    for (const auto& revealed : engine.revealer->revealed) {
        made.insert(made.end(), revealed.begin(), revealed.end());
    }
    ASSERT_GE(made.size(), 1u);
    ASSERT_LT(made.size(), files.size()) << "files not started were skipped";
    const QString expected =
        made.size() == 1
            ? "Cancelled: " + QString::fromStdString(made[0].filename().string()) + " is ready"
            : QString("Cancelled: %1 files ready").arg(made.size());
    EXPECT_EQ(engine.said[0], expected);
    // What was made is a prefix of the files, each whole; nothing else is in the folder.
    std::set<std::string> names;
    for (const auto& file : files) {
        names.insert(file.filename().string());
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i], folder / (std::to_string(i) + ".jpg"));
        EXPECT_EQ(QImageReader(QString::fromStdString(made[i].string())).size(), QSize(1600, 1200));
        names.insert(made[i].filename().string());
    }
    EXPECT_EQ(folder.names(), names);
}

TEST(WheelBatch, TwoHundredMixedFilesMakeExactlyTheGoodOutputs) {
    test::TempFolder folder;
    const auto batch = test::makeMixedBatch(folder.path(), 150, 50);

    auto selection = std::make_shared<test::FakeSelection>();
    auto revealer = std::make_unique<test::FakeRevealer>();
    auto* revealed = revealer.get();
    WheelServices services{selection, std::make_unique<EngineRunner>(), std::move(revealer),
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
