#include "FileKind.h"

#include "TextCase.h"

namespace kelvo {

namespace {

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
    std::string name = lastComponent(file);
    const auto point = name.rfind('.');
    if (point == std::string::npos || point == 0) {
        return name;
    }
    return name.substr(0, point);
}

}  // namespace kelvo
