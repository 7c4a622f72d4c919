#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/ConvertEngine.h"
#include "engine/video/VideoConverter.h"
#include "tests/support/MediaPlaylists.h"
#include "tests/support/NoRoomRuns.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::ClipSpec;
using test::failureOf;
using test::filesOf;
using test::probe;
using test::runAndWait;
using test::TempFolder;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Gives -1 when ffprobe prints no duration, which no expected length comes near. The 9 is the
// length of "duration=", and atof stops at the end of the number.
double durationOf(const std::filesystem::path& file) {
    const std::string text = probe(file, "format=duration");
    const auto at = text.find("duration=");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 9);
}

// The checksums of every packet of a stream, to show that samples were copied unchanged.
std::string packetSums(const std::filesystem::path& file, const std::string& stream) {
    // Copying into the framemd5 format hashes packets as they are stored, with no decoding. The
    // file: prefix keeps a name with a colon or a leading dash from being read as a protocol or an
    // option.
    return test::runProgram("/usr/bin/ffmpeg",
                            {"-nostdin", "-v", "error", "-i", "file:" + file.string(), "-map",
                             "0:" + stream, "-c", "copy", "-f", "framemd5", "-"})
        .standardOutput;
}

struct ExportCase {
    std::string source;
    std::string optionId;
    std::string expectedName;
    std::vector<std::string> streams;  // what ffprobe shows, one line per stream
};

class VideoExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(VideoExport, WritesTheListedStreamsWithTheIndexAtTheFront) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    const ExportCase& c = GetParam();
    TempFolder folder;
    test::makeClip(folder / c.source, {.width = 1920, .height = 1080, .seconds = 0.5, .rate = 25});
    const auto before = test::snapshotOf(folder / c.source);

    const auto made = filesOf(runAndWait(c.optionId, folder / c.source));

    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / c.expectedName);
    std::string expected;
    for (const auto& line : c.streams) {
        // Builds the text ffprobe prints in full, so a missing, extra or reordered stream fails
        // the comparison.
        expected += "stream|" + line + "\n";
    }
    EXPECT_EQ(probe(made[0], "stream=codec_type,codec_name,width,height,avg_frame_rate"), expected);
    EXPECT_TRUE(test::indexAtFront(made[0]));
    // 0.06 s is one and a half frames at 25 a second; audio packets and picture frames need not
    // end at the same instant.
    EXPECT_NEAR(durationOf(made[0]), 0.5, 0.06);
    EXPECT_EQ(test::snapshotOf(folder / c.source), before);
    EXPECT_EQ(folder.names().size(), 2u);  // the source and the output, no left-overs
}

// Fields stand in the order in which ffprobe prints them, not the order in which the test asks for
// them.
const std::string fullHd =
    "codec_name=h264|codec_type=video|width=1920|height=1080|avg_frame_rate=25/1";
const std::string smaller =
    "codec_name=h264|codec_type=video|width=1280|height=720|avg_frame_rate=25/1";
const std::string sound = "codec_name=aac|codec_type=audio|avg_frame_rate=0/0";

// A target in the source's own container may not replace the source, so clip.mp4 to mp4 becomes
// clip 2.mp4; compress has its own suffix and needs no number.
INSTANTIATE_TEST_SUITE_P(
    Targets, VideoExport,
    ::testing::Values(ExportCase{"clip.mov", "mp4", "clip.mp4", {fullHd, sound}},
                      ExportCase{"clip.m4v", "mp4", "clip.mp4", {fullHd, sound}},
                      ExportCase{"clip.mp4", "mp4", "clip 2.mp4", {fullHd, sound}},
                      ExportCase{"clip.mp4", "mov", "clip.mov", {fullHd, sound}},
                      ExportCase{"clip.m4v", "mov", "clip.mov", {fullHd, sound}},
                      ExportCase{"clip.mov", "mov", "clip 2.mov", {fullHd, sound}},
                      ExportCase{"clip.mov", "m4a", "clip.m4a", {sound}},
                      ExportCase{"clip.mp4", "m4a", "clip.m4a", {sound}},
                      ExportCase{"clip.mov", "compress", "clip-small.mp4", {smaller, sound}},
                      ExportCase{"clip.m4v", "compress", "clip-small.mp4", {smaller, sound}}));

