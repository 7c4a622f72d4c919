/*
 * Reduces handed-over files to their distinct folders and bundles these with the file manager's
 * name and process id.
 */
#include "FileManagerSource.h"

#include <algorithm>

namespace kelvo {

std::vector<std::filesystem::path> foldersOf(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> folders;
    // "/a/b.pdf" gives "/a". "/a/pages/" ends in a slash and so has no filename: its parent_path
    // is "/a/pages", and the parent of that is "/a".
    for (const std::filesystem::path& file : files) {
        // A made folder (of page images) is shown from its parent like a file.
        std::filesystem::path folder =
            file.has_filename() ? file.parent_path() : file.parent_path().parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

FileManagerSource FileManagerSource::holding(std::string name, std::optional<std::int64_t> pid,
                                             const std::vector<std::filesystem::path>& files) {
    return {std::move(name), pid, foldersOf(files)};
}

}  // namespace kelvo
