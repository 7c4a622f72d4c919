#pragma once

// An owned POSIX file descriptor and the one loop that writes a whole buffer through it.

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace kelvo {

/// An open file descriptor, closed when its owner goes, whatever happened before. Move-only.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int value) : value_(value) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    /// `file` opened with open(2)'s `flags`; an empty owner, with errno set, when that fails.
    static FileDescriptor open(const std::filesystem::path& file, int flags, mode_t mode = 0644);

    explicit operator bool() const { return value_ >= 0; }
    int get() const { return value_; }

    /// Writes all of `bytes`, past short writes and interruptions. Returns 0 or the errno value.
    int writeAll(std::string_view bytes) const;

    /// Closes now, so that a failure to close (a full disk over NFS) is seen. The descriptor
    /// is gone either way. Returns 0 or the errno value.
    int close();

  private:
    int value_ = -1;
};

/// Whether writeAndClose waits until the bytes are on the disk.
enum class Sync { none, toDisk };

/// Writes all of `bytes` to `descriptor`, syncs when asked and closes it. Returns 0 or the
/// errno value of the first step that failed; the descriptor is closed in every case.
int writeAndClose(FileDescriptor descriptor, std::string_view bytes, Sync sync);

}  // namespace kelvo
