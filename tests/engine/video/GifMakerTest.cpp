/*
 * Turns clips into GIFs through the "gif" conversion and compares the outcome with the clip.
 * readGifFacts supplies size, frame count, delays and loop count from the GIF's own blocks, while
 * rgbFrame gives decoded pixels for checks of colour, rotation and timing. Clips are generated
 * into a temporary folder or copied from the test data, and the names in the folder show where the
 * result went and what a failure leaves. Tests that generate clips are skipped when FFmpeg isn't
 * available.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GifFacts.h"
#include "engine/ConvertEngine.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::ClipSpec;
using test::failureOf;
using test::filesOf;
using test::runAndWait;
using test::TempFolder;

// `clip` describes the input; the numbers after it describe the GIF expected from it, with width
// and height as seen upright.
struct GifCase {
    std::string name;
    ClipSpec clip;
    int frames;
    int width;
    int height;
};

class GifFromClip : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifFromClip, SamplesTenFramesASecondFittedUprightLoopingEndlessly) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    const GifCase& c = GetParam();
    TempFolder folder;
    test::makeClip(folder / "clip.mov", c.clip);
    // Taken before the conversion and compared at the end, to show that the source is left as it
    // was.
    const auto before = test::snapshotOf(folder / "clip.mov");

    const auto made = filesOf(runAndWait("gif", folder / "clip.mov"));

    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / "clip.gif");
    const test::GifFacts facts = test::readGifFacts(made[0]);
    EXPECT_TRUE(facts.complete);
    EXPECT_EQ(facts.frames, c.frames);
    EXPECT_EQ(facts.width, c.width);
    EXPECT_EQ(facts.height, c.height);
    // A count of 0 means endless looping. It differs from a GIF without the loop block, where the
    // optional is empty and this check fails.
    EXPECT_EQ(facts.loopCount, 0);
    // Delays are in hundredths of a second, so 10 per frame is ten frames a second. The vector's
    // length also ties the number of delays to the number of frames.
    EXPECT_EQ(facts.delays, std::vector<int>(static_cast<size_t>(c.frames), 10));
    EXPECT_EQ(test::snapshotOf(folder / "clip.mov"), before);
    EXPECT_EQ(folder.names(), (std::set<std::string>{"clip.mov", "clip.gif"}));
}

// At ten frames a second 12 s give 120 frames, and 120 s stop at 30 s with 300. The picture is
// fitted into 480 by 480: 1920 by 1080 is scaled by 1/4 to 480 by 270, turned footage becomes 270
// by 480, and 120 by 200 already fits and stays. The shortest clips, 0.05 s and 0.15 s, still give
// one frame.
INSTANTIATE_TEST_SUITE_P(
    Clips, GifFromClip,
    ::testing::Values(
        GifCase{"twelveSeconds", {.width = 64, .height = 36, .seconds = 12}, 120, 64, 36},
        GifCase{"twoMinutesCutAtThirtySeconds",
                {.width = 32, .height = 18, .seconds = 120, .rate = 10, .sound = false},
                300,
                32,
                18},
        GifCase{"twentiethOfASecond", {.seconds = 0.05, .rate = 20, .sound = false}, 1, 160, 90},
        GifCase{
            "oneAndAHalfTenthsCutToOne", {.seconds = 0.15, .rate = 20, .sound = false}, 1, 160, 90},
        GifCase{"fullHdFitsTheBox",
                {.width = 1920, .height = 1080, .seconds = 0.2, .rate = 10},
                2,
                480,
                270},
        GifCase{"portraitStoredWithRotation",
                {.width = 1920, .height = 1080, .seconds = 0.2, .rate = 10, .rotation = 270},
                2,
                270,
                480},
        GifCase{"smallIsNotEnlarged", {.width = 120, .height = 200, .seconds = 0.3}, 3, 120, 200}),
    [](const auto& info) { return info.param.name; });

// The red picture with a blue corner: the corner must be where the display matrix puts it.
TEST(GifFrames, AreTurnedTheWayThePlayerShowsThem) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    const std::string picture =
        "color=red:size=160x90:rate=10:duration=0.3,"
        "drawbox=x=0:y=0:w=40:h=20:color=blue:t=fill";
    test::makeClipFrom(folder / ".plain.mp4", picture);
    struct Turn {
        int rotate;        // FFmpeg's rotate tag
        int blueX, blueY;  // a pixel inside the blue corner once upright
        int width, height;
    };
    // The blue corner is 40 by 20 at the top left of the stored picture. Tag 90 brings it to the
    // bottom left, so (5, 150) is inside it; 270 to the top right at (85, 5); 180 to the bottom
    // right at (155, 85). Quarter turns swap width and height.
    for (const Turn& turn : {Turn{0, 5, 5, 160, 90}, Turn{90, 5, 150, 90, 160},
                             Turn{270, 85, 5, 90, 160}, Turn{180, 155, 85, 160, 90}}) {
        // A fresh folder for each turn, as the clip has the same name every time and an older GIF
        // would make the new one take a number.
        TempFolder clipFolder;
        const auto clip = clipFolder / "turned.mp4";
        test::rotatedCopy(folder / ".plain.mp4", clip, turn.rotate);
        const auto made = filesOf(runAndWait("gif", clip));
        ASSERT_EQ(made.size(), 1u) << turn.rotate;
        const auto facts = test::readGifFacts(made[0]);
        ASSERT_EQ(facts.width, turn.width) << turn.rotate;
        ASSERT_EQ(facts.height, turn.height) << turn.rotate;
        const auto rgb = test::rgbFrame(made[0], 0);
        // The size is checked before the pixels, so the pointers computed below stay inside the
        // buffer.
        ASSERT_EQ(rgb.size(), static_cast<size_t>(turn.width * turn.height * 3));
        const auto pixel = [&](int x, int y) {
            return &rgb[static_cast<std::size_t>(y * turn.width + x) * 3];
        };
        const unsigned char* blue = pixel(turn.blueX, turn.blueY);
        // The limits are loose because video compression and the GIF's palette shift pure colours
        // a little.
        EXPECT_LT(blue[0], 60) << turn.rotate;
        EXPECT_GT(blue[2], 190) << turn.rotate;
        // The centre lies outside the blue corner in all four turns, so it must stay red.
        const unsigned char* red = pixel(turn.width / 2, turn.height / 2);
        EXPECT_GT(red[0], 190) << turn.rotate;
        EXPECT_LT(red[2], 60) << turn.rotate;
    }
}

// Red for the first second, then blue: frames 0-9 must be red and 10-19 blue.
TEST(GifFrames, FrameIIsTheMovieAtITenthsOfASecond) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    // Two clips of one second joined together: 2 s make 20 frames, and the change falls exactly
    // between frames 9 and 10.
    test::makeClipFrom(folder / "change.mp4",
                       "color=red:size=32x32:rate=30:duration=1[a];"
                       "color=blue:size=32x32:rate=30:duration=1[b];[a][b]concat=n=2");
    const auto made = filesOf(runAndWait("gif", folder / "change.mp4"));
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(test::readGifFacts(made[0]).frames, 20);
    for (int i = 0; i < 20; ++i) {
        const auto rgb = test::rgbFrame(made[0], i);
        ASSERT_FALSE(rgb.empty()) << i;
        // Each half is a single colour, so the first pixel speaks for the whole frame.
        const bool red = rgb[0] > 190 && rgb[2] < 60;
        EXPECT_EQ(red, i < 10) << "frame " << i;
    }
}

// The mean difference of two RGB frames of the same size, 0 to 255.
double meanDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(int(a[i]) - int(b[i]));
    }
    return sum / double(std::max<size_t>(a.size(), 1));
}

// A moving scene over grain: frames that leave still pixels as they show must still show,
// each, the movie at its own time, with nothing left behind from earlier frames.
TEST(GifFrames, ShowTheMovieAtTheirTimesWhereverItMoves) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClipFrom(folder / "scene.mp4",
                       "testsrc2=size=160x90:rate=30:duration=2,noise=alls=5:allf=t");
    const auto made = filesOf(runAndWait("gif", folder / "scene.mp4"));
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(test::readGifFacts(made[0]).frames, 20);
    for (int i = 0; i < 20; ++i) {
        const auto shown = test::rgbFrame(made[0], i);
        // The clip has 30 frames a second and the GIF 10, so GIF frame i belongs to clip frame 3 *
        // i: frame 7 shows 0.7 s, which is clip frame 21.
        const auto atItsTime = test::rgbFrame(folder / "scene.mp4", 3 * i);
        ASSERT_EQ(shown.size(), size_t(160 * 90 * 3)) << "frame " << i;
        // Equal sizes are what meanDifference relies on to stay within both buffers.
        ASSERT_EQ(atItsTime.size(), shown.size()) << "frame " << i;
        const double difference = meanDifference(shown, atItsTime);
        EXPECT_LT(difference, 6) << "frame " << i;
        // A fifth of a second away, the scene has moved: further from what the frame shows.
        const int other = i < 10 ? 3 * i + 6 : 3 * i - 6;
        EXPECT_GT(meanDifference(shown, test::rgbFrame(folder / "scene.mp4", other)), difference)
            << "frame " << i;
    }
}

// A file already bearing the result's name belongs to the user, so the new GIF becomes "clip
// 2.gif" and the old one must keep its bytes.
TEST(GifFrames, ExistingGifIsNumberedNotReplaced) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / "clip.mov", {.seconds = 0.3});
    folder.write("clip.gif", "mine");
    const auto made = filesOf(runAndWait("gif", folder / "clip.mov"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / "clip 2.gif");
    EXPECT_EQ(test::snapshotOf(folder / "clip.gif").bytes, "mine");
}

TEST(GifFrames, RealRecordingsFromTheCorpus) {
    struct Case {
        std::string data;
        std::string copyAs;
        int frames;
        int width, height;
    };
    // Sizes follow from how the video is shown. Upright, the phone clip is 320 by 568; scaled to a
    // height of 480 its width is 320 * 480 / 568, about 270. The anamorphic one is 640 * 16 / 9,
    // about 1138 wide, so at a width of 480 its height is 480 * 480 / 1138, about 203. In 4.94 s
    // the samples from 0 to 4.9 s make 50. The last file is WebM under an .mp4 name, so the ending
    // must not decide how it is read.
    const std::vector<Case> cases = {
        // iPhone portrait: stored 568 x 320 with a -90 degree display matrix, 2.2 s.
        {"video/jsonize_iphone_rotated.mov", "phone.mov", 22, 270, 480},
        // Anamorphic: 640 x 480 stored, pixels 16:9 wide, one frame.
        {"video/mp4parse_h264_white_frame_sar_16_9.mp4", "wide.mp4", 1, 480, 203},
        // No length in the header: sampled to the end of its 4.94 s.
        {"video/moviepy_no_duration.webm", "noduration.mp4", 50, 480, 270},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto source = test::copyOfDataFile(c.data, folder / c.copyAs);
        const auto made = filesOf(runAndWait("gif", source));
        ASSERT_EQ(made.size(), 1u) << c.data;
        const auto facts = test::readGifFacts(made[0]);
        EXPECT_TRUE(facts.complete) << c.data;
        EXPECT_EQ(facts.frames, c.frames) << c.data;
        EXPECT_EQ(facts.width, c.width) << c.data;
        EXPECT_EQ(facts.height, c.height) << c.data;
    }
}

TEST(GifFailures, SayWhyAndLeaveNothing) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    folder.write("notes.mov", "This is a shopping list, not a movie.\n");
    test::makeEmptyClip(folder / "empty.mp4");
    test::makeSubtitleOnlyClip(folder / "words.mp4");
    struct Case {
        std::string name;
        std::string message;
    };
    // The messages tell apart a file that can't be opened, a video that is empty and one without
    // readable frames. Only the first carries the file's name.
    std::vector<Case> cases = {
        {"notes.mov", "I couldn't open notes.mov"},
        {"empty.mp4", "This video is empty"},
        {"words.mp4", "I couldn't read the frames of this video"},
    };
    for (const auto& [data, name] :
         {std::pair{"video/small_AudioVideoInterleave.avi", "broken.mp4"},
          std::pair{"video/mp4parse_short-cenc.mp4", "locked.mp4"}}) {
        test::copyOfDataFile(data, folder / name);
        cases.push_back({name, "I couldn't read the frames of this video"});
    }
    // Recorded once all inputs are in place, so the comparison after the loop catches a partial
    // GIF or temporary file left by any of the failed runs.
    const auto present = folder.names();
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(runAndWait("gif", folder / c.name)), c.message) << c.name;
    }
    EXPECT_EQ(folder.names(), present);
}

}  // namespace
}  // namespace kelvo
