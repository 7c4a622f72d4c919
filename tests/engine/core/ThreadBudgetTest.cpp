// A run's thread budget holds the libraries that thread internally to about that many
// threads at a time. Counted loosely, at each progress report: threads that appeared or did
// work while the run went on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/ConvertEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Each thread of this process with the processor time it has used so far, in clock ticks.
std::map<int, long> threadTimes() {
    std::map<int, long> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the name, which is in parentheses and may hold spaces.
        const auto close = line.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        long user = 0;
        long system = 0;
        for (int index = 3; fields >> field; ++index) {
            if (index == 14) {
                user = std::stol(field);
            } else if (index == 15) {
                system = std::stol(field);
                break;
            }
        }
        times[std::stoi(task.path().filename().string())] = user + system;
    }
    return times;
}

// The most threads that worked for a run at one time: those started since it began, and older
// ones whose processor time grew since the last look.
class WorkingThreads {
  public:
    WorkingThreads() : before_(threadTimes()), last_(before_) {}

    void look() {
        const std::lock_guard lock(mutex_);
        const std::map<int, long> now = threadTimes();
        size_t working = 0;
        for (const auto& [thread, time] : now) {
            const auto last = last_.find(thread);
            if (!before_.contains(thread) || (last != last_.end() && time > last->second)) {
                ++working;
            }
        }
        most_ = std::max(most_, working);
        last_ = now;
    }

    size_t most() {
        look();
        const std::lock_guard lock(mutex_);
        return most_;
    }

  private:
    const std::map<int, long> before_;
    std::map<int, long> last_;
    std::mutex mutex_;
    size_t most_ = 0;
};

size_t threadsWorkingFor(const std::string& optionId, const std::filesystem::path& source,
                         unsigned budget) {
    RunControl control;
    control.setThreadBudget(budget);
    WorkingThreads threads;
    control.onProgress([&](double) { threads.look(); });
    const ConvertResult result = ConvertEngine::runHere(optionId, source, &control);
    EXPECT_TRUE(std::holds_alternative<ConvertOutcome>(result));
    return threads.most();
}

struct BudgetCase {
    const char* name;
    const char* source;
    const char* optionId;
    bool freshThreads;  // the libraries start their threads anew for each run
};

class ThreadBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(ThreadBudget, RunStaysNearItsBudget) {
    const BudgetCase& c = GetParam();
    constexpr unsigned budget = 2;
    // Decoder and encoder each get the budget; this thread and a writer come on top.
    constexpr size_t allowed = 2 * budget + 3;
    TempFolder folder;
    const auto source = test::copyOfDataFile(
        c.source, folder / std::filesystem::path(c.source).filename().string());
    const size_t withBudget = threadsWorkingFor(c.optionId, source, budget);
    EXPECT_LE(withBudget, allowed);
    // The count sees threads at all: without a budget a many-core machine starts more.
    if (c.freshThreads && usableCores() >= 2 * allowed) {
        EXPECT_GT(threadsWorkingFor(c.optionId, source, 0), allowed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, ThreadBudget,
    ::testing::Values(BudgetCase{"VideoToMp4", "video/jsonize_iphone_rotated.mov", "mp4", true},
                      BudgetCase{"VideoToGif", "video/jsonize_iphone_rotated.mov", "gif", true},
                      BudgetCase{"ImageToPng", "images/exif-orientation_Landscape_1.jpg", "png",
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
