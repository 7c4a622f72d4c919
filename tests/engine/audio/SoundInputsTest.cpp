// Every sound format the converter reads, made by the ffmpeg command line with tags and, where
// the format holds one, a cover picture, converted to every format the wheel offers for it;
// each output is read back with ffprobe: codec, length, tags and cover.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

const std::filesystem::path ffmpeg = "/usr/bin/ffmpeg";
const std::filesystem::path ffprobe = "/usr/bin/ffprobe";

struct Song {
    std::string name;
    std::vector<std::string> codec;
    bool cover;  // the format holds a cover picture
};

const std::vector<Song> songs = {
    {"song.flac", {"-c:a", "flac"}, true},
    {"song.mp3", {"-c:a", "libmp3lame"}, true},
    {"song.m4a", {"-c:a", "aac"}, true},
    {"song.ogg", {"-c:a", "libvorbis"}, false},
    {"song.oga", {"-c:a", "flac"}, false},
    {"song.opus", {"-c:a", "libopus"}, false},
    {"song.aac", {"-c:a", "aac"}, false},
    {"song.wma", {"-c:a", "wmav2"}, false},
    {"song.wv", {"-c:a", "wavpack"}, false},
    {"song.mka", {"-c:a", "libvorbis"}, false},
    {"song.wav", {"-c:a", "pcm_s16le"}, false},
    {"song.aiff", {"-c:a", "pcm_s16be", "-write_id3v2", "1"}, true},
};

// A second of a stereo chord, tagged, with a small JPEG cover where the format takes one.
void makeSong(const TempFolder& folder, const Song& song) {
    std::vector<std::string> arguments = {
        "-nostdin",
        "-v",
        "error",
        "-f",
        "lavfi",
        "-i",
        "aevalsrc=0.3*sin(2*PI*440*t)+0.2*sin(2*PI*554*t)|0.3*sin(2*PI*659*t):s=44100:d=1"};
    if (song.cover) {
        arguments.insert(arguments.end(), {"-f", "lavfi", "-i", "testsrc=size=64x64:duration=1",
                                           "-map", "0:a", "-map", "1:v", "-frames:v", "1", "-c:v",
                                           "mjpeg", "-disposition:v", "attached_pic"});
    }
    arguments.insert(arguments.end(), song.codec.begin(), song.codec.end());
    arguments.insert(arguments.end(),
                     {"-metadata", "title=Morning", "-metadata", "artist=Ana", "-metadata",
                      "album=Days", "-metadata", "track=3", (folder / song.name).string()});
    const auto made = test::runProgram(ffmpeg, arguments);
    ASSERT_EQ(made.exitStatus, 0) << song.name << ": " << made.standardError;
}

