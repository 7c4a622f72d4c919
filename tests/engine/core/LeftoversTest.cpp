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

void makeOld(const std::filesystem::path& path) {
    const timespec times[2] = {
        {0, UTIME_OMIT}, {std::time(nullptr) - std::time_t{2} * 24 * 3600, 0}};  // two days ago
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(Leftovers, RemovesOnlyOldRegularFilesOfOurPattern) {
    TempFolder elsewhere;
    const auto target = elsewhere.write(".kelvo-Target.pdf", "someone's file");
    makeOld(target);

    TempFolder folder;
    makeOld(folder.write(".kelvo-Old123.pdf", "left by a killed run"));
    folder.write(".kelvo-New123.pdf", "being written now");
    makeOld(folder.write(".kelvo-Old12.pdf", "not our pattern"));
    makeOld(folder.write("report.pdf", "the user's"));
    std::filesystem::create_directory(folder / ".kelvo-Dir123");
    makeOld(folder / ".kelvo-Dir123");
    std::filesystem::create_symlink(target, folder / ".kelvo-Link12.pdf");
    makeOld(folder / ".kelvo-Link12.pdf");

    removeLeftovers(folder.path(), std::chrono::system_clock::now(), 24h);

    EXPECT_EQ(folder.names(),
              (std::set<std::string>{".kelvo-New123.pdf", ".kelvo-Old12.pdf", "report.pdf",
                                     ".kelvo-Dir123", ".kelvo-Link12.pdf"}));
    EXPECT_TRUE(std::filesystem::exists(target));
}

TEST(Leftovers, WritingInAFolderTidiesItOnlyWhenSwitchedOn) {
    for (const bool on : {false, true}) {
        TempFolder folder;
        folder.write("song.wav", "source");
        makeOld(folder.write(".kelvo-Old123.m4a", "left by a killed run"));
        removeLeftoversWhenWriting(on);
        { PendingOutput output(folder / "song.wav", "m4a"); }
        removeLeftoversWhenWriting(false);
        EXPECT_EQ(folder.names().count(".kelvo-Old123.m4a"), on ? 0u : 1u) << on;
    }
}

}  // namespace
}  // namespace kelvo
