#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// The install target puts the program, its desktop entry and its icon in their XDG places,
// and the installed program runs the test mode.
TEST(Install, PutsEveryFileInItsPlaceAndTheProgramRuns) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const char* files[] = {"bin/kelvo-convert", "share/applications/kelvo-convert.desktop",
                           "share/icons/hicolor/scalable/apps/kelvo-convert.svg",
                           "share/icons/hicolor/symbolic/apps/kelvo-convert-symbolic.svg"};
    for (const char* file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    const auto run = test::runProgram(prefix / "bin/kelvo-convert",
                                      {"--convert-test", (prefix / "missing.png").string(), "png"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput.rfind("FAILED: ", 0), 0U) << run.standardOutput;
}

}  // namespace
}  // namespace kelvo
