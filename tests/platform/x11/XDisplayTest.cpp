/*
 * Checks two scaling helpers on plain values, with no X server: reading the Xft.dpi resource from
 * text, and lowering a requested scale factor where the dpi asks for enlargement as well. An empty
 * optional stands for an unknown dpi in both tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/x11/XDisplay.h"

namespace kelvo {
namespace {

struct DpiCase {
    std::string resources;
    std::optional<double> dpi;
};

class XftDpi : public ::testing::TestWithParam<DpiCase> {};

TEST_P(XftDpi, IsReadFromTheResources) {
    EXPECT_EQ(xftDpiIn(GetParam().resources), GetParam().dpi) << GetParam().resources;
}

// The value may follow a tab or a space and the last line may lack its line feed. Zero is refused
// like a word or a missing value.
INSTANTIATE_TEST_SUITE_P(
    Resources, XftDpi,
    ::testing::Values(DpiCase{"Xft.dpi:\t192\n", 192.0},
                      DpiCase{"Xft.antialias:\t1\nXft.dpi: 144\nXft.hinting:\t1\n", 144.0},
                      DpiCase{"Xft.dpi:\t120.5", 120.5}, DpiCase{"", std::nullopt},
                      DpiCase{"Xcursor.size:\t24\n", std::nullopt},
                      DpiCase{"Xft.dpi:\tlarge\n", std::nullopt},
                      DpiCase{"Xft.dpi:\t0\n", std::nullopt}, DpiCase{"Xft.dpi:\n", std::nullopt},
                      // Another resource that merely ends in the name is not it.
                      DpiCase{"MyXft.dpi:\t300\n", std::nullopt}));

struct FactorCase {
    double requested;
    std::optional<double> dpi;
    double expected;
};

class ScaleFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ScaleFactor, ScalesOnceWhereBothAskForIt) {
    const FactorCase& c = GetParam();
    EXPECT_DOUBLE_EQ(singleScaleFactor(c.requested, c.dpi), c.expected)
        << c.requested << " at " << c.dpi.value_or(0) << " dpi";
}

// For 3 at 192 dpi, the dpi alone gives 192 / 96 = 2. The larger is 3, so 3 / 2 = 1.5 is left for
// Qt to multiply by 2. For 2 at 288 dpi, the dpi's 3 is larger and the factor drops to 1.
INSTANTIATE_TEST_SUITE_P(Factors, ScaleFactor,
                         ::testing::Values(
                             // One of the two alone is left as it is.
                             FactorCase{2, std::nullopt, 2}, FactorCase{2, 96, 2},
                             FactorCase{1, 192, 1}, FactorCase{0.5, 192, 0.5},
                             // Both: the larger one alone (Qt multiplies the factor with dpi / 96).
                             FactorCase{2, 192, 1}, FactorCase{3, 192, 1.5},
                             FactorCase{1.5, 192, 1}, FactorCase{2, 288, 1}));

}  // namespace
}  // namespace kelvo
