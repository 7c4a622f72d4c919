/*
 * Checks how many threads a libvips pipeline gets while several conversions run at once. The first
 * two tests call the plain calculation with made-up core counts. The other two create real
 * VipsThreadShare objects and read vips_concurrency_get(), the process-wide setting that follows
 * the shares alive, so they count on no other share being held meanwhile.
 */
#include <gtest/gtest.h>
#include <vips/vips8>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/RunControl.h"
#include "engine/vips/VipsThreads.h"

namespace kelvo {
namespace {

TEST(VipsThreads, ConversionsShareTheCores) {
    struct Case {
        unsigned cores;
        int running;
        int each;
    };
    // The share is rounded down but stays at least one: 16 cores over 3 conversions give 5, over
    // 40 give 1. Zero cores or zero conversions count as one.
    const std::vector<Case> cases = {
        {16, 1, 16}, {16, 2, 8}, {16, 3, 5}, {16, 16, 1}, {16, 40, 1},
        {2, 1, 2},   {2, 3, 1},  {1, 1, 1},  {0, 1, 1},   {8, 0, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vipsThreadsEach(c.cores, c.running), c.each) << c.cores << " " << c.running;
    }
}

TEST(VipsThreads, NoPipelineGoesPastTheSmallestBudget) {
    EXPECT_EQ(vipsThreadsEach(16, 1, 4), 4);
    EXPECT_EQ(vipsThreadsEach(16, 2, 4), 4);
    EXPECT_EQ(vipsThreadsEach(16, 8, 4), 2);  // the equal share is smaller still
    EXPECT_EQ(vipsThreadsEach(2, 1, 8), 2);   // a budget beyond the cores adds none
    // A budget of 0 sets no limit.
    EXPECT_EQ(vipsThreadsEach(16, 1, 0), 16);
}

TEST(VipsThreads, ARunsBudgetHoldsThePipelinesStartedMeanwhile) {
    const unsigned cores = usableCores();
    RunControl budgeted;
    budgeted.setThreadBudget(1);
    {
        const RunControl::Scope scope(budgeted);
        const VipsThreadShare share;
        EXPECT_EQ(vips_concurrency_get(), 1);
    }
    // With the share gone, the setting is back at the count for zero conversions.
    EXPECT_EQ(vips_concurrency_get(), vipsThreadsEach(cores, 0));
}

// What libvips gives a new pipeline follows the conversions that hold a share.
TEST(VipsThreads, LibvipsStartsPipelinesWithTheShare) {
    const unsigned cores = usableCores();
    std::vector<std::unique_ptr<VipsThreadShare>> shares;
    for (int running = 1; running <= 4; ++running) {
        shares.push_back(std::make_unique<VipsThreadShare>());
        EXPECT_EQ(vips_concurrency_get(), vipsThreadsEach(cores, running)) << running;
    }
    while (!shares.empty()) {
        shares.pop_back();
        EXPECT_EQ(vips_concurrency_get(), vipsThreadsEach(cores, int(shares.size())));
    }
}

}  // namespace
}  // namespace kelvo
