// Writing through the owned descriptor: every failure is reported as the failure it is, no
// descriptor stays open after one, and a failed output leaves no file behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/ConvertError.h"
#include "engine/core/FileBytes.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/PendingOutput.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

struct WriteCase {
    const char* device;
    Sync sync;
    int error;  // what writeAndClose reports; -1: any failure
};

// /dev/full refuses every write; /dev/null takes every write but cannot be synced.
const WriteCase writeCases[] = {
    {"/dev/null", Sync::none, 0},
    {"/dev/full", Sync::none, ENOSPC},
    {"/dev/full", Sync::toDisk, ENOSPC},
    {"/dev/null", Sync::toDisk, -1},
};

TEST(FileDescriptor, WriteAndCloseReportsTheFailedStepAndAlwaysCloses) {
    for (const WriteCase& test : writeCases) {
        SCOPED_TRACE(std::string(test.device) + (test.sync == Sync::toDisk ? " synced" : ""));
        const std::size_t before = openDescriptors();
        FileDescriptor descriptor = FileDescriptor::open(test.device, O_WRONLY | O_CLOEXEC);
        ASSERT_TRUE(descriptor) << std::strerror(errno);
        const int error = writeAndClose(std::move(descriptor), "some bytes", test.sync);
        if (test.error < 0) {
            EXPECT_NE(error, 0);
        } else {
            EXPECT_EQ(error, test.error);
        }
        EXPECT_EQ(openDescriptors(), before);
    }
}

TEST(FileDescriptor, WriteFileBytesReportsAFullDiskAndClosesTheFile) {
    const std::size_t before = openDescriptors();
    EXPECT_THROW(writeFileBytes("/dev/full", "some bytes"), ConvertError);
    EXPECT_EQ(openDescriptors(), before);
}

// Files may grow to 4 KiB here, and writing past that fails (EFBIG) instead of raising
// SIGXFSZ: a disk that fills up while an output is written.
class FileSizeLimit {
  public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(PendingOutput, FailedWriteIsReportedClosesTheFileAndLeavesNothing) {
    test::TempFolder folder;
    folder.write("movie.mov", "source");
    const std::size_t before = openDescriptors();
    {
        PendingOutput output(folder / "movie.mov", "mp4");
        const FileSizeLimit limit;
        EXPECT_THROW(output.write(std::string(std::size_t{64} * 1024, 'x')), ConvertError);
        EXPECT_EQ(openDescriptors(), before);
    }
    EXPECT_EQ(folder.names(), (std::set<std::string>{"movie.mov"}));
}

}  // namespace
}  // namespace kelvo
