/*
 * Looks up extensions and MIME types in a kind's row, by linear search, to tell which format a
 * file holds.
 */
#include "KindEntry.h"

#include <algorithm>

#include "ContentType.h"

namespace kelvo {

bool KindEntry::lists(std::string_view extension) const {
    return std::ranges::find(extensions, extension) != extensions.end();
}

std::string_view KindEntry::extensionOfContent(std::string_view mimeType) const {
    for (const auto& [type, extension] : contentTypes) {
        if (type == mimeType) {
            return extension;
        }
    }
    return {};
}

std::string KindEntry::formatOf(const std::filesystem::path& file) const {
    const std::string extension = lowerExtension(file);
    if (lists(extension)) {
        return std::string(canonical(extension));
    }
    // Reached only when the name does not settle it, so a file with a listed extension is never
    // opened here for its content type.
    return std::string(canonical(extensionOfContent(contentTypeOf(file))));
}

}  // namespace kelvo
