/*
 * Makes a uniquely named folder under the system's temporary directory and removes it when the
 * object goes. The free functions list a folder and record a file's state, so that tests can
 * compare before and after.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelvo::test {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so afterwards the pattern holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests may leave read-only folders behind; open them up so that they can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // The iterator enters a folder only on the next increment, so the permissions are added
        // before its contents are read.
        if (it->is_directory(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    // The stream closes on return, so the bytes are in the file before the caller can use the
    // path.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::set<std::string> TempFolder::names() const {
    return namesIn(path_);
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        result.insert(entry.path().filename().string());
    }
    return result;
}

FileSnapshot snapshotOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A missing file throws here, as last_write_time is called without an error code.
    return {bytes.str(), std::filesystem::last_write_time(file)};
}

}  // namespace kelvo::test
