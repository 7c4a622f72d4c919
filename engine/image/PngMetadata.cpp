#include "PngMetadata.h"

#include <cstdint>

namespace kelvo {

namespace {

constexpr std::string_view signature("\x89PNG\r\n\x1A\n", 8);
constexpr std::size_t chunkFrame = 12;  // length, type and CRC around the data

// The one ancillary chunk that decoding needs; every critical chunk stays too.
constexpr std::string_view transparency = "tRNS";

std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(index)]);
    }
    return value;
}

bool kept(std::string_view type) {
    // A chunk whose first letter is upper case is critical: decoders need it.
    if (type[0] >= 'A' && type[0] <= 'Z') {
        return true;
    }
    return type == transparency;
}

}  // namespace

std::optional<std::string> pngWithoutMetadata(std::string_view bytes) {
    if (!bytes.starts_with(signature)) {
        return std::nullopt;
    }
    std::string out(signature);
    out.reserve(bytes.size());
    std::size_t position = signature.size();
    while (position + chunkFrame <= bytes.size()) {
        const std::uint64_t length = bigEndian32(bytes.substr(position, 4));
        const std::string_view type = bytes.substr(position + 4, 4);
        const std::uint64_t end = position + chunkFrame + length;
        if (end > bytes.size()) {
            return std::nullopt;
        }
        if (kept(type)) {
            out.append(bytes.substr(position, static_cast<std::size_t>(end - position)));
        }
        if (type == "IEND") {
            return out;
        }
        position = static_cast<std::size_t>(end);
    }
    return std::nullopt;
}

}  // namespace kelvo
