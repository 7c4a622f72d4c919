#pragma once

// A regular file read within a budget of bytes and time: what the wheel's pictures of a file
// read, so that no file (a FIFO, a device, an endless or enormous one) can hold a thread.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "FileDescriptor.h"

namespace kelvo {

class BoundedReader {
  public:
    using Clock = std::chrono::steady_clock;

    /// `file` opened for reading, a link followed and judged by its target: none when it is not
    /// a regular file (a FIFO, a device, a socket or a folder is never opened) or cannot be
    /// opened. The open itself never blocks.
    static std::unique_ptr<BoundedReader> open(const std::filesystem::path& file,
                                               std::uint64_t byteLimit, Clock::time_point deadline);

    BoundedReader(FileDescriptor file, std::int64_t size, std::uint64_t byteLimit,
                  Clock::time_point deadline);

    /// Up to `length` bytes from the current position: the count read, 0 at the end, -1 on a
    /// failure or once the byte budget is spent or the deadline has passed. Any thread, one
    /// call at a time.
    std::int64_t read(void* into, std::int64_t length);

    /// Moves to `offset` from `whence` (SEEK_SET, SEEK_CUR or SEEK_END): the new position, or
    /// -1.
    std::int64_t seek(std::int64_t offset, int whence);

    /// The file's size when it was opened.
    std::int64_t size() const { return size_; }

    /// Whether the deadline has passed or the byte budget is spent.
    bool expired() const;

  private:
    mutable std::mutex mutex_;
    FileDescriptor file_;
    std::int64_t size_;
    std::uint64_t byteLimit_;
    std::uint64_t bytesRead_ = 0;
    Clock::time_point deadline_;
};

}  // namespace kelvo
