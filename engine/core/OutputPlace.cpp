#include "OutputPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <system_error>

#include "FileKind.h"

namespace kelvo {

bool isWritableFolder(const std::filesystem::path& folder) {
    // Adding an entry needs write and search permission on the folder itself.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path downloadsFolder() {
    // Qt reads XDG_DOWNLOAD_DIR from user-dirs.dirs and falls back to ~/Downloads.
    std::filesystem::path folder =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
    // Should Qt name no folder, one is built from HOME, or under /tmp when that is unset.
    if (folder.empty()) {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home != nullptr ? home : "/tmp") / "Downloads";
    }
    // A failure to create the folder is not reported here; it shows when the output is written.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path outputFolderFor(const std::filesystem::path& source) {
    // A bundle given with a trailing separator ("notes.rtfd/") still sits in its parent.
    const std::filesystem::path whole = source.has_filename() ? source : source.parent_path();
    std::filesystem::path folder = whole.parent_path();
    // A bare name such as "notes.txt" has no parent path and is taken relative to the current
    // directory.
    if (folder.empty()) {
        folder = std::filesystem::current_path();
    }
    return isWritableFolder(folder) ? folder : downloadsFolder();
}

// "report", 1, "pdf" gives "report.pdf" and 2 gives "report 2.pdf"; the count starts at 2 because
// the unnumbered file is the first.
std::string numberedName(std::string_view name, int n, std::string_view extension) {
    std::string result(name);
    if (n >= 2) {
        result += " " + std::to_string(n);
    }
    if (!extension.empty()) {
        result += ".";
        result += extension;
    }
    return result;
}

bool somethingExistsAt(const std::filesystem::path& path) {
    // Anything that is not plainly absent counts as taken, except a name too long to exist.
    struct stat info {};
    // lstat looks at a link itself, so a dangling one counts as taken.
    if (::lstat(path.c_str(), &info) == 0) {
        return true;
    }
    // Were a too long name counted as taken, the numbering loops would never end, since higher
    // numbers do not make it shorter.
    return errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG;
}

// For "holiday.jpg", suffix " small" and extension "png", the candidates are "holiday small.png",
// then "holiday small 2.png", beside the source or in Downloads.
std::filesystem::path ConvertEngine::target(const std::filesystem::path& source,
                                            std::string_view extension, std::string_view suffix) {
    const std::filesystem::path folder = outputFolderFor(source);
    const std::string name = baseName(source) + std::string(suffix);
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = folder / numberedName(name, n, extension);
        if (!somethingExistsAt(candidate)) {
            return candidate;
        }
    }
}

// The whole last component is kept as the name, points included: a taken "v1.2" leads to "v1.2 2".
std::filesystem::path ConvertEngine::uniqueFolder(const std::filesystem::path& wished) {
    const std::filesystem::path parent = wished.parent_path();
    const std::string name = wished.filename().string();
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = n < 2 ? wished : parent / numberedName(name, n, "");
        if (!somethingExistsAt(candidate)) {
            return candidate;
        }
    }
}

}  // namespace kelvo