TEST(VideoExports, PassthroughCopiesTheSamplesUnchanged) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / "clip.mp4", {.seconds = 0.5});
    const auto made = filesOf(runAndWait("mov", folder / "clip.mp4"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(contains(probe(made[0], "format=format_name"), "mov"));
    for (const std::string stream : {"v:0", "a:0"}) {
        const std::string source = packetSums(folder / "clip.mp4", stream);
        ASSERT_FALSE(source.empty());
        // The lines after the header comments hold size and checksum of every packet.
        const auto sums = [](const std::string& text) { return text.substr(text.find("\n0,")); };
        // Cutting at the first line that begins with stream number 0 drops the header lines, which
        // may differ between containers although the packets are the same.
        EXPECT_EQ(sums(packetSums(made[0], stream)), sums(source)) << stream;
    }
}

TEST(VideoExports, KeepTheRotationAndShrinkOnlyWhatIsLarger) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    // Rotation is kept as metadata: the stored frame stays 1920 x 1080 and only the way it is
    // shown turns.
    test::makeClip(folder / "phone.mov",
                   {.width = 1920, .height = 1080, .seconds = 0.3, .rotation = 270});
    test::makeClip(folder / "tiny.mov", {.width = 160, .height = 90, .seconds = 0.3});
    struct Case {
        std::string source;
        std::string optionId;
        std::string size;
        bool rotated;
    };
    for (const Case& c : {Case{"phone.mov", "mp4", "width=1920|height=1080", true},
                          Case{"phone.mov", "compress", "width=1280|height=720", true},
                          Case{"phone.mov", "mov", "width=1920|height=1080", true},
                          Case{"tiny.mov", "compress", "width=160|height=90", false}}) {
        const auto made = filesOf(runAndWait(c.optionId, folder / c.source));
        ASSERT_EQ(made.size(), 1u) << c.source << " " << c.optionId;
        const std::string facts =
            probe(made[0], "stream=width,height:stream_side_data=rotation", "v:0");
        EXPECT_TRUE(contains(facts, c.size)) << facts;
        // ffprobe reports the turn of 270 as -90, which is the same position (270 - 360).
        EXPECT_EQ(contains(facts, "rotation=-90"), c.rotated) << facts;
        std::filesystem::remove(made[0]);
    }
}

TEST(VideoExports, SecondCompressIsNumbered) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / "clip.mov", {.seconds = 0.3});
    EXPECT_EQ(filesOf(runAndWait("compress", folder / "clip.mov")),
              std::vector{folder / "clip-small.mp4"});
    // The number goes after the suffix, and the first output stays in place to force it.
    EXPECT_EQ(filesOf(runAndWait("compress", folder / "clip.mov")),
              std::vector{folder / "clip-small 2.mp4"});
}

TEST(VideoExports, ReportProgressRisingToOne) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / "clip.mov", {.seconds = 1});
    for (const std::string id : {"mp4", "gif"}) {
        std::vector<double> seen;
        const auto outcome =
            ConvertEngine::video(id, folder / "clip.mov", [&](double f) { seen.push_back(f); });
        ASSERT_FALSE(seen.empty()) << id;
        // Equal neighbours are allowed. Sorted, starting at 0 or more and ending at 1, the values
        // all lie within 0 to 1.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << id;
        EXPECT_GE(seen.front(), 0.0) << id;
        EXPECT_DOUBLE_EQ(seen.back(), 1.0) << id;
        // std::get throws if the outcome holds anything but made files, so a failed run can't
        // pass.
        EXPECT_EQ(std::get<MadeFiles>(outcome).files.size(), 1u);
    }
}

struct Refusal {
    std::string file;
    std::string optionId;
    std::string message;
};

