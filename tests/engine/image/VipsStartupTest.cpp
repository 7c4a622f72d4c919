// Starting libvips on a worker thread writes nothing into the environment, which other
// threads read meanwhile (setenv while another thread calls getenv can crash the reader).

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/vips/VipsStartup.h"

extern char** environ;

namespace kelvo {
namespace {

std::vector<const char*> environmentEntries() {
    std::vector<const char*> entries;
    for (char** entry = environ; *entry; ++entry) {
        entries.push_back(*entry);
    }
    return entries;
}

// In a process of its own, started as every main here starts: libvips has not started yet.
void startVipsOnAWorkerAndCheckTheEnvironment() {
    const char* const table = reinterpret_cast<const char*>(environ);
    const std::vector<const char*> before = environmentEntries();
    std::thread worker([] { ConvertEngine::startVips(); });
    worker.join();
    // setenv moves the table or replaces an entry's string; neither may have happened.
    const bool unchanged = reinterpret_cast<const char*>(environ) == table &&
                           environmentEntries() == before && std::getenv("VIPSHOME");
    std::exit(unchanged ? 0 : 1);
}

TEST(VipsStartup, StartingOnAWorkerThreadLeavesTheEnvironmentAlone) {
    // "threadsafe" runs the check in a fresh run of this test binary, through its main.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startVipsOnAWorkerAndCheckTheEnvironment(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kelvo
