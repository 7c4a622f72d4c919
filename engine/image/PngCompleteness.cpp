#include "PngCompleteness.h"

#include <cstdint>

namespace kelvo {

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunkFrame = 12;  // length, type and CRC around the data

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

}  // namespace

bool pngLooksComplete(std::string_view bytes) {
    if (!bytes.starts_with(pngSignature)) {
        return true;  // not PNG data: the decoder judges it
    }
    // Walk the chunks: each must fit in the file, and the last must be IEND.
    std::size_t at = pngSignature.size();
    while (at + chunkFrame <= bytes.size()) {
        const std::uint64_t length = bigEndian32(bytes, at);
        if (bytes.substr(at + 4, 4) == "IEND") {
            return true;
        }
        at += chunkFrame + length;
    }
    return false;
}

}  // namespace kelvo
