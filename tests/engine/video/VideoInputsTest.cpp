// Every video container the converter reads, made by the ffmpeg command line with the codecs
// such files usually hold, converted to every format and action the wheel offers for it; each
// output is read back with ffprobe: its streams' codecs and its length.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::TempFolder;

struct Container {
    std::string name;
    std::vector<std::string> codecs;  // ffmpeg's arguments for the picture and the sound
};

// Each a second of FFmpeg's moving test picture with a tone, in its container's usual codecs.
const std::vector<Container> containers = {
    {"clip.mkv", {"-c:v", "libx264", "-c:a", "aac"}},
    {"clip.webm", {"-c:v", "libvpx-vp9", "-c:a", "libopus"}},
    {"clip.avi", {"-c:v", "mpeg4", "-c:a", "libmp3lame"}},
    {"clip.ts", {"-c:v", "libx264", "-c:a", "aac"}},
    {"clip.m2ts", {"-c:v", "libx264", "-c:a", "ac3"}},
    {"clip.flv", {"-c:v", "flv", "-c:a", "libmp3lame", "-ar", "44100"}},
    {"clip.wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}},
    {"clip.ogv", {"-c:v", "libtheora", "-c:a", "libvorbis"}},
    {"clip.mpg", {"-c:v", "mpeg2video", "-c:a", "mp2"}},
    {"clip.3gp", {"-c:v", "libx264", "-c:a", "aac", "-ac", "1", "-ar", "16000"}},
};

void makeContainer(const std::filesystem::path& file, const std::vector<std::string>& codecs) {
    std::vector<std::string> arguments = {"-nostdin",
                                          "-v",
                                          "error",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "testsrc=size=160x96:rate=25:duration=1",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=frequency=440:duration=1",
                                          "-pix_fmt",
                                          "yuv420p"};
    arguments.insert(arguments.end(), codecs.begin(), codecs.end());
    arguments.insert(arguments.end(), {"-shortest", file.string()});
    const auto made = test::runProgram("/usr/bin/ffmpeg", arguments);
    ASSERT_EQ(made.exitStatus, 0) << file << ": " << made.standardError;
}

// What each option makes: its extension and the codecs of its picture and sound.
struct Expected {
    std::string extension;
    std::string picture;  // empty: no picture stream
    std::string sound;    // empty: no sound stream
};

Expected expectedOf(const std::string& option, const std::filesystem::path& source,
                    const std::string& sourcePicture, const std::string& sourceSound) {
    if (option == "mp4" || option == "compress") {
        return {"mp4", "h264", "aac"};
    }
    if (option == "mov") {
        // Copied as they are when QuickTime plays them, else encoded again.
        const bool copied = (sourcePicture == "h264" || sourcePicture == "mpeg4") &&
                            (sourceSound == "aac" || sourceSound == "mp3" || sourceSound == "ac3");
        return copied ? Expected{"mov", sourcePicture, sourceSound}
                      : Expected{"mov", "h264", "aac"};
    }
    if (option == "webm") {
        return {"webm", "av1", "opus"};
    }
    if (option == "gif") {
        return {"gif", "gif", ""};
    }
    if (option == "m4a") {
        return {"m4a", "", "aac"};
    }
    if (option == "mp3") {
        return {"mp3", "", "mp3"};
    }
    ADD_FAILURE() << "no expectation for " << option << " of " << source;
    return {};
}

std::string codecOf(const std::filesystem::path& file, const std::string& streams) {
    std::string line = test::probe(file, "stream=codec_name", streams);
    const auto start = line.find("codec_name=");
    if (start == std::string::npos) {
        return {};
    }
    line = line.substr(start + 11);
    return line.substr(0, line.find_first_of("|\n"));
}

double durationOf(const std::filesystem::path& file) {
    const std::string line = test::probe(file, "format=duration");
    const auto start = line.find("duration=");
    return start == std::string::npos ? 0 : std::atof(line.c_str() + start + 9);
}

TEST(VideoInputs, EveryContainerToEveryOfferedOption) {
    for (const Container& container : containers) {
        TempFolder folder;
        const std::filesystem::path source = folder / container.name;
        makeContainer(source, container.codecs);
        const std::string picture = codecOf(source, "v:0");
        const std::string sound = codecOf(source, "a:0");
        ASSERT_FALSE(picture.empty()) << container.name;
        ASSERT_EQ(fileKindOf(source), FileKind::video) << container.name;
        const std::vector<ConvertOption> options = ConvertEngine::options(source);
        ASSERT_GE(options.size(), 6u) << container.name;
        for (const ConvertOption& option : options) {
            const auto made = test::filesOf(test::runAndWait(option.id, source));
            ASSERT_EQ(made.size(), 1u) << container.name << " to " << option.id << ": "
                                       << test::failureOf(test::runAndWait(option.id, source));
            const Expected expected = expectedOf(option.id, source, picture, sound);
            EXPECT_EQ(made[0].extension(), "." + expected.extension) << container.name;
            EXPECT_EQ(codecOf(made[0], "v:0"), expected.picture)
                << container.name << " to " << option.id;
            EXPECT_EQ(codecOf(made[0], "a:0"), expected.sound)
                << container.name << " to " << option.id;
            if (option.id != "gif") {
                EXPECT_NEAR(durationOf(made[0]), 1.0, 0.25)
                    << container.name << " to " << option.id;
            }
        }
    }
}

// A Matroska file holding H.264 and AAC becomes an MP4 by copying: the very same samples.
TEST(VideoInputs, MatroskaWithMp4StreamsIsCopied) {
    TempFolder folder;
    makeContainer(folder / "clip.mkv", {"-c:v", "libx264", "-c:a", "aac"});
    const auto made = test::filesOf(test::runAndWait("mp4", folder / "clip.mkv"));
    ASSERT_EQ(made.size(), 1u);
    for (const std::string streams : {"v:0", "a:0"}) {
        EXPECT_EQ(test::probe(made[0], "packet=size,flags", streams),
                  test::probe(folder / "clip.mkv", "packet=size,flags", streams))
            << streams;
    }
    EXPECT_TRUE(test::indexAtFront(made[0]));
    // Matroska counts time in milliseconds, coarser than the 1024 samples of an AAC frame at
    // 44.1 kHz. Rounded packet by packet, most copied frames would last 1014 or 1058 samples;
    // with the rounding carried along they last their 1024, but for the odd one where the
    // Matroska writer's own rounding had moved a time by more than a sample.
    const std::string durations = test::probe(made[0], "stream=time_base:packet=duration", "a:0");
    EXPECT_NE(durations.find("time_base=1/44100"), std::string::npos) << durations;
    std::size_t packets = 0;
    std::size_t whole = 0;
    for (std::size_t at = durations.find("packet|"); at != std::string::npos;
         at = durations.find("packet|", at + 1)) {
        ++packets;
        whole += durations.compare(at, 21, "packet|duration=1024\n") == 0 ? 1 : 0;
    }
    EXPECT_GT(packets, 40u);
    EXPECT_GE(whole * 10, packets * 9) << durations;
}

// Codecs with no place in a QuickTime movie (VP8 and Vorbis, AV1) are encoded again into the
// MOV rather than refused.
TEST(VideoInputs, QuickTimeGetsWhatItPlays) {
    TempFolder folder;
    for (const std::string file :
         {"video/moviepy_big_buck_bunny_432_433.webm", "video/mp4parse_tiny_av1.mp4"}) {
        const auto source =
            test::copyOfDataFile(file, folder.path() / test::dataFile(file).filename());
        const auto made = test::filesOf(test::runAndWait("mov", source));
        ASSERT_EQ(made.size(), 1u) << file;
        EXPECT_EQ(codecOf(made[0], "v:0"), "h264") << file;
        EXPECT_NEAR(durationOf(made[0]), durationOf(source), 0.25) << file;
    }
}

}  // namespace
}  // namespace kelvo
