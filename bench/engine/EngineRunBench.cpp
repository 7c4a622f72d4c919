// Conversions timed inside one process, as the tray application runs them (no program start).
//   engine_run_bench time OPTION FILE RUNS
//     the mean and best seconds of one conversion after one warm-up run (libraries started,
//     file cached); each output is removed after its run
//   engine_run_bench cancel OPTION FILE FRACTION
//     starts the conversion on the pool, cancels it once its progress reaches FRACTION, and
//     prints the milliseconds from the cancel to the run's end (every conversion thread
//     joined), then the threads of the process still using the processor 200 ms later

#include <QGuiApplication>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include "engine/ConvertEngine.h"
#include "engine/core/Modules.h"
#include "engine/vips/VipsStartup.h"

namespace {

using namespace kelvo;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void removeOutputs(const ConvertResult& result) {
    if (const auto* outcome = std::get_if<ConvertOutcome>(&result)) {
        if (const auto* made = std::get_if<MadeFiles>(outcome)) {
            for (const auto& file : made->files) {
                std::filesystem::remove_all(file);
            }
        }
    }
}

int timeRuns(const std::string& optionId, const std::filesystem::path& file, int runs) {
    double total = 0;
    double best = 1e9;
    removeOutputs(ConvertEngine::runHere(optionId, file));
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const ConvertResult result = ConvertEngine::runHere(optionId, file);
        const double seconds = secondsSince(start);
        if (const auto* failure = std::get_if<ConvertError>(&result)) {
            std::fprintf(stderr, "failed: %s\n", failure->message().c_str());
            return 1;
        }
        removeOutputs(result);
        total += seconds;
        best = std::min(best, seconds);
    }
    std::printf("%s\t%.4f s mean\t%.4f s best\t%d runs\n", optionId.c_str(), total / runs, best,
                runs);
    return 0;
}

// Processor ticks each thread of this process has used.
std::map<int, long> threadTicks() {
    std::map<int, long> ticks;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        long sum = 0;
        for (int index = 3; fields >> field && index <= 15; ++index) {
            if (index >= 14) {
                sum += std::stol(field);
            }
        }
        ticks[std::stoi(task.path().filename().string())] = sum;
    }
    return ticks;
}

int cancelRun(const std::string& optionId, const std::filesystem::path& file, double fraction) {
    auto control = std::make_shared<RunControl>();
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool done = false;
    std::string outcome;
    control->onProgress([&](double at) {
        if (at >= fraction) {
            const std::lock_guard lock(mutex);
            reached = true;
            changed.notify_all();
        }
    });
    ConvertEngine::run(
        optionId, file,
        [&](ConvertResult result) {
            removeOutputs(result);
            const std::lock_guard lock(mutex);
            outcome = std::holds_alternative<ConvertError>(result)
                          ? std::get<ConvertError>(result).message()
                          : "finished";
            done = true;
            changed.notify_all();
        },
        control);
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return reached || done; });
    const Clock::time_point cancelled = Clock::now();
    control->cancel();
    changed.wait(lock, [&] { return done; });
    const double milliseconds = secondsSince(cancelled) * 1000;
    lock.unlock();
    const std::map<int, long> before = threadTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int busy = 0;
    for (const auto& [thread, ticks] : threadTicks()) {
        const auto known = before.find(thread);
        busy += known == before.end() || ticks > known->second ? 1 : 0;
    }
    std::printf("%s at %.2f\t%.1f ms from cancel to the end\t%s\t%d threads busy after\n",
                optionId.c_str(), fraction, milliseconds, outcome.c_str(), busy);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    kelvo::ConvertEngine::settleVipsEnvironment();      // while this is the only thread
    kelvo::useModuleFolder(KELVO_BUILD_MODULE_FOLDER);  // the build's modules
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "time") {
        return timeRuns(argv[2], argv[3], std::stoi(argv[4]));
    }
    if (argc == 5 && std::string(argv[1]) == "cancel") {
        return cancelRun(argv[2], argv[3], std::stod(argv[4]));
    }
    std::fprintf(stderr,
                 "usage: engine_run_bench time OPTION FILE RUNS\n"
                 "       engine_run_bench cancel OPTION FILE FRACTION\n");
    return 2;
}
