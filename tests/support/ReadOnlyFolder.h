#pragma once

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace kelvo::test {

/// A folder holding one source file that nobody may add entries to: a read-only tmpfs mount
/// when running as root (root ignores permission bits), else a folder without write
/// permission. usable() is false where neither can be had.
class ReadOnlyFolder {
  public:
    ReadOnlyFolder(const std::string& sourceName, const std::string& sourceBytes = "source");
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool usable() const;
    std::filesystem::path file(const std::string& name) const { return folder() / name; }
    std::filesystem::path folder() const { return root_ / "ro"; }

  private:
    TempFolder root_;
    bool mounted_ = false;
};

}  // namespace kelvo::test
