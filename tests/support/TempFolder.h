#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kelvo::test {

/// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Writes a file with the given bytes and returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

    /// The names of everything directly inside the folder.
    std::set<std::string> names() const;

  private:
    std::filesystem::path path_;
};

/// The names of everything directly inside `folder`.
std::set<std::string> namesIn(const std::filesystem::path& folder);

/// The bytes and modification time of a file, to show that a source was never touched.
struct FileSnapshot {
    std::string bytes;
    std::filesystem::file_time_type modified;
    bool operator==(const FileSnapshot&) const = default;
};
FileSnapshot snapshotOf(const std::filesystem::path& file);

}  // namespace kelvo::test
