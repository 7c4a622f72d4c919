#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/core/IdleRelease.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;

// Waits up to a generous limit for `count` to reach `wanted`.
bool reaches(const std::atomic<int>& count, int wanted) {
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (count < wanted && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(5ms);
    }
    return count >= wanted;
}

TEST(IdleRelease, ReleasesOnceEachTimeTheConversionsStop) {
    std::atomic<int> releases = 0;
    IdleRelease idle(50ms, [&] { ++releases; });
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(releases, 0) << "nothing ran yet";

    {
        // Two at once, the second ending later: one release, after both.
        std::optional<IdleRelease::Running> second;
        {
            const IdleRelease::Running first(idle);
            second.emplace(idle);
        }
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(releases, 0) << "one still runs";
    }
    ASSERT_TRUE(reaches(releases, 1));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(releases, 1) << "nothing ran since";

    { const IdleRelease::Running again(idle); }
    EXPECT_TRUE(reaches(releases, 2));
}

TEST(IdleRelease, EndsWhileWaitingForQuiet) {
    std::atomic<int> releases = 0;
    {
        IdleRelease idle(1h, [&] { ++releases; });
        { const IdleRelease::Running running(idle); }
    }  // must not wait for the hour
    EXPECT_EQ(releases, 0);
}

}  // namespace
}  // namespace kelvo
