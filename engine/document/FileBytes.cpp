/*
 * Reads and writes whole files through POSIX calls, with a small owner that closes the descriptor
 * on every way out, exceptions included. Both loops go on after a partial transfer or an
 * interrupted call and turn any other failure into a ConvertError made from errno.
 */
#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "../core/ConvertError.h"

namespace kelvo {

namespace {

// An open file descriptor, closed when the object goes away.
class Descriptor {
  public:
    // The mode 0644 counts only when O_CREAT makes a new file, and the umask still narrows it.
    Descriptor(const std::filesystem::path& file, int flags)
        : value_(::open(file.c_str(), flags, 0644)) {
        if (value_ < 0) {
            throw ConvertError::fromErrno(errno);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value_ >= 0) {
            ::close(value_);
        }
    }

    int get() const { return value_; }

    /// Closes now, so that a failure to close (a full disk over NFS) is reported.
    void close() {
        const int value = value_;
        // Cleared before closing, so the destructor doesn't close the same number again when this
        // throws.
        value_ = -1;
        if (::close(value) != 0) {
            throw ConvertError::fromErrno(errno);
        }
    }

  private:
    int value_;
};

}  // namespace

std::string readFileBytes(const std::filesystem::path& file) {
    Descriptor descriptor(file, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    std::string bytes;
    // The size is only a hint that spares reallocations. If it is unknown or zero, or the file
    // grows meanwhile, the loop still reads to the end.
    if (::fstat(descriptor.get(), &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(descriptor.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ConvertError::fromErrno(errno);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

void writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    // write may take fewer bytes than offered: if it takes 60 of 100, the view shrinks to the last
    // 40 and the loop goes on.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ConvertError::fromErrno(errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    descriptor.close();
}

}  // namespace kelvo