TEST(VideoFailures, SayWhyAndLeaveNothing) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    folder.write("notes.mov", "This is a shopping list, not a movie.\n");
    test::makeClip(folder / "silent.mov", {.seconds = 0.3, .sound = false});
    test::makeEmptyClip(folder / "empty.mp4");
    test::makeSubtitleOnlyClip(folder / "words.mp4");
    // An MP4 with its index at the front, cut in the middle of its samples.
    test::makeClip(folder / ".whole.mp4", {.width = 320, .height = 240, .seconds = 1});
    test::runProgram(
        "/usr/bin/ffmpeg",
        {"-nostdin", "-v", "error", "-y", "-i", "file:" + (folder / ".whole.mp4").string(), "-c",
         "copy", "-movflags", "+faststart", "file:" + (folder / ".front.mp4").string()});
    {
        std::ifstream in(folder / ".front.mp4", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        folder.write("cut.mp4", bytes.substr(0, bytes.size() / 2));
    }
    std::filesystem::remove(folder / ".whole.mp4");
    std::filesystem::remove(folder / ".front.mp4");

    std::vector<Refusal> cases;
    for (const std::string id : {"mp4", "mov", "m4a", "compress"}) {
        cases.push_back({"notes.mov", id, "I couldn't open notes.mov"});
    }
    cases.push_back({"silent.mov", "m4a", "This video has no sound"});
    for (const std::string id : {"mp4", "mov", "compress"}) {
        cases.push_back({"empty.mp4", id, "This video is empty"});
        cases.push_back({"words.mp4", id, "I can't export this video"});
    }
    for (const std::string id : {"mp4", "mov", "compress", "gif", "m4a"}) {
        cases.push_back({"cut.mp4", id, "This video file is incomplete"});
    }
    cases.push_back({"words.mp4", "m4a", "This video has no sound"});
    for (const std::string id : {"png", "mkv", "MP4", "", "small"}) {
        std::string upper = id;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        cases.push_back({"silent.mov", id, "I can't turn a video into " + upper});
    }
    const std::vector<Refusal> realFiles = {
        {"video/mp4parse_short-cenc.mp4", "mp4", "This video is protected by encryption"},
        {"video/mp4parse_short-cenc.mp4", "mov", "This video is protected by encryption"},
        {"video/small_AudioVideoInterleave.avi", "mp4", "I couldn't read the frames of this video"},
    };
    for (const Refusal& c : realFiles) {
        const auto source = test::dataFile(c.file);
        const std::string name = source.stem().string() + ".mp4";
        if (!std::filesystem::exists(folder / name)) {
            std::filesystem::copy_file(source, folder / name);
        }
        cases.push_back({name, c.optionId, c.message});
    }
    const auto present = folder.names();
    for (const Refusal& c : cases) {
        EXPECT_EQ(failureOf(runAndWait(c.optionId, folder / c.file)), c.message)
            << c.file << " to " << c.optionId;
    }
    EXPECT_EQ(folder.names(), present);
}

TEST(VideoFailures, PlaylistsUnderMovieNamesAreRefusedUnfollowed) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    // The clip the playlists name is real and readable, kept in another folder, so a refusal can't
    // be explained by a missing target, and any output next to the playlist would stand out.
    TempFolder elsewhere;
    test::makeClip(elsewhere / "private.mp4", {.seconds = 0.5});
    TempFolder folder;
    for (const auto& playlist : test::playlistsNaming(elsewhere / "private.mp4")) {
        for (const std::string name : {"clip.mp4", "clip.mov", "clip.m4v"}) {
            folder.write(name, playlist.text);
            for (const std::string id : {"mp4", "mov", "gif", "m4a", "compress"}) {
                EXPECT_EQ(failureOf(runAndWait(id, folder / name)), "I couldn't read this video")
                    << playlist.kind << " as " << name << " to " << id;
            }
            EXPECT_EQ(folder.names(), (std::set<std::string>{name})) << playlist.kind;
            std::filesystem::remove(folder / name);
        }
    }
}

