#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// The install target puts the program, its desktop entry, its icon and its D-Bus service in
// their XDG places, and the installed program runs the test mode.
TEST(Install, PutsEveryFileInItsPlaceAndTheProgramRuns) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const char* files[] = {"bin/kelvo-convert", "share/applications/kelvo-convert.desktop",
                           "share/icons/hicolor/scalable/apps/kelvo-convert.svg",
                           "share/dbus-1/services/org.kelvo.Convert.service"};
    for (const char* file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    // D-Bus starts the program where this install put it.
    std::ifstream service(prefix / "share/dbus-1/services/org.kelvo.Convert.service");
    const std::string text((std::istreambuf_iterator<char>(service)), {});
    EXPECT_NE(text.find("Name=org.kelvo.Convert\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Exec=" + (prefix / "bin/kelvo-convert").string() + "\n"),
              std::string::npos)
        << text;
    const auto run = test::runProgram(prefix / "bin/kelvo-convert",
                                      {"--convert-test", (prefix / "missing.png").string(), "png"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput.rfind("FAILED: ", 0), 0U) << run.standardOutput;
}

}  // namespace
}  // namespace kelvo
