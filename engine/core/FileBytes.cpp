/*
 * Reads a whole file into a string and writes one back, turning system errors into ConvertError.
 * Both directions hold the file in a FileDescriptor, so it is closed on a throw as well. The
 * errors are raised without the file's name, which a caller can add with namedFor.
 */
#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "ConvertError.h"
#include "FileDescriptor.h"

namespace kelvo {

std::string readFileBytes(const std::filesystem::path& file) {
    // With npos as the limit no length is too long, so the refusal text is never used.
    return readFileBytes(file, std::string::npos, {});
}

std::string readFileBytes(const std::filesystem::path& file, std::size_t limit,
                          const std::string& tooLong) {
    const FileDescriptor descriptor = FileDescriptor::open(file, O_RDONLY | O_CLOEXEC);
    if (!descriptor) {
        throw ConvertError::fromErrno(errno);
    }
    struct stat info {};
    std::string bytes;
    // Only an early refusal and a reservation: a failed fstat or a size of 0 is no error, as pipes
    // and /proc files report 0 yet have content.
    if (::fstat(descriptor.get(), &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > limit) {
            throw ConvertError(tooLong);
        }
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
        // A file that grows while it is read, or has no size of its own, stops at the limit.
        if (static_cast<size_t>(got) > limit - bytes.size()) {
            throw ConvertError(tooLong);
        }
        // bytes never grows past limit, so the subtraction above cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more are taken and 3 are refused.
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// O_TRUNC empties the file before the first byte is written, so a failed write leaves the old
// content lost.
void writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor descriptor =
        FileDescriptor::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    if (!descriptor) {
        throw ConvertError::fromErrno(errno);
    }
    if (const int error = writeAndClose(std::move(descriptor), bytes, Sync::none)) {
        throw ConvertError::fromErrno(error);
    }
}

}  // namespace kelvo
