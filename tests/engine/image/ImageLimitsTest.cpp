#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "engine/image/ImageLimits.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

constexpr std::uint64_t GB = 1ull << 30;

TEST(ImageLimits, BudgetIsHalfOfTheLeastLimit) {
    struct Case {
        std::uint64_t physical;
        std::optional<std::uint64_t> group;
        std::optional<std::uint64_t> address;
        std::uint64_t budget;
    };
    const std::vector<Case> cases = {
        {16 * GB, std::nullopt, std::nullopt, 8 * GB},
        {16 * GB, 4 * GB, std::nullopt, 2 * GB},
        {16 * GB, std::nullopt, 6 * GB, 3 * GB},
        {16 * GB, 10 * GB, 6 * GB, 3 * GB},
        {4 * GB, 64 * GB, 32 * GB, 2 * GB},  // a limit above the machine changes nothing
        {0, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memoryBudget(c.physical, c.group, c.address), c.budget)
            << c.physical << " " << c.group.value_or(0) << " " << c.address.value_or(0);
    }
}

TEST(ImageLimits, PixelLimitsFollowTheBudget) {
    struct Case {
        std::uint64_t budget;
        std::uint64_t anyImage;
        std::uint64_t heic;
    };
    const std::vector<Case> cases = {
        {16 * GB, GB, 16 * GB / 40},
        {8 * GB, GB / 2, 8 * GB / 40},
        {40, 2, 1},
        {39, 2, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maxImagePixels(c.budget), c.anyImage) << c.budget;
        EXPECT_EQ(maxHeicPixels(c.budget), c.heic) << c.budget;
        EXPECT_LE(maxHeicPixels(c.budget), maxImagePixels(c.budget)) << c.budget;
    }
    // 16383 x 16383, the largest WebP, takes over 4 GB in the HEVC encoder: a budget of 6 GB
    // opens it but must not encode it as HEIC.
    constexpr std::uint64_t largestWebp = 16383ull * 16383ull;
    EXPECT_GT(maxImagePixels(6 * GB), largestWebp);
    EXPECT_LT(maxHeicPixels(6 * GB), largestWebp);
}

// The test mode under an address-space limit of 12 GB, a budget of 6: a 16383 x 16383 picture
// opens, and is refused for HEIC before the encoder starts.
TEST(ImageLimits, LargePictureIsRefusedForHeicUnderASmallBudget) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no program built with "
                    "it starts under an address-space limit";
#endif
    test::TempFolder folder;
    const auto source = test::saveFixture(vips::VImage::black(16383, 16383), folder / "wall.png");
    const auto run = test::runProgram(
        "/usr/bin/prlimit", {"--as=" + std::to_string(12 * GB), "--", KELVO_CONVERT_BINARY,
                             "--convert-test", source.string(), "heic"});
    EXPECT_EQ(run.standardOutput, "FAILED: Not enough memory for this image\n")
        << run.standardError;
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(folder.names(), std::set<std::string>{"wall.png"});
}

}  // namespace
}  // namespace kelvo
