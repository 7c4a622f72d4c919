#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::vector<std::string> formatIds(const std::filesystem::path& file) {
    std::vector<std::string> ids;
    for (const ConvertOption& option : ConvertEngine::options(file)) {
        if (option.ring == 0) {
            ids.push_back(option.id);
        }
    }
    return ids;
}

// A one-frame GIF, as a still picture saved as GIF is.
std::filesystem::path stillGif(const std::filesystem::path& file) {
    return test::saveFixture(test::markedPicture(40, 30), file);
}

TEST(AnimatedGif, IsOfferedTheMoviesFirstAndAStillOneIsNot) {
    TempFolder folder;
    const auto animated = test::copyOfDataFile("images/libvips_cogs.gif", folder / "cogs.gif");
    // Named as something else, the content still decides that it is a GIF.
    const auto unnamed = test::copyOfDataFile("images/libvips_cogs.gif", folder / "cogs");
    const std::vector<std::string> animationRing = {"mp4",  "webm", "png", "jpg",
                                                    "webp", "avif", "pdf"};
    EXPECT_EQ(formatIds(animated), animationRing);
    EXPECT_EQ(formatIds(unnamed), animationRing);
    EXPECT_EQ(formatIds(stillGif(folder / "still.gif")),
              (std::vector<std::string>{"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"}));
}

TEST(AnimatedGif, APipeNamedLikeAGifIsNeverRead) {
    // Nobody writes into it: reading would wait for ever.
    TempFolder folder;
    const auto pipe = folder / "cogs.gif";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(formatIds(pipe),
              (std::vector<std::string>{"png", "jpg", "webp", "avif", "heic", "tiff", "pdf"}));
}

TEST(AnimatedGif, BecomesAMovieOfItsFramesAtEvenSize) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    const auto source = test::copyOfDataFile("images/libvips_cogs.gif", folder / "cogs.gif");
    const auto before = test::snapshotOf(source);
    struct Case {
        std::string id;
        std::string codec;
    };
    for (const Case& c : {Case{"mp4", "h264"}, Case{"webm", "av1"}}) {
        SCOPED_TRACE(c.id);
        const auto file = test::madeFile(ConvertEngine::runHere(c.id, source));
        ASSERT_EQ(file, folder / ("cogs." + c.id));
        // 85 x 77 rounded up to the even sides 4:2:0 takes; no sound track is invented.
        EXPECT_EQ(test::probe(file, "stream=codec_type,codec_name,width,height"),
                  "stream|codec_name=" + c.codec + "|codec_type=video|width=86|height=78\n");
        // The five frames, in order: the third picture matches the GIF's own third picture.
        const auto made = test::rgbFrame(file, 2);
        const auto gif = test::rgbFrame(source, 2);
        ASSERT_FALSE(gif.empty());
        ASSERT_EQ(made.size(), 86u * 78u * 3u);
        double difference = 0;
        for (int y = 0; y < 77; ++y) {
            for (int x = 0; x < 85 * 3; ++x) {
                difference += std::abs(int(made[(y * 86) * 3 + x]) - int(gif[(y * 85) * 3 + x]));
            }
        }
        EXPECT_LT(difference / (85 * 77 * 3), 12);
    }
    EXPECT_EQ(test::snapshotOf(source), before);
}

TEST(AnimatedGif, AStillGifIsRefusedAMovieAndNothingIsWritten) {
    TempFolder folder;
    const auto source = stillGif(folder / "still.gif");
    for (const std::string id : {"mp4", "webm"}) {
        SCOPED_TRACE(id);
        const ConvertResult result = ConvertEngine::runHere(id, source);
        const auto* failure = std::get_if<ConvertError>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->isRefusal());
        EXPECT_EQ(test::failureOf(result),
                  id == "mp4" ? "I can't write MP4 files" : "I can't write WEBM files");
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"still.gif"});
}

}  // namespace
}  // namespace kelvo
