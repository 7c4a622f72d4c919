/*
 * Lays out temporary folders with and without the module's file and checks what
 * pcmanfmMissesActions answers when searching them.
 */
#include <gtest/gtest.h>

#include "platform/actions/PcmanfmModules.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

TEST(PcmanfmModules, TheEntryIsInVainOnlyWherePcmanfmRunsWithoutTheActionsModule) {
    const test::TempFolder without;
    const test::TempFolder with;
    std::filesystem::create_directories((with / pcmanfmActionsModule).parent_path());
    with.write(pcmanfmActionsModule, "module");
    EXPECT_TRUE(pcmanfmMissesActions(true, {without.path()}));
    EXPECT_TRUE(pcmanfmMissesActions(true, {}));
    // One folder holding the module is enough, even when an earlier one lacks it.
    EXPECT_FALSE(pcmanfmMissesActions(true, {without.path(), with.path()}));
    EXPECT_FALSE(pcmanfmMissesActions(false, {without.path()})) << "no PCManFM, nothing missed";
    // A folder where the module's file should be is not the module.
    const test::TempFolder folderInstead;
    // The path's last part becomes a folder too, so a check for mere existence would fail this
    // case.
    std::filesystem::create_directories(folderInstead / pcmanfmActionsModule);
    EXPECT_TRUE(pcmanfmMissesActions(true, {folderInstead.path()}));
}

}  // namespace
}  // namespace kelvo
