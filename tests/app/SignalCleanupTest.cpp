// A terminating signal in the middle of a conversion: the test mode removes its pending
// output, stops the child process writing it, and ends as that signal ends a process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

extern char** environ;

namespace kelvo {
namespace {

// A WAV file of hours of silence that takes no room: its samples are a hole in a sparse file.
void writeLongSilence(const std::filesystem::path& file) {
    constexpr uint32_t dataBytes = 0x7fff0000;
    const auto le32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    const auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string header = "RIFF" + le32(dataBytes + 36) + "WAVEfmt " + le32(16) + le16(1) + le16(2) +
                         le32(44100) + le32(44100 * 4) + le16(4) + le16(16) + "data" +
                         le32(dataBytes);
    std::ofstream(file, std::ios::binary) << header;
    std::filesystem::resize_file(file, header.size() + dataBytes);
}

bool holdsTemporary(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".kelvo-", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Whether any process still runs with `path` among its arguments.
bool someProcessNames(const std::string& path) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
        const std::string arguments{std::istreambuf_iterator<char>(cmdline), {}};
        if (arguments.find(path) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The signals the test mode cleans up after: a library that cannot allocate aborts (SIGABRT)
// or breaks (SIGTRAP, GLib's g_error).
constexpr int cleanedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGABRT, SIGTRAP};

// Starts the test mode with the cleaned signals at their default action, whatever this test
// process inherited; with `addressLimit` (bytes), under that address-space limit (prlimit
// becomes the program, so the process is the same); with `output`, its standard output goes
// into that file.
pid_t startTestMode(const std::filesystem::path& source, const std::string& option,
                    const std::string& addressLimit = {},
                    const std::filesystem::path& output = {}) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : cleanedSignals) {
        sigaddset(&defaults, signal);
    }
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> arguments = {KELVO_CONVERT_BINARY, "--convert-test", source.string(),
                                          option};
    if (!addressLimit.empty()) {
        arguments.insert(arguments.begin(), {"/usr/bin/prlimit", "--as=" + addressLimit});
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t child = -1;
    const int error =
        posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? child : -1;
}

TEST(SignalCleanup, TerminatingSignalsRemoveThePendingOutputAndEndTheProcess) {
    // SIGABRT and SIGTRAP as a library sends them when it cannot allocate.
    for (const int signal : cleanedSignals) {
        SCOPED_TRACE(strsignal(signal));
        test::TempFolder folder;
        const auto source = folder / "long silence.wav";
        writeLongSilence(source);

        const pid_t child = startTestMode(source, "m4a");
        ASSERT_GT(child, 0);
        const bool started = test::waitUntil([&] { return holdsTemporary(folder.path()); }, 60);
        ::kill(child, signal);
        int status = 0;
        const bool ended =
            test::waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 60);
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ASSERT_TRUE(started) << "no pending output appeared";
        ASSERT_TRUE(ended) << "the signal did not end the test mode";

        EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_EQ(folder.names(), (std::set<std::string>{"long silence.wav"}));
        // The child process that was writing the output is gone too.
        EXPECT_TRUE(test::waitUntil([&] { return !someProcessNames(source.string()); }, 30));
    }
}

// Under a memory limit, where Poppler and GLib end the process on an allocation they cannot
// have, their abort is the test mode's one sentence of too little memory, not a crash; the
// pending output goes all the same. The signal is sent as the library raises it.
TEST(SignalCleanup, UnderAMemoryLimitALibrarysAbortSaysThereIsNotEnoughMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a program built with AddressSanitizer cannot start under an address-space "
                    "limit";
#endif
    for (const int signal : {SIGABRT, SIGTRAP}) {
        SCOPED_TRACE(strsignal(signal));
        test::TempFolder folder;
        test::TempFolder printed;
        const auto source = folder / "long silence.wav";
        writeLongSilence(source);

        // A limit well above what the conversion needs, so that only the signal ends it.
        const pid_t child =
            startTestMode(source, "m4a", std::to_string(16ull << 30), printed / "output");
        ASSERT_GT(child, 0);
        const bool started = test::waitUntil([&] { return holdsTemporary(folder.path()); }, 60);
        ::kill(child, signal);
        int status = 0;
        const bool ended =
            test::waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 60);
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ASSERT_TRUE(started) << "no pending output appeared";
        ASSERT_TRUE(ended) << "the signal did not end the test mode";

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        std::ifstream output(printed / "output");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(output), {}),
                  "FAILED: Not enough memory for this file\n");
        EXPECT_EQ(folder.names(), (std::set<std::string>{"long silence.wav"}));
        EXPECT_TRUE(test::waitUntil([&] { return !someProcessNames(source.string()); }, 30));
    }
}

// The name of the one temporary in `folder`, empty when there is none.
std::string temporaryIn(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(".kelvo-", 0) == 0) {
            return name;
        }
    }
    return {};
}

TEST(SignalCleanup, TheNextRunRemovesWhatARunKilledOutrightLeft) {
    test::TempFolder folder;
    const auto source = folder / "long silence.wav";
    writeLongSilence(source);
    const pid_t child = startTestMode(source, "m4a");
    ASSERT_GT(child, 0);
    const bool started = test::waitUntil([&] { return holdsTemporary(folder.path()); }, 60);
    // SIGKILL gives the process no chance to remove anything.
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(started) << "no pending output appeared";
    const std::string leftover = temporaryIn(folder.path());
    ASSERT_FALSE(leftover.empty());

    // A fresh temporary may belong to a run still going: the next run leaves it.
    test::makeTone(folder / "song.wav", 8000, 1, 0.2);
    const auto first = test::runKelvo({"--convert-test", "song.wav", "aiff"}, folder.path());
    EXPECT_EQ(first.exitStatus, 0) << first.standardOutput;
    EXPECT_TRUE(std::filesystem::exists(folder / leftover));

    // Once it is more than an hour old, it is a leftover and the next run removes it.
    const timespec twoHoursAgo[2] = {{0, UTIME_OMIT},
                                     {std::time(nullptr) - std::time_t{2} * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder / leftover).c_str(), twoHoursAgo, 0), 0);
    const auto second = test::runKelvo({"--convert-test", "song.wav", "m4a"}, folder.path());
    EXPECT_EQ(second.exitStatus, 0) << second.standardOutput;
    EXPECT_EQ(folder.names(),
              (std::set<std::string>{"long silence.wav", "song.wav", "song.aiff", "song.m4a"}))
        << second.standardOutput;
}

}  // namespace
}  // namespace kelvo
