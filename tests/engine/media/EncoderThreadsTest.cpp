#include <gtest/gtest.h>

#include "engine/media/EncoderThreads.h"

namespace kelvo {
namespace {

TEST(EncoderThreads, X264ChoosesUnlessTheBudgetAllowsFewer) {
    struct Case {
        unsigned budget;
        unsigned cores;
        int threads;  // 0: x264's own choice
    };
    const Case cases[] = {
        {0, 15, 0},    // no budget
        {0, 2, 0},     //
        {15, 15, 15},  // a thread a core is fewer than x264's 22
        {22, 15, 0},   // as many as x264 would take
        {40, 15, 0},   // more than x264 would take
        {1, 15, 1},    // a batch of many files
        {3, 2, 0},     // two cores: x264 takes three
        {2, 2, 2},     //
        {1, 1, 0},     // one core: x264 takes one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(x264Threads(c.budget, c.cores), c.threads)
            << "budget " << c.budget << ", cores " << c.cores;
    }
}

}  // namespace
}  // namespace kelvo
