#include "BatchWeight.h"

#include <sched.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>

#include "engine/core/FileKind.h"
#include "engine/image/ImageLimits.h"

namespace kelvo {

namespace {

constexpr std::uint64_t mebibyte = 1ull << 20;

// The decoded picture, a repaint and the encoder's copy (as the image limits count it).
constexpr std::uint64_t imageBytesPerPixel = 16;
// Pixels a byte of the file may stand for: lossy formats pack a photo's pixel into well under
// a byte (a 12 MP JPEG is 3 to 6 MB, a HEIC half that), lossless ones into one or more.
constexpr std::uint64_t lossyPixelsPerByte = 8;
constexpr std::uint64_t losslessPixelsPerByte = 1;

// The encoders and renderers that thread by themselves get a few threads each.
constexpr unsigned videoThreads = 4;
constexpr std::uint64_t videoMemory = 512 * mebibyte;
constexpr unsigned pdfThreads = 2;
constexpr std::uint64_t pdfMemory = 256 * mebibyte;
constexpr std::uint64_t documentMemory = 128 * mebibyte;
constexpr std::uint64_t audioMemory = 64 * mebibyte;
constexpr std::uint64_t smallestImageMemory = 16 * mebibyte;

bool isLossy(const std::string& extension) {
    static const std::set<std::string> lossy = {"jpg", "jpeg", "heic", "heif", "webp", "gif"};
    return lossy.contains(extension);
}

std::uint64_t imageMemory(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) {
        return smallestImageMemory;
    }
    const std::uint64_t perByte =
        isLossy(lowerExtension(file)) ? lossyPixelsPerByte : losslessPixelsPerByte;
    const std::uint64_t pixels = std::min<std::uint64_t>(bytes * perByte, maxImagePixels());
    return std::max(pixels * imageBytesPerPixel, smallestImageMemory);
}

}  // namespace

BatchCapacity BatchCapacity::ofThisProcess() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    unsigned cores = 0;
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    if (cores == 0) {
        cores = std::max(1u, std::thread::hardware_concurrency());
    }
    return {cores, memoryBudget()};
}

BatchWeight weightOf(const std::filesystem::path& file, unsigned cores) {
    const unsigned most = std::max(1u, cores);
    switch (fileKindOf(file)) {
        case FileKind::image:
            return {1, imageMemory(file)};
        case FileKind::video:
            return {std::min(videoThreads, most), videoMemory};
        case FileKind::pdf:
            return {std::min(pdfThreads, most), pdfMemory};
        case FileKind::document:
            // Text layout and printing use one thread.
            return {1, documentMemory};
        case FileKind::audio:
        case FileKind::unknown:
            break;
    }
    return {1, audioMemory};
}

}  // namespace kelvo
