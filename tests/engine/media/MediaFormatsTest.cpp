/*
 * Checks which media files may be opened and whether a written one is whole. Both tests build
 * their inputs in a temporary folder, then run a table of files against lists of container
 * formats. The first follows the path from probeFormat() to openProbed(), which both take the
 * list; the second cuts finished files short or puts other content in their place and asks
 * writtenMediaReadable().
 */
#include "engine/media/MediaFormats.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/MediaPlaylists.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Gives an empty string for a file that can't be opened.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MediaFormats, ProbingAllowsOnlyTheListedContainers) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    test::makeClip(folder / "clip.mp4", {.seconds = 0.3});
    test::makeTone(folder / "tone.mp3", 44100, 1, 0.3);
    test::makeTone(folder / "tone.caf", 44100, 1, 0.3);
    struct Case {
        std::string file;
        const char* list;
        bool allowed;
    };
    std::vector<Case> cases = {
        {"clip.mp4", av::movieFormats, true},  {"clip.mp4", av::soundFormats, true},
        {"tone.mp3", av::soundFormats, true},  {"tone.caf", av::soundFormats, true},
        {"tone.mp3", av::movieFormats, false},
    };
    int number = 0;
    for (const auto& playlist : test::playlistsNaming(folder / "clip.mp4")) {
        // The playlists are named .mp4 and point at a clip that is itself allowed, so neither name
        // nor target may get them through.
        const std::string name = "list" + std::to_string(++number) + ".mp4";
        folder.write(name, playlist.text);
        cases.push_back({name, av::movieFormats, false});
        cases.push_back({name, av::soundFormats, false});
    }
    for (const Case& c : cases) {
        const av::ProbedFormat probed = av::probeFormat(folder / c.file, c.list);
        EXPECT_EQ(probed.allowed, c.allowed) << c.file << " in " << c.list;
        if (probed.allowed) {
            EXPECT_TRUE(av::openProbed(folder / c.file, *probed.format, c.list)) << c.file;
        }
    }
    // A demuxer outside the list is never opened, even when asked for by name.
    const av::ProbedFormat mp3 = av::probeFormat(folder / "tone.mp3", av::soundFormats);
    ASSERT_TRUE(mp3.format);
    EXPECT_FALSE(av::openProbed(folder / "tone.mp3", *mp3.format, av::movieFormats));
}

TEST(MediaFormats, WrittenMediaMustReadAgainToItsEnd) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    TempFolder folder;
    // An M4A with its index at the end, as ffmpeg writes it, and an MP4 with it at the front.
    test::makeTone(folder / "tone.wav", 44100, 1, 1);
    // The "file:" prefix makes ffmpeg take the rest as a local path, even if it holds a colon.
    test::runProgram("/usr/bin/ffmpeg", {"-nostdin", "-v", "error", "-y", "-i",
                                         "file:" + (folder / "tone.wav").string(), "-c:a", "aac",
                                         "-f", "ipod", "file:" + (folder / "tone.m4a").string()});
    test::makeClip(folder / "back.mp4", {.seconds = 1});
    // Copies the streams without encoding them again; faststart moves the index to the front.
    test::runProgram(
        "/usr/bin/ffmpeg",
        {"-nostdin", "-v", "error", "-y", "-i", "file:" + (folder / "back.mp4").string(), "-c",
         "copy", "-movflags", "+faststart", "file:" + (folder / "front.mp4").string()});
    const std::string m4a = bytesOf(folder / "tone.m4a");
    const std::string mp4 = bytesOf(folder / "front.mp4");
    // Stops here if ffmpeg wrote nothing: cuts of an empty file would prove nothing about lost
    // data, and size() - 1 would wrap around.
    ASSERT_FALSE(m4a.empty());
    ASSERT_FALSE(mp4.empty());
    // Half of the M4A lacks the index at its end. Half of the MP4 keeps its index but lacks media
    // data, so finding the index is not enough. short.mp4 loses a single byte and must still be
    // refused.
    folder.write("half.m4a", m4a.substr(0, m4a.size() / 2));
    folder.write("half.mp4", mp4.substr(0, mp4.size() / 2));
    folder.write("short.mp4", mp4.substr(0, mp4.size() - 1));
    folder.write("empty.mp4", "");
    folder.write("text.mp4", "This is a shopping list, not a movie.\n");
    folder.write("list.mp4", test::playlistsNaming(folder / "front.mp4").front().text);

    struct Case {
        std::string file;
        const char* formats;
        bool readable;
    };
    // The format has to fit as well: the same whole WAV passes as "wav" and fails as "mov".
    const std::vector<Case> cases = {
        {"tone.m4a", "mov", true},  {"front.mp4", "mov", true},  {"back.mp4", "mov", true},
        {"tone.wav", "wav", true},  {"tone.wav", "mov", false},  {"half.m4a", "mov", false},
        {"half.mp4", "mov", false}, {"short.mp4", "mov", false}, {"empty.mp4", "mov", false},
        {"text.mp4", "mov", false}, {"list.mp4", "mov", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(av::writtenMediaReadable(folder / c.file, c.formats), c.readable) << c.file;
    }
}

}  // namespace
}  // namespace kelvo
