/*
 * Passes ownership of one descriptor number between objects, with -1 standing for none, so that a
 * single owner closes it. The destructor, move assignment and writeAndClose all release through
 * close(), which empties the object before it makes the system call.
 */
#include "FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kelvo {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : value_(std::exchange(other.value_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this check a self-move would close the descriptor it is about to keep. An error from
    // closing the old one is dropped here.
    if (this != &other) {
        close();
        value_ = std::exchange(other.value_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    close();
}

FileDescriptor FileDescriptor::open(const std::filesystem::path& file, int flags, mode_t mode) {
    return FileDescriptor(::open(file.c_str(), flags, mode));
}

int FileDescriptor::writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(value_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // After a short write the rest goes round again: 10 bytes with 4 written leave 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int FileDescriptor::close() {
    if (value_ < 0) {
        return 0;
    }
    // Linux releases the descriptor even when close fails, so it is never closed twice.
    const int value = std::exchange(value_, -1);
    return ::close(value) == 0 ? 0 : errno;
}

int writeAndClose(FileDescriptor descriptor, std::string_view bytes, Sync sync) {
    int error = descriptor.writeAll(bytes);
    if (error == 0 && sync == Sync::toDisk && ::fsync(descriptor.get()) != 0) {
        error = errno;
    }
    // Closed even after a failed write, whose error then outranks the one from closing.
    const int closeError = descriptor.close();
    return error != 0 ? error : closeError;
}

}  // namespace kelvo
