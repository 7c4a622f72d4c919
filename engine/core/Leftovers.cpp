/*
 * Finds and deletes old temporaries in a folder that is about to receive an output.
 * tidyBeforeWriting decides whether a scan is due, from a process-wide switch and a table of last
 * scans; removeLeftovers then deletes an entry only if its name, file type and age all fit. The
 * strict name test matters because these are the users' own folders.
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

#include "FreeWith.h"

namespace kelvo {

namespace {

using namespace std::chrono_literals;

// Must stay equal to the prefix PendingOutput gives its temporaries, or they would no longer be
// recognised.
constexpr std::string_view prefix = ".kelvo-";
constexpr size_t randomLetters = 6;  // mkstemp's XXXXXX
constexpr size_t longestExtension = 16;
constexpr auto leftoverAge = std::chrono::seconds(24h);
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

}  // namespace

// ".kelvo-a1B2c3" and ".kelvo-a1B2c3.png" pass; ".kelvo-a1B2c.png" fails because its sixth
// character is the point, and ".kelvo-a1B2c3.PNG" because of its capitals.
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
    // The size still includes the point, hence the one added to the limit; a point with nothing
    // after it is refused.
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
    // Entries are examined and removed relative to this descriptor, so the work stays in the same
    // folder even if its path is renamed meanwhile.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    // The listing owns the descriptor from here on and closes it with itself.
    const Owned<DIR, ::closedir> listing(::fdopendir(descriptor));
    // A failed fdopendir does not take the descriptor over, so it has to be closed by hand.
    if (!listing) {
        ::close(descriptor);
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!isTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat info {};
        // With an age of 24 hours, a file changed 23 hours ago stays: another process may still be
        // filling it.
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || modifiedAt(info) > now - age) {
            continue;
        }
        // Should the name be swapped for a link meanwhile, unlinkat removes only the link.
        ::unlinkat(descriptor, entry->d_name, 0);
    }
}

void removeLeftoversWhenWriting(bool on) {
    tidyingOn = on;
}

void tidyBeforeWriting(const std::filesystem::path& folder) {
    if (!tidyingOn) {
        return;
    }
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::chrono::steady_clock::time_point> lastTidied;
    // The steady clock measures the interval, so setting the system time cannot stretch or shorten
    // it; file ages need the system clock.
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(mutex);
        const auto found = lastTidied.find(folder);
        if (found != lastTidied.end() && now - found->second < tidyingInterval) {
            return;
        }
        // Noted before the scan, so that another thread writing here meanwhile skips it, and the
        // lock is not held during the disk work.
        lastTidied[folder] = now;
    }
    removeLeftovers(folder, std::chrono::system_clock::now(), leftoverAge);
}

}  // namespace kelvo
