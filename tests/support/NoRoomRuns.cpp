/*
 * Runs conversions on a nearly full disk, option by option for each amount of free space, and
 * checks the message and what is left behind.
 */
#include "NoRoomRuns.h"

#include <gtest/gtest.h>

#include "RunSync.h"

namespace kelvo::test {

void expectNoRoom(SmallDisk& disk, const std::string& source,
                  const std::vector<std::string>& optionIds, const std::vector<std::size_t>& free) {
    const auto before = snapshotOf(disk / source);
    for (const std::size_t left : free) {
        disk.fillLeaving(left);
        for (const std::string& id : optionIds) {
            EXPECT_EQ(failureOf(runAndWait(id, disk / source)),
                      "There is no room left on the disk for " + source)
                << id << " with " << left << " bytes free";
            // Checked after each run, since a leftover file would also take room from the next
            // option.
            EXPECT_EQ(namesIn(disk.path()), (std::set<std::string>{source, ".filler"})) << id;
        }
        // Removed so that the next amount is filled up from the same starting point.
        std::filesystem::remove(disk / ".filler");
    }
    EXPECT_EQ(snapshotOf(disk / source), before);
}

}  // namespace kelvo::test
