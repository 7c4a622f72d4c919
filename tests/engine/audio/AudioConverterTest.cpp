/*
 * Converts sound files through the engine and checks what ends up on disk: the output's name, its
 * probed format, and that nothing else in the folder changed. The usual test puts a generated
 * tone, a recording or bad bytes into a fresh temporary folder and hands an option id and the path
 * to runAndWait. filesOf then takes the outputs from the result, or failureOf the message where a
 * refusal is expected. The refusal tests also compare the folder's names, so a left-over partial
 * file fails them.
 */
#include <gtest/gtest.h>

#include "engine/ConvertEngine.h"
#include "tests/support/MediaPlaylists.h"
#include "tests/support/NoRoomRuns.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::failureOf;
using test::filesOf;
using test::probeAudio;
using test::runAndWait;
using test::TempFolder;

// optionId doubles as the output's extension: "song.mp3" with "m4a" must give "song.m4a".
// expectedStream is compared whole, so its field order and line ends count.
struct SoundCase {
    std::string source;
    int sampleRate;
    int channels;
    std::string optionId;
    std::string expectedStream;  // what ffprobe reports for the output
};

// The parameterised runs are listed as "Targets/SoundConversion", so the plain TESTs below can use
// the same suite name without sharing this fixture.
class SoundConversion : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundConversion, KeepsRateAndChannelsInTheTargetFormat) {
    const SoundCase& c = GetParam();
    TempFolder folder;
    test::makeTone(folder / c.source, c.sampleRate, c.channels);
    const auto before = test::snapshotOf(folder / c.source);

    const auto made = filesOf(runAndWait(c.optionId, folder / c.source));

    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / (baseName(c.source) + "." + c.optionId));
    EXPECT_EQ(probeAudio(made[0]), c.expectedStream);
    EXPECT_EQ(test::snapshotOf(folder / c.source), before);
    EXPECT_EQ(folder.names().size(), 2u);  // the source and the output, no left-overs
}

// The rates run from 16000 to 96000 and repeat what the tone was made with, so a converter that
// forced one rate or channel count would fail. WAV output is expected as little-endian 16-bit
// samples (pcm_s16le), AIFF as big-endian (pcm_s16be).
INSTANTIATE_TEST_SUITE_P(
    Targets, SoundConversion,
    ::testing::Values(
        SoundCase{
            "song.mp3", 44100, 2, "m4a",
            "codec_name=aac\nsample_rate=44100\nchannels=2\nformat_name=mov,mp4,m4a,3gp,3g2,mj2\n"},
        SoundCase{"song.mp3", 48000, 1, "wav",
                  "codec_name=pcm_s16le\nsample_rate=48000\nchannels=1\nformat_name=wav\n"},
        SoundCase{"song.mp3", 22050, 2, "aiff",
                  "codec_name=pcm_s16be\nsample_rate=22050\nchannels=2\nformat_name=aiff\n"},
        SoundCase{
            "voice.wav", 16000, 1, "m4a",
            "codec_name=aac\nsample_rate=16000\nchannels=1\nformat_name=mov,mp4,m4a,3gp,3g2,mj2\n"},
        SoundCase{"voice.wav", 44100, 2, "aiff",
                  "codec_name=pcm_s16be\nsample_rate=44100\nchannels=2\nformat_name=aiff\n"},
        SoundCase{"take.aif", 96000, 2, "wav",
                  "codec_name=pcm_s16le\nsample_rate=96000\nchannels=2\nformat_name=wav\n"},
        SoundCase{"memo.m4a", 32000, 1, "aiff",
                  "codec_name=pcm_s16be\nsample_rate=32000\nchannels=1\nformat_name=aiff\n"},
        SoundCase{"loop.caf", 48000, 2, "m4a",
                  "codec_name=aac\nsample_rate=48000\nchannels=2\nformat_name=mov,mp4,m4a,3gp,3g2,"
                  "mj2\n"}));

TEST(SoundConversion, RealRecordingsOfOtherSampleFormats) {
    struct Case {
        std::string data;
        std::string copyAs;
        std::string optionId;
        std::string codec;
    };
    const std::vector<Case> cases = {
        {"audio/audiokit_dish.wav", "dish.wav", "aiff", "pcm_s16be"},  // 24-bit source
        {"audio/audiokit_chromaticScale-1.aiff", "scale.aiff", "wav", "pcm_s16le"},  // float
        {"audio/taglib_bladeenc.mp3", "tone.mp3", "m4a", "aac"},
        {"audio/taglib_alaw.wav", "alaw.wav", "m4a", "aac"},
        {"audio/taglib_empty_alac.m4a", "alac.m4a", "wav", "pcm_s16le"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto source = test::copyOfDataFile(c.data, folder / c.copyAs);
        const auto made = filesOf(runAndWait(c.optionId, source));
        ASSERT_EQ(made.size(), 1u) << c.data;
        // Only the codec is searched for in the probe's text; rate, channels and container are not
        // compared for these recordings.
        EXPECT_NE(probeAudio(made[0]).find("codec_name=" + c.codec), std::string::npos) << c.data;
    }
}

// The file in the way holds just the text "mine", so overwriting it would show in its bytes; the
// new output has to step aside to "song 2.m4a".
TEST(SoundConversion, ExistingOutputNameIsNumberedNotReplaced) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 44100, 1);
    folder.write("song.m4a", "mine");
    const auto made = filesOf(runAndWait("m4a", folder / "song.mp3"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / "song 2.m4a");
    EXPECT_EQ(test::snapshotOf(folder / "song.m4a").bytes, "mine");
}

