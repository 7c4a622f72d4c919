/*
 * Sorts files into kinds by name alone, without touching the disk. lastComponent isolates the
 * name, lowerExtension lower-cases what follows its last point, and fileKindOf looks that up in
 * kindTable. baseName cuts at the same point, so both halves of a name agree.
 */
#include "FileKind.h"

#include "TextCase.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace kelvo {

namespace {

struct KindExtensions {
    FileKind kind;
    std::vector<std::string_view> extensions;
};

// Entries are lower case and have no point, because they are compared exactly with
// lowerExtension's result. The first match wins, so an extension belongs in one list only.
const std::vector<KindExtensions> kindTable = {
    {FileKind::image, {"png", "jpg", "jpeg", "heic", "heif", "tiff", "tif", "gif", "bmp", "webp"}},
    {FileKind::pdf, {"pdf"}},
    {FileKind::document,
     {"docx", "doc", "rtf", "rtfd", "html", "htm", "odt", "txt", "md", "markdown", "webarchive"}},
    {FileKind::video, {"mov", "mp4", "m4v"}},
    {FileKind::audio, {"m4a", "mp3", "wav", "aiff", "aif", "caf"}},
};

std::string lastComponent(const std::filesystem::path& file) {
    // A folder given with a trailing separator still names its last component.
    std::filesystem::path name = file.filename();
    if (name.empty()) {
        name = file.parent_path().filename();
    }
    return name.string();
}

}  // namespace

std::string lowerExtension(const std::filesystem::path& file) {
    const std::string name = lastComponent(file);
    const auto point = name.rfind('.');
    // A leading point marks a hidden name, not an extension (".profile").
    if (point == std::string::npos || point == 0) {
        return {};
    }
    // A name that ends in a point gives an empty string: in "notes." the point is at 5 and
    // substr(6) starts at the very end, which is allowed.
    return lowerCased(name.substr(point + 1));
}

std::string baseName(const std::filesystem::path& file) {
    const std::string name = lastComponent(file);
    const auto point = name.rfind('.');
    if (point == std::string::npos || point == 0) {
        return name;
    }
    return name.substr(0, point);
}

FileKind fileKindOf(const std::filesystem::path& file) {
    const std::string extension = lowerExtension(file);
    for (const auto& entry : kindTable) {
        if (std::find(entry.extensions.begin(), entry.extensions.end(), extension) !=
            entry.extensions.end()) {
            return entry.kind;
        }
    }
    return FileKind::unknown;
}

}  // namespace kelvo
