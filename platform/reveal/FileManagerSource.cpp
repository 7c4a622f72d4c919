/*
 * Builds a source from the files handed over, reducing them to their distinct folders through
 * foldersOf.
 */
#include "FileManagerSource.h"

#include "FileReveal.h"

namespace kelvo {

FileManagerSource FileManagerSource::holding(std::string name, std::optional<std::int64_t> pid,
                                             const std::vector<std::filesystem::path>& files) {
    return {std::move(name), pid, foldersOf(files)};
}

}  // namespace kelvo
