/*
 * Reads a regular file under a byte budget and a deadline, both tested at the start of a read.
 * Reads and seeks share the descriptor's one position, so the mutex covers both. A seek costs no
 * bytes and gives none back: what is read twice is charged twice.
 */
#include "BoundedReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kelvo {

std::unique_ptr<BoundedReader> BoundedReader::open(const std::filesystem::path& file,
                                                   std::uint64_t byteLimit,
                                                   Clock::time_point deadline) {
    // Judged before opening, so that no device is ever opened; judged again on what was opened,
    // in case the name was swapped meanwhile. O_NONBLOCK keeps a FIFO put there from blocking.
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return nullptr;
    }
    FileDescriptor opened =
        FileDescriptor::open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (!opened || ::fstat(opened.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    return std::make_unique<BoundedReader>(std::move(opened), info.st_size, byteLimit, deadline);
}

BoundedReader::BoundedReader(FileDescriptor file, std::int64_t size, std::uint64_t byteLimit,
                             Clock::time_point deadline)
    : file_(std::move(file)), size_(size), byteLimit_(byteLimit), deadline_(deadline) {}

std::int64_t BoundedReader::read(void* into, std::int64_t length) {
    const std::lock_guard lock(mutex_);
    // A negative length must stop here, since the cast below would turn it into a huge unsigned
    // one.
    if (length < 0 || bytesRead_ >= byteLimit_ || Clock::now() > deadline_) {
        return -1;
    }
    // With a limit of 100, 90 bytes read and a length of 30, this asks for 10, and the next call
    // returns -1. The subtraction cannot wrap, as the test above leaves bytesRead_ below the
    // limit.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(length), byteLimit_ - bytesRead_));
    ssize_t count = 0;
    do {
        count = ::read(file_.get(), into, wanted);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        return -1;
    }
    // Charges what arrived, not what was asked for; at the end of the file that is 0.
    bytesRead_ += static_cast<std::uint64_t>(count);
    return count;
}

std::int64_t BoundedReader::seek(std::int64_t offset, int whence) {
    const std::lock_guard lock(mutex_);
    if (Clock::now() > deadline_) {
        return -1;
    }
    return ::lseek(file_.get(), offset, whence);
}

bool BoundedReader::expired() const {
    const std::lock_guard lock(mutex_);
    return bytesRead_ >= byteLimit_ || Clock::now() > deadline_;
}

}  // namespace kelvo
