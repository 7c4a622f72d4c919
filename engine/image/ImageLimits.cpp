#include "ImageLimits.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ConvertError.h"

namespace kelvo {

namespace {

constexpr std::uint64_t bytesPerPixel = 16;
constexpr std::uint64_t heicBytesPerPixel = 40;
constexpr std::uint64_t fallbackMemory = 4ull << 30;
// What the HEVC encoder and decoder map besides their bytes a pixel: their threads (one a
// core, each with its stack), look-ahead and libheif's copies. Measured: neither starts with
// 170 MB left, both do with 200 MB on an idle machine; on a busy one libvips' workers map
// more stacks meanwhile, and an encoder one of whose threads cannot start waits for it for
// ever (1 run in 12 with 200 to 250 MB left).
constexpr std::uint64_t hevcRoom = 320ull << 20;
constexpr int limitedArenas = 2;
// What the page threads of a PDF export map (measured: 170 MB left aborts, 680 MB draws).
constexpr std::uint64_t pageDrawingRoom = 256ull << 20;

// The address space this process maps now.
std::uint64_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::uint64_t physicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
               : fallbackMemory;
}

// The least memory.max of this process's control group (version 2) and those above it.
std::optional<std::uint64_t> groupLimit() {
    std::ifstream membership("/proc/self/cgroup");
    std::string line;
    std::optional<std::uint64_t> least;
    while (std::getline(membership, line)) {
        if (line.rfind("0::", 0) != 0) {
            continue;
        }
        // A version 2 line reads "0::/path"; dropping three characters keeps the slash that joins
        // the two paths.
        std::filesystem::path group = "/sys/fs/cgroup" + line.substr(3);
        // A limit on any group above binds too, so the walk climbs until only "/" is left.
        // Directories without a memory.max add nothing.
        for (; group.has_relative_path(); group = group.parent_path()) {
            std::ifstream in(group / "memory.max");
            std::uint64_t limit = 0;
            if (in >> limit) {  // "max" reads as no number: no limit there
                least = std::min(least.value_or(limit), limit);
            }
        }
    }
    return least;
}

std::optional<std::uint64_t> addressLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

}  // namespace

std::uint64_t memoryBudget(std::uint64_t physical, std::optional<std::uint64_t> groupLimit,
                           std::optional<std::uint64_t> addressLimit) {
    // A limit that is not set is replaced by `physical` and so cannot lower the result: 16 GiB
    // with a group limit of 4 GiB gives 2 GiB.
    return std::min({physical, groupLimit.value_or(physical), addressLimit.value_or(physical)}) / 2;
}

std::uint64_t memoryBudget() {
    // The machine's memory and this process's limits stay as they were at start: read once,
    // not for every image.
    static const std::uint64_t budget =
        memoryBudget(physicalMemory(), groupLimit(), addressLimit());
    return budget;
}

std::uint64_t maxImagePixels(std::uint64_t budget) {
    return budget / bytesPerPixel;
}

std::uint64_t maxImagePixels() {
    return maxImagePixels(memoryBudget());
}

std::uint64_t maxHeicPixels(std::uint64_t budget) {
    return budget / heicBytesPerPixel;
}

void checkAddressRoom(std::uint64_t bytes) {
    const std::optional<std::uint64_t> limit = addressLimit();
    if (!limit) {
        return;
    }
    const std::uint64_t mapped = mappedBytes();
    const std::uint64_t room = *limit > mapped ? *limit - mapped : 0;
    if (room < bytes) {
        throw ConvertError(notEnoughMemory);
    }
}

void checkHeicEncoderRoom(std::uint64_t pixels) {
    checkAddressRoom(hevcRoom + pixels * heicBytesPerPixel);
}

void checkHeicDecoderRoom(std::uint64_t pixels) {
    checkAddressRoom(hevcRoom + pixels * bytesPerPixel);
}

void checkPageDrawingRoom() {
    checkAddressRoom(pageDrawingRoom);
}

bool underMemoryLimit() {
    return addressLimit() || groupLimit();
}

void fitAllocatorToLimits() {
    if (underMemoryLimit()) {
        ::mallopt(M_ARENA_MAX, limitedArenas);
    }
}

}  // namespace kelvo
