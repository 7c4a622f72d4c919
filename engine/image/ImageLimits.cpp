#include "ImageLimits.h"

#include <unistd.h>

namespace kelvo {

namespace {

constexpr std::uint64_t bytesPerPixelBudget = 16;
constexpr std::uint64_t fallbackMemory = 4ull << 30;

}  // namespace

std::uint64_t maxImagePixels() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t memory =
        pages > 0 && pageSize > 0
            ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
            : fallbackMemory;
    return memory / bytesPerPixelBudget;
}

}  // namespace kelvo
