#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "TempFolder.h"

namespace kelvo::test {

/// A small tmpfs of its own, for tests of writing onto a disk that fills up. Mounting needs
/// root; usable() is false elsewhere, and the test skips.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool usable() const { return mounted_; }
    std::filesystem::path path() const { return root_ / "disk"; }
    std::filesystem::path operator/(std::string_view name) const { return path() / name; }

    /// Fills the disk with a hidden file until at most `leave` bytes are free.
    void fill(std::size_t leave);

  private:
    TempFolder root_;
    bool mounted_ = false;
};

}  // namespace kelvo::test
