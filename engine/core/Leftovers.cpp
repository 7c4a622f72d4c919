/*
 * Finds temporaries left in a folder by name, owner and age, and removes them. tidyBeforeWriting
 * is the way in for writers: it checks the switch and the hourly limit, then has removeLeftovers
 * scan the folder. Files are unlinked there, while folders go through removeOwnFolder, which
 * checks everything inside first. Entries are examined and removed relative to an open directory
 * descriptor, so renaming the folder meanwhile does not redirect the removal.
 */
#include "Leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "FreeWith.h"

namespace kelvo {

namespace {

using namespace std::chrono_literals;

constexpr std::string_view prefix = ".kelvo-";
constexpr size_t randomLetters = 6;  // mkstemp's XXXXXX
constexpr size_t longestExtension = 16;
constexpr auto leftoverAge = std::chrono::seconds(1h);
constexpr auto tidyingInterval = 1h;

std::atomic<bool> tidyingOn{false};

bool isAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLowerExtensionLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::chrono::system_clock::time_point modifiedAt(const struct stat& info) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) +
            std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

// The boundary counts as old: at 12:00 with an age of one hour, a file changed at 11:00 is old. A
// time in the future is never old.
bool isOld(const struct stat& info, std::chrono::system_clock::time_point now,
           std::chrono::seconds age) {
    return modifiedAt(info) <= now - age;
}

// A folder of ours (the page images of a PDF) holds only regular files, all old. Anything else
// in it (a link, a folder, a file still being written) means it is not a leftover of ours.
void removeOwnFolder(int parent, const char* name, std::chrono::system_clock::time_point now,
                     std::chrono::seconds age) {
    // O_NOFOLLOW makes the open fail if the name has become a symbolic link since it was checked,
    // so no folder elsewhere is emptied.
    const int descriptor = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    const Owned<DIR, ::closedir> listing(::fdopendir(descriptor));
    if (!listing) {
        ::close(descriptor);
        return;
    }
    // Names are collected first and nothing is deleted until the whole listing has passed, so one
    // unexpected entry leaves the folder untouched.
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == "..") {
            continue;
        }
        struct stat info {};
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || !isOld(info, now, age)) {
            return;
        }
        files.emplace_back(entryName);
    }
    for (const std::string& file : files) {
        ::unlinkat(descriptor, file.c_str(), 0);
    }
    // Fails, and keeps the folder, should anything have been added meanwhile.
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

// ".kelvo-aB3xY9.png" passes: the prefix, six letters or digits, then the extension.
// ".kelvo-aB3xY9" passes as well, while ".kelvo-abc" is too short and ".kelvo-aB3xY9.PNG" has
// capitals in its extension.
bool isTemporaryName(std::string_view name) {
    if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + randomLetters) {
        return false;
    }
    name.remove_prefix(prefix.size());
    for (size_t i = 0; i < randomLetters; ++i) {
        if (!isAsciiAlphanumeric(name[i])) {
            return false;
        }
    }
    name.remove_prefix(randomLetters);
    if (name.empty()) {
        return true;
    }
    // The point counts towards the size, so the extension itself may have 1 to 16 characters.
    if (name[0] != '.' || name.size() < 2 || name.size() > longestExtension + 1) {
        return false;
    }
    for (const char c : name.substr(1)) {
        if (!isLowerExtensionLetter(c)) {
            return false;
        }
    }
    return true;
}

void removeLeftovers(const std::filesystem::path& folder, std::chrono::system_clock::time_point now,
                     std::chrono::seconds age) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    // The listing owns the descriptor from here on and closes it with itself.
    const Owned<DIR, ::closedir> listing(::fdopendir(descriptor));
    if (!listing) {
        ::close(descriptor);
        return;
    }
    // An entry that cannot be examined, belongs to another user or is too young is skipped, and
    // the scan goes on.
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!isTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            info.st_uid != ::geteuid() || !isOld(info, now, age)) {
            continue;
        }
        // The status describes a link itself rather than its target, so a symbolic link matches
        // neither branch and stays.
        if (S_ISREG(info.st_mode)) {
            // Should the name be swapped for a link meanwhile, unlinkat removes only the link.
            ::unlinkat(descriptor, entry->d_name, 0);
        } else if (S_ISDIR(info.st_mode)) {
            removeOwnFolder(descriptor, entry->d_name, now, age);
        }
    }
}

void removeLeftoversWhenWriting(bool on) {
    tidyingOn = on;
}

void tidyBeforeWriting(const std::filesystem::path& folder) {
    if (!tidyingOn) {
        return;
    }
    // Shared by all threads that write outputs. The mutex covers only the map, so a slow scan of
    // one folder does not hold up writers in others.
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::chrono::steady_clock::time_point> lastTidied;
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(mutex);
        const auto found = lastTidied.find(folder);
        if (found != lastTidied.end() && now - found->second < tidyingInterval) {
            return;
        }
        // Noted before the scan, so a second writer arriving during it returns at once instead of
        // scanning the same folder.
        lastTidied[folder] = now;
    }
    // File times are wall-clock times, hence the system clock here, while the interval above uses
    // the steady clock, which clock changes do not affect.
    removeLeftovers(folder, std::chrono::system_clock::now(), leftoverAge);
}

}  // namespace kelvo
