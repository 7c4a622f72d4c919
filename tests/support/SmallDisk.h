#pragma once

#include <filesystem>

#include "TempFolder.h"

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

  private:
    TempFolder root_;
    bool mounted_ = false;
};

}  // namespace kelvo::test
