// Conversions on a disk with no room left: one sentence naming the file, and nothing left
// beside the source.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ConvertEngine.h"
#include "engine/core/PendingOutput.h"
#include "tests/support/RunSync.h"
#include "tests/support/SmallDisk.h"

namespace kelvo {
namespace {

constexpr size_t diskBytes = size_t{256} * 1024;

// Plain text goes through PendingOutput::write; RTF and HTML through the document writers,
// whose failures carry no file name until the engine's last boundary adds it.
TEST(FullDisk, ConversionsSayThereIsNoRoomAndLeaveNothing) {
    for (const std::string option : {"txt", "rtf", "html"}) {
        SCOPED_TRACE(option);
        test::SmallDisk disk(diskBytes);
        if (!disk.mounted()) {
            GTEST_SKIP() << "a small file system can only be mounted as root";
        }
        std::ofstream(disk.path() / "notes.md") << "# Notes\n\nSome text to convert.\n";
        disk.fill();

        const auto result = test::runAndWait(option, disk.path() / "notes.md");

        EXPECT_EQ(test::failureOf(result), "There is no room left on the disk for notes.md");
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
            left.insert(entry.path().filename().string());
        }
        EXPECT_EQ(left, (std::set<std::string>{"filler", "notes.md"}));
    }
}

TEST(FullDisk, APendingOutputNamesItsSource) {
    test::SmallDisk disk(diskBytes);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small file system can only be mounted as root";
    }
    std::ofstream(disk.path() / "song.wav") << "source";
    disk.fill();
    PendingOutput output(disk.path() / "song.wav", "txt");
    try {
        output.write(std::string(std::size_t{64} * 1024, 'x'));
        ADD_FAILURE() << "a write to a full disk succeeded";
    } catch (const ConvertError& failure) {
        EXPECT_EQ(failure.message(), "There is no room left on the disk for song.wav");
    }
}

}  // namespace
}  // namespace kelvo
