/*
 * Checks which path an output gets: the first free name beside its source, or one in the downloads
 * folder when the source's folder cannot be written. Real files, folders and links in temporary
 * folders play the names already taken, and the engine is only asked for a path; nothing is
 * converted. A table covers how a name is built from stem, suffix, number and extension. The
 * fallback tests run on a fixture whose home_ decides where the downloads folder lies.
 */
#include <gtest/gtest.h>
#include <fstream>

#include "engine/ConvertEngine.h"
#include "engine/core/OutputPlace.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The suffix joins the stem before any number is added: photo.jpg with "-half" gives
// photo-half.jpg, and photo-half 2.jpg if that is taken. The extension is given without its dot.
struct NamingCase {
    std::string source;
    std::string extension;
    std::string suffix;
    std::vector<std::string> present;  // names ending in "/" are folders
    std::string expected;
};

class TargetNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(TargetNaming, ChoosesTheFirstFreeName) {
    const NamingCase& c = GetParam();
    TempFolder folder;
    folder.write(c.source, "source");
    for (const std::string& name : c.present) {
        // The slash only marks the entry as a folder and is cut off before the folder is made.
        if (name.back() == '/') {
            std::filesystem::create_directory(folder / name.substr(0, name.size() - 1));
        } else {
            folder.write(name, "taken");
        }
    }
    EXPECT_EQ(ConvertEngine::target(folder / c.source, c.extension, c.suffix), folder / c.expected);
}

// Only the last extension is replaced, so holiday.photo.jpg becomes holiday.photo.png, and README,
// having none, gains .pdf. The search starts at the plain name: with only "photo 2.png" present,
// photo.png is still free and is chosen.
INSTANTIATE_TEST_SUITE_P(
    Names, TargetNaming,
    ::testing::Values(
        NamingCase{"photo.heic", "png", "", {}, "photo.png"},
        NamingCase{"photo.heic", "png", "", {"photo.png"}, "photo 2.png"},
        NamingCase{"photo.heic", "png", "", {"photo.png", "photo 2.png"}, "photo 3.png"},
        NamingCase{"photo.jpg", "jpg", "-half", {}, "photo-half.jpg"},
        NamingCase{"photo.jpg", "jpg", "-half", {"photo-half.jpg"}, "photo-half 2.jpg"},
        NamingCase{"README", "pdf", "", {}, "README.pdf"},
        NamingCase{"holiday.photo.jpg", "png", "", {}, "holiday.photo.png"},
        NamingCase{"clip.mov", "mp4", "-small", {}, "clip-small.mp4"},
        NamingCase{"photo.heic", "png", "", {"photo.png/"}, "photo 2.png"},
        NamingCase{"photo.heic", "png", "", {"photo 2.png"}, "photo.png"},
        NamingCase{"My Song.MP3", "m4a", "", {}, "My Song.m4a"},
        NamingCase{"-rf.wav", "aiff", "", {}, "-rf.aiff"}));

TEST(TargetNaming, DanglingLinkCountsAsTaken) {
    TempFolder folder;
    folder.write("photo.heic", "source");
    // The link points at nothing, so an existence check that follows links would call photo.png
    // free.
    std::filesystem::create_symlink(folder / "nowhere", folder / "photo.png");
    EXPECT_EQ(ConvertEngine::target(folder / "photo.heic", "png", ""), folder / "photo 2.png");
}

// A folder's name has no extension to keep apart, so the number goes at the very end: "v1.2 pages"
// becomes "v1.2 pages 2", with the dot left alone.
TEST(UniqueFolder, NumbersTheWholeNameAndCountsFilesAsTaken) {
    TempFolder folder;
    EXPECT_EQ(ConvertEngine::uniqueFolder(folder / "report pages"), folder / "report pages");
    std::filesystem::create_directory(folder / "report pages");
    EXPECT_EQ(ConvertEngine::uniqueFolder(folder / "report pages"), folder / "report pages 2");
    folder.write("report pages 2", "a file");
    EXPECT_EQ(ConvertEngine::uniqueFolder(folder / "report pages"), folder / "report pages 3");
    std::filesystem::create_directory(folder / "v1.2 pages");
    EXPECT_EQ(ConvertEngine::uniqueFolder(folder / "v1.2 pages"), folder / "v1.2 pages 2");
}

using DownloadsFallback = test::ScopedHome;

TEST_F(DownloadsFallback, XdgFolderIsUsedAndMadeWhenMissing) {
    // The setting holds $HOME literally; it has to be expanded to the fixture's home_.
    pointXdgDownloadsAt("$HOME/Fetched");
    EXPECT_EQ(downloadsFolder(), home_ / "Fetched");
    EXPECT_TRUE(std::filesystem::is_directory(home_ / "Fetched"));
}

TEST_F(DownloadsFallback, HomeDownloadsWithoutXdgSetting) {
    EXPECT_EQ(downloadsFolder(), home_ / "Downloads");
    EXPECT_TRUE(std::filesystem::is_directory(home_ / "Downloads"));
}

TEST_F(DownloadsFallback, UnwritableSourceFolderSendsOutputsToDownloads) {
    test::ReadOnlyFolder readOnly("song.mp3");
    if (!readOnly.usable()) {
        GTEST_SKIP() << "no folder here is read-only for this user";
    }
    std::filesystem::create_directory(home_ / "Downloads");
    // Names are checked in the folder the output will land in: song.m4a is free there, while this
    // file pushes the wav to "song 2.wav".
    std::ofstream(home_ / "Downloads" / "song.wav") << "taken";
    EXPECT_EQ(ConvertEngine::target(readOnly.file("song.mp3"), "m4a", ""),
              home_ / "Downloads" / "song.m4a");
    EXPECT_EQ(ConvertEngine::target(readOnly.file("song.mp3"), "wav", ""),
              home_ / "Downloads" / "song 2.wav");
}

}  // namespace
}  // namespace kelvo
