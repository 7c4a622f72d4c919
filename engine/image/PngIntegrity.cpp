#include "PngIntegrity.h"

#include <zlib.h>

#include <cstdint>

namespace kelvo {

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t chunkFrame = 12;  // length, type and CRC around the data
constexpr std::size_t headerLength = 13;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint32_t crcOf(std::string_view bytes) {
    auto crc = static_cast<std::uint32_t>(::crc32(0, nullptr, 0));
    // zlib takes at most 4 GB at a time; a chunk is at most 2 GB long.
    return static_cast<std::uint32_t>(::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()),
                                              static_cast<uInt>(bytes.size())));
}

}  // namespace

bool pngChunksIntact(std::string_view bytes) {
    if (!bytes.starts_with(pngSignature)) {
        return true;  // not PNG data: the decoder judges it
    }
    // Walk the chunks: each must fit in the file with a matching checksum, IHDR first, pixel
    // data before the end, and the last must be IEND.
    bool headerSeen = false;
    bool pixelsSeen = false;
    std::size_t at = pngSignature.size();
    while (at + chunkFrame <= bytes.size()) {
        const std::uint64_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - chunkFrame) {
            return false;
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        if (crcOf(bytes.substr(at + 4, 4 + length)) != bigEndian32(bytes, at + 8 + length)) {
            return false;
        }
        if (!headerSeen) {
            if (type != "IHDR" || length != headerLength) {
                return false;
            }
            headerSeen = true;
        } else if (type == "IDAT") {
            pixelsSeen = true;
        } else if (type == "IEND") {
            return pixelsSeen;
        }
        at += chunkFrame + length;
    }
    return false;
}

}  // namespace kelvo