std::string probed(const std::filesystem::path& file, const std::string& entries,
                   const std::string& streams = {}) {
    std::vector<std::string> arguments = {"-v", "error"};
    if (!streams.empty()) {
        arguments.insert(arguments.end(), {"-select_streams", streams});
    }
    arguments.insert(arguments.end(),
                     {"-show_entries", entries, "-of", "default=noprint_wrappers=1:nokey=1",
                      "file:" + file.string()});
    std::string out = test::runProgram(ffprobe, arguments).standardOutput;
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

// A tag of the file, or of its sound stream where the container keeps them there (Ogg).
std::string tagOf(const std::filesystem::path& file, const std::string& tag) {
    const std::string onFile = probed(file, "format_tags=" + tag);
    return onFile.empty() ? probed(file, "stream_tags=" + tag, "a:0") : onFile;
}

bool hasCover(const std::filesystem::path& file) {
    return probed(file, "stream_disposition=attached_pic", "v") == "1";
}

struct Target {
    std::string codec;
    int sampleRate;  // 0: the source's
    bool holdsCover;
};

Target targetOf(const std::string& format) {
    if (format == "mp3") {
        return {"mp3", 0, true};
    }
    if (format == "m4a") {
        return {"aac", 0, true};
    }
    if (format == "opus") {
        return {"opus", 48000, false};  // FFmpeg writes no picture into Ogg
    }
    if (format == "flac") {
        return {"flac", 0, true};
    }
    if (format == "wav") {
        return {"pcm_s16le", 0, false};
    }
    return {"pcm_s16be", 0, true};  // aiff, the cover in its ID3 chunk
}

TEST(SoundInputs, EveryFormatToEveryOfferedFormatWithItsTagsAndCover) {
    for (const Song& song : songs) {
        TempFolder folder;
        makeSong(folder, song);
        const std::filesystem::path source = folder / song.name;
        ASSERT_EQ(fileKindOf(source), FileKind::audio) << song.name;
        ASSERT_EQ(hasCover(source), song.cover) << song.name;
        if (song.name != "song.aac") {
            ASSERT_EQ(tagOf(source, "title"), "Morning") << song.name;
        }
        const std::string sourceRate = probed(source, "stream=sample_rate", "a:0");
        for (const ConvertOption& option : ConvertEngine::options(source)) {
            const std::string what = song.name + " to " + option.id;
            const auto made = test::filesOf(test::runAndWait(option.id, source));
            ASSERT_EQ(made.size(), 1u) << what;
            const Target target = targetOf(option.id);
            EXPECT_EQ(probed(made[0], "stream=codec_name", "a:0"), target.codec) << what;
            EXPECT_EQ(probed(made[0], "stream=sample_rate", "a:0"),
                      target.sampleRate ? std::to_string(target.sampleRate) : sourceRate)
                << what;
            EXPECT_EQ(probed(made[0], "stream=channels", "a:0"), "2") << what;
            EXPECT_NEAR(std::atof(probed(made[0], "format=duration").c_str()), 1.0, 0.15) << what;
            // Every format here holds the tags; the source's come along (ADTS AAC has none).
            for (const std::string tag : {"title", "artist", "album"}) {
                EXPECT_EQ(tagOf(made[0], tag), tagOf(source, tag)) << what << " " << tag;
            }
            EXPECT_EQ(hasCover(made[0]), song.cover && target.holdsCover) << what;
        }
    }
}

// The decoded samples of `file` as 16-bit or 32-bit integers, summed up as an MD5.
std::string pcmDigest(const std::filesystem::path& file, const std::string& format) {
    return test::runProgram(ffmpeg, {"-nostdin", "-v", "error", "-i", "file:" + file.string(),
                                     "-map", "0:a", "-f", format, "-"})
        .standardOutput;
}

// FLAC keeps every sample: WAV to FLAC and back gives the same samples, 24 bits kept whole.
TEST(SoundInputs, FlacIsBitExact) {
    for (const auto& [sampleFormat, digestFormat, bits] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"pcm_s16le", "s16le", "16"}, {"pcm_s24le", "s32le", "24"}}) {
        TempFolder folder;
        const auto made = test::runProgram(
            ffmpeg, {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                     "anoisesrc=color=pink:amplitude=0.5:duration=2:sample_rate=48000", "-ac", "2",
                     "-c:a", sampleFormat, (folder / "take.wav").string()});
        ASSERT_EQ(made.exitStatus, 0) << made.standardError;
        const auto flac = test::filesOf(test::runAndWait("flac", folder / "take.wav"));
        ASSERT_EQ(flac.size(), 1u) << bits;
        EXPECT_EQ(probed(flac[0], "stream=bits_per_raw_sample", "a:0"), bits);
        const std::string original = pcmDigest(folder / "take.wav", digestFormat);
        ASSERT_GT(original.size(), 100000u);
        EXPECT_TRUE(pcmDigest(flac[0], digestFormat) == original) << bits << "-bit samples changed";
        if (bits == "16") {
            std::filesystem::rename(folder / "take.wav", folder / "original.wav");
            const auto back = test::filesOf(test::runAndWait("wav", flac[0]));
            ASSERT_EQ(back.size(), 1u);
            EXPECT_TRUE(pcmDigest(back[0], digestFormat) == original)
                << "the WAV made back differs";
        }
    }
}

int bitRateOf(const std::filesystem::path& file) {
    return std::atoi(probed(file, "format=bit_rate").c_str());
}

// MP3 is LAME's variable bit rate of quality 2 and Opus 128 kbit/s: each as large as the
// ffmpeg command line makes it with those settings, on music-like sound.
TEST(SoundInputs, LossyFormatsUseTheirUsualSettings) {
    TempFolder folder;
    const auto made = test::runProgram(
        ffmpeg, {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                 "anoisesrc=color=pink:amplitude=0.3:duration=6:sample_rate=44100", "-af",
                 "lowpass=f=9000,volume=0.8", "-ac", "2", (folder / "music.wav").string()});
    ASSERT_EQ(made.exitStatus, 0) << made.standardError;
    struct Peer {
        std::string format;
        std::vector<std::string> settings;
    };
    for (const Peer& peer : std::vector<Peer>{{"mp3", {"-c:a", "libmp3lame", "-q:a", "2"}},
                                              {"opus", {"-c:a", "libopus", "-b:a", "128k"}}}) {
        const auto ours = test::filesOf(test::runAndWait(peer.format, folder / "music.wav"));
        ASSERT_EQ(ours.size(), 1u) << peer.format;
        std::vector<std::string> arguments = {"-nostdin", "-v", "error", "-i",
                                              (folder / "music.wav").string()};
        arguments.insert(arguments.end(), peer.settings.begin(), peer.settings.end());
        arguments.push_back((folder / ("peer." + peer.format)).string());
        ASSERT_EQ(test::runProgram(ffmpeg, arguments).exitStatus, 0) << peer.format;
        const double ratio =
            static_cast<double>(bitRateOf(ours[0])) / bitRateOf(folder / ("peer." + peer.format));
        EXPECT_NEAR(ratio, 1.0, 0.05) << peer.format << ": " << bitRateOf(ours[0]);
    }
}

}  // namespace
}  // namespace kelvo
