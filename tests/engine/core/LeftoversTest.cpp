// Leftover temporaries: which names are ours, and which entries the tidying removes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "engine/core/Leftovers.h"
#include "engine/core/PendingOutput.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

// The table pins the pattern: ".kelvo-", then exactly six letters or digits, then either nothing
// or one dot and an extension. "a1B2c" has five characters and "a1B2c3d" has seven, so both are
// refused. The extension may not be empty or hold a capital, a space or a second dot, and its
// length is bounded: the ten letters of "webarchive" pass, seventeen do not.
TEST(Leftovers, OnlyOurExactTemporaryNamesMatch) {
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {".kelvo-a1B2c3.pdf", true},
        {".kelvo-ZZZZZZ.heic", true},
        {".kelvo-000000.webarchive", true},
        {".kelvo-Ab12Cd", true},  // a folder's temporary: no extension
        {".kelvo-a1B2c.pdf", false},
        {".kelvo-a1B2c3d.pdf", false},
        {".kelvo-a1B2c3.PDF", false},
        {".kelvo-a1B2c3.", false},
        {".kelvo-a1B2c3.pdf.bak", false},
        {".kelvo-a1B2c3pdf", false},
        {".kelvo-a1-2c3.pdf", false},
        {".kelvo-a1B2c3.p df", false},
        {".kelvo-a1B2c3.abcdefghijklmnopq", false},
        {"kelvo-a1B2c3.pdf", false},
        {".Kelvo-a1B2c3.pdf", false},
        {"report.pdf", false},
        {".kelvo-", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isTemporaryName(c.name), c.ours) << c.name;
    }
}

// Gives an entry an age of two hours, past the one hour the tests pass to removeLeftovers.
// AT_SYMLINK_NOFOLLOW dates a link itself and leaves its target alone. A failed ASSERT here
// returns only from this helper, so the calling test records the failure and runs on.
void makeOld(const std::filesystem::path& path) {
    // The first entry is the access time, left as it is; the second is the modification time.
    const timespec times[2] = {{0, UTIME_OMIT},
                               {std::time(nullptr) - std::time_t{2} * 3600, 0}};  // two hours ago
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Each entry that must stay misses one condition: New123 is fresh, Old12 has five characters after
// the prefix, report.pdf has no prefix, and Link12 is a link. Only .kelvo-Old123.pdf meets them
// all and goes.
TEST(Leftovers, RemovesOnlyOldRegularFilesOfOurPattern) {
    TempFolder elsewhere;
    const auto target = elsewhere.write(".kelvo-Target.pdf", "someone's file");
    // The target is old and has a matching name, so neither its age nor its name would spare it if
    // the link were followed.
    makeOld(target);

    TempFolder folder;
    makeOld(folder.write(".kelvo-Old123.pdf", "left by a killed run"));
    folder.write(".kelvo-New123.pdf", "being written now");
    makeOld(folder.write(".kelvo-Old12.pdf", "not our pattern"));
    makeOld(folder.write("report.pdf", "the user's"));
    std::filesystem::create_symlink(target, folder / ".kelvo-Link12.pdf");
    // The link gets an old date of its own, so being too young cannot be why it stays.
    makeOld(folder / ".kelvo-Link12.pdf");

    removeLeftovers(folder.path(), std::chrono::system_clock::now(), 1h);

    EXPECT_EQ(folder.names(), (std::set<std::string>{".kelvo-New123.pdf", ".kelvo-Old12.pdf",
                                                     "report.pdf", ".kelvo-Link12.pdf"}));
    EXPECT_TRUE(std::filesystem::exists(target));
}

TEST(Leftovers, RemovesOldFoldersOfPageImagesAndNoOtherFolder) {
    TempFolder elsewhere;
    const auto outsider = elsewhere.write("keep.png", "someone's picture");
    makeOld(outsider);
    std::filesystem::create_directory(elsewhere / ".kelvo-Aim123");
    const auto aimed = elsewhere.write(".kelvo-Aim123/p-01.png", "page");
    makeOld(aimed);
    makeOld(elsewhere / ".kelvo-Aim123");

    TempFolder folder;
    // Adding a page renews the folder's modification time, so callers date the folder only after
    // this has returned.
    const auto pages = [&](const std::string& name, bool old) {
        std::filesystem::create_directory(folder / name);
        for (const char* page : {"p-01.png", "p-02.png"}) {
            const auto file = folder.write(name + "/" + page, "page");
            if (old) {
                makeOld(file);
            }
        }
        return folder / name;
    };
    makeOld(pages(".kelvo-Pages1", true));
    // The folder is old but its pages are fresh: the age of the contents counts too, not just the
    // folder's own.
    makeOld(pages(".kelvo-Pages2", false));  // a page is still being written
    std::filesystem::create_directory(folder / ".kelvo-Empty1");
    makeOld(folder / ".kelvo-Empty1");
    // A folder holding a link or a folder is not one of ours.
    const auto linked = pages(".kelvo-Linked", true);
    std::filesystem::create_symlink(outsider, linked / "p-03.png");
    makeOld(linked / "p-03.png");
    // Dated last, because creating the link inside made the folder look new again.
    makeOld(linked);
    const auto nested = pages(".kelvo-Nested", true);
    std::filesystem::create_directory(nested / "inner");
    makeOld(nested / "inner");
    makeOld(nested);
    // A link to a folder of ours elsewhere is neither followed nor removed.
    std::filesystem::create_directory_symlink(elsewhere / ".kelvo-Aim123", folder / ".kelvo-Dirln");
    makeOld(folder / ".kelvo-Dirln");
    makeOld(pages("Pages", true));

    removeLeftovers(folder.path(), std::chrono::system_clock::now(), 1h);

    // Pages1 and the empty Empty1 are the ones gone. "Pages" is old and holds only old images, but
    // lacks the prefix.
    EXPECT_EQ(folder.names(), (std::set<std::string>{".kelvo-Pages2", ".kelvo-Linked",
                                                     ".kelvo-Nested", ".kelvo-Dirln", "Pages"}));
    // The old page images are still here as well: a folder that is refused is left whole, not
    // emptied of the files that would qualify.
    EXPECT_EQ(test::namesIn(folder / ".kelvo-Linked"),
              (std::set<std::string>{"p-01.png", "p-02.png", "p-03.png"}));
    EXPECT_EQ(test::namesIn(folder / ".kelvo-Nested"),
              (std::set<std::string>{"p-01.png", "p-02.png", "inner"}));
    EXPECT_TRUE(std::filesystem::exists(aimed));
    EXPECT_TRUE(std::filesystem::exists(outsider));
}

TEST(Leftovers, WritingInAFolderTidiesItOnlyWhenSwitchedOn) {
    for (const bool on : {false, true}) {
        TempFolder folder;
        folder.write("song.wav", "source");
        makeOld(folder.write(".kelvo-Old123.m4a", "left by a killed run"));
        // The switch outlives this call and applies to later outputs, so it is turned off again
        // below before the check; otherwise other tests in this process could find their folders
        // tidied.
        removeLeftoversWhenWriting(on);
        { PendingOutput output(folder / "song.wav", "m4a"); }
        removeLeftoversWhenWriting(false);
        EXPECT_EQ(folder.names().count(".kelvo-Old123.m4a"), on ? 0u : 1u) << on;
    }
}

}  // namespace
}  // namespace kelvo