TEST(VideoFailures, FullDiskIsNamedAndLeavesNothing) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    test::SmallDisk disk(4 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    test::makeClip(disk / "clip.mov", {.width = 320, .height = 240, .seconds = 2});
    // Room for the headers and a few samples, not for the whole of any output.
    test::expectNoRoom(disk, "clip.mov", {"mp4", "mov", "gif", "m4a", "compress"},
                       {0, std::size_t{16} * 1024});
}

TEST(VideoExports, AwkwardNamesAreOnlyEverPaths) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / ".seed.mov", {.seconds = 0.3});
    // Each name could mean something else if it reached FFmpeg or a shell bare: an option, the
    // concat or pipe protocol, quoting, a URL query and fragment, or bytes beyond ASCII.
    for (const std::string name : {"-i evil.mov", "concat:a.mov", "it's \"quoted\".mov",
                                   "Grüße — ünïcödé.mov", "what?#frag.mov", "pipe:1.mov"}) {
        std::filesystem::copy_file(folder / ".seed.mov", folder / name);
        const std::string base = std::filesystem::path(name).stem().string();
        for (const auto& [id, made] : {std::pair{"mp4", ".mp4"}, std::pair{"gif", ".gif"}}) {
            EXPECT_EQ(filesOf(runAndWait(id, folder / name)), std::vector{folder / (base + made)})
                << name;
        }
    }
    // a.mov is what the concat name would point to if its prefix were obeyed.
    EXPECT_FALSE(std::filesystem::exists(folder / "a.mov"));
}

TEST(VideoTestMode, ConvertsEveryContainerWithEveryChoiceFromTheCommandLineQuietly) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    folder.write("notes.mp4", "not a movie");
    struct Case {
        std::string optionId;
        std::string made;  // the output's name, with "clip" for the source's base name
        std::string codecs;
    };
    const std::vector<Case> cases = {
        {"mp4", ".mp4", "h264,aac"},
        {"mov", ".mov", "h264,aac"},
        {"gif", ".gif", "gif"},
        {"m4a", ".m4a", "aac"},
        {"compress", "-small.mp4", "h264,aac"},
    };
    for (const std::string source : {"clip.mov", "clip.mp4", "clip.m4v"}) {
        // A new folder for each source; otherwise clip.mp4 made from clip.mov would be in the way
        // of the next source.
        TempFolder clips;
        test::makeClip(clips / source, {.seconds = 0.3});
        for (const Case& c : cases) {
            const auto run =
                test::runKelvo({"--convert-test", (clips / source).string(), c.optionId});
            // A source already in the target's container gets the next free number.
            const bool same = std::filesystem::path(source).extension() == c.made;
            // For clip.mov to mov this is "clip 2.mov". For compress the text compared is
            // "-small.mp4", which equals none of the extensions, so no number is added.
            const auto expected = clips / ("clip" + std::string(same ? " 2" : "") + c.made);
            EXPECT_EQ(run.standardOutput, "made: " + expected.string() + "\n") << source;
            EXPECT_EQ(run.exitStatus, 0) << source << " to " << c.optionId;
            EXPECT_EQ(run.standardError, "");  // FFmpeg's own messages never reach the terminal
            std::string codecs;
            // A stream that is absent adds nothing, so a GIF yields "gif" and an M4A yields "aac".
            for (const std::string line : {"v:0", "a:0"}) {
                const std::string name = probe(expected, "stream=codec_name", line);
                if (const auto at = name.find("codec_name="); at != std::string::npos) {
                    // For "stream|codec_name=h264" and a newline, at is 7 and the newline is at
                    // 22, so 22 - 7 - 11 = 4 characters are kept: h264.
                    codecs += (codecs.empty() ? "" : ",") +
                              name.substr(at + 11, name.find_first_of("|\n", at) - at - 11);
                }
            }
            EXPECT_EQ(codecs, c.codecs) << source << " to " << c.optionId;
        }
    }
    // A refusal goes to standard output as well, marked FAILED, and is told apart by exit status
    // 1.
    const auto run = test::runKelvo({"--convert-test", (folder / "notes.mp4").string(), "gif"});
    EXPECT_EQ(run.standardOutput, "FAILED: I couldn't open notes.mp4\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "");
}

}  // namespace
}  // namespace kelvo
