#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "TempFolder.h"

namespace kelvo::test {

/// A small tmpfs of its own, to run out of room on purpose. Mounting needs root; mounted() is
/// false elsewhere, and the test skips.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::filesystem::path path() const { return root_ / "disk"; }
    std::filesystem::path operator/(std::string_view name) const { return path() / name; }

    /// Takes up all the room that is left with a file called `name`.
    void fill(const std::filesystem::path& name = "filler") const;
    /// Fills the disk with a hidden file until at most `leave` bytes are free.
    void fillLeaving(std::size_t leave) const;

  private:
    TempFolder root_;
    bool mounted_ = false;
};

}  // namespace kelvo::test