// Ids are matched with their case: "M4A" is refused although "m4a" is a target. The message shows
// the id in capitals, so "ogg" must be reported as "OGG".
TEST(SoundConversion, UnknownTargetIsRefusedBeforeAnythingStarts) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 44100, 1);
    for (const std::string id : {"ogg", "M4A", "wma", ""}) {
        std::string upper = id;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(failureOf(runAndWait(id, folder / "song.mp3")),
                  "I can't turn sound into " + upper);
    }
    EXPECT_EQ(folder.names(), (std::set<std::string>{"song.mp3"}));
}

TEST(SoundConversion, UnreadableSoundFailsAndLeavesNothing) {
    TempFolder folder;
    folder.write("song.mp3", "This is a shopping list, not a song.\n");
    folder.write("empty.wav", "");
    test::copyOfDataFile("audio/jsonize_broken-wav.wav", folder / "broken.wav");
    // A codec FFmpeg can't decode.
    test::copyOfDataFile("audio/mp4parse_sine-3s-xhe-aac-44khz-mono.mp4", folder / "xhe.m4a");
    const std::vector<std::string> names = {"song.mp3", "empty.wav", "broken.wav", "xhe.m4a"};
    // Listed once the four bad inputs are in place; after twelve failed conversions the folder
    // must hold these names and no others.
    const auto present = folder.names();
    for (const auto& name : names) {
        for (const std::string id : {"m4a", "wav", "aiff"}) {
            EXPECT_EQ(failureOf(runAndWait(id, folder / name)),
                      "I couldn't convert this sound file")
                << name << " to " << id;
        }
    }
    EXPECT_EQ(folder.names(), present);
}

// The playlist and the sound it names lie in different folders. The target is a real tone, so a
// converter that followed the playlist could produce a file where the failure is expected.
TEST(SoundConversion, PlaylistsUnderSoundNamesAreRefusedUnfollowed) {
    TempFolder elsewhere;
    TempFolder folder;
    // ffmpeg itself follows an HLS playlist to an MP3 of that name.
    for (const std::string target : {"private.mp3", "private.wav"}) {
        test::makeTone(elsewhere / target, 44100, 1);
        for (const auto& playlist : test::playlistsNaming(elsewhere / target)) {
            for (const std::string name : {"song.mp3", "song.m4a", "song.wav", "song.caf"}) {
                folder.write(name, playlist.text);
                for (const std::string id : {"m4a", "wav", "aiff"}) {
                    EXPECT_EQ(failureOf(runAndWait(id, folder / name)),
                              "I couldn't convert this sound file")
                        << playlist.kind << " of " << target << " as " << name << " to " << id;
                }
                EXPECT_EQ(folder.names(), (std::set<std::string>{name})) << playlist.kind;
                // The check above allows one name in the folder, so this source has to go before
                // the next is written.
                std::filesystem::remove(folder / name);
            }
        }
    }
}

TEST(SoundConversion, FullDiskIsNamedAndLeavesNothing) {
    test::SmallDisk disk(4 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    // The source lies on the small disk itself because outputs are written beside it, where the
    // space runs out.
    test::makeTone(disk / "song.wav", 44100, 2, 3);
    // Room for the headers and a little sound, not for the whole of any output.
    test::expectNoRoom(disk, "song.wav", {"m4a", "wav", "aiff"},
                       {0, std::size_t{8} * 1024, std::size_t{64} * 1024});
}

TEST(SoundConversion, AwkwardNamesAreOnlyEverPaths) {
    TempFolder folder;
    test::makeTone(folder / "seed.wav", 8000, 1, 0.2);
    // Some of these would mean something else on a command line: a leading dash reads as an
    // option, "concat:" as an FFmpeg protocol, "$(...)" as a shell command.
    const std::vector<std::string> names = {
        "my song.wav", "it's \"quoted\".wav", "two\nlines.wav", "Grüße — ünïcödé.wav",
        "-y.wav",      "-i evil.wav",         "concat:x.wav",   "$(touch pwned).wav",
    };
    for (const auto& name : names) {
        std::filesystem::copy_file(folder / "seed.wav", folder / name);
        const auto before = test::snapshotOf(folder / name);
        const auto made = filesOf(runAndWait("aiff", folder / name));
        ASSERT_EQ(made.size(), 1u) << name;
        EXPECT_EQ(made[0], folder / (baseName(name) + ".aiff"));
        EXPECT_NE(probeAudio(made[0]).find("pcm_s16be"), std::string::npos) << name;
        EXPECT_EQ(test::snapshotOf(folder / name), before) << name;
    }
    // A shell that ran the "touch" would leave the file in its working directory, so both the
    // sound's folder and the test's own are checked.
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

using SoundDownloads = test::ScopedHome;

// The tone is made in a writable folder and only its bytes go into the read-only one. With no room
// beside the source, the output keeps its base name and lands in Downloads under the test's home.
TEST_F(SoundDownloads, ReadOnlySourceFolderWritesIntoDownloads) {
    TempFolder seed;
    test::makeTone(seed / "song.wav", 8000, 1, 0.2);
    test::ReadOnlyFolder readOnly("song.wav", test::snapshotOf(seed / "song.wav").bytes);
    if (!readOnly.usable()) {
        GTEST_SKIP() << "no folder here is read-only for this user";
    }
    const auto made = filesOf(runAndWait("m4a", readOnly.file("song.wav")));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], home_ / "Downloads" / "song.m4a");
    EXPECT_NE(probeAudio(made[0]).find("codec_name=aac"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
