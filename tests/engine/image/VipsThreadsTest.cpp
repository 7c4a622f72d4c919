#include <gtest/gtest.h>
#include <vips/vips8>

#include <memory>
#include <thread>
#include <vector>

#include "engine/image/VipsThreads.h"

namespace kelvo {
namespace {

TEST(VipsThreads, ConversionsShareTheCores) {
    struct Case {
        unsigned cores;
        int running;
        int each;
    };
    const std::vector<Case> cases = {
        {16, 1, 16}, {16, 2, 8}, {16, 3, 5}, {16, 16, 1}, {16, 40, 1},
        {2, 1, 2},   {2, 3, 1},  {1, 1, 1},  {0, 1, 1},   {8, 0, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vipsThreadsEach(c.cores, c.running), c.each) << c.cores << " " << c.running;
    }
}

// What libvips gives a new pipeline follows the conversions that hold a share.
TEST(VipsThreads, LibvipsStartsPipelinesWithTheShare) {
    const unsigned cores = std::thread::hardware_concurrency();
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
