#pragma once

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace kelvo::test {

/// A small file system of its own, to run out of room on purpose (needs root to mount).
class SmallDisk {
  public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::filesystem::path path() const { return root_ / "disk"; }

    /// Takes up all the room that is left with a file called `name`.
    void fill(const std::filesystem::path& name = "filler") const;

  private:
    TempFolder root_;
    bool mounted_ = false;
};

}  // namespace kelvo::test
