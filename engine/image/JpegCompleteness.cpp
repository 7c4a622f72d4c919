#include "JpegCompleteness.h"

#include <cstdint>

namespace kelvo {

namespace {

constexpr std::uint8_t markerStart = 0xFF;
constexpr std::uint8_t startOfScan = 0xDA;
constexpr std::uint8_t endOfImage = 0xD9;

std::uint8_t at(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

// Markers that stand alone, without a length: the restart markers and TEM.
bool standsAlone(std::uint8_t marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

}  // namespace

bool jpegLooksComplete(std::string_view bytes) {
    std::size_t position = 2;  // after the start-of-image marker
    while (position + 1 < bytes.size()) {
        if (at(bytes, position) != markerStart) {
            return true;  // not a structure we follow
        }
        const std::uint8_t marker = at(bytes, position + 1);
        if (marker == markerStart) {
            ++position;  // fill byte
            continue;
        }
        if (marker == endOfImage) {
            return true;
        }
        if (standsAlone(marker)) {
            position += 2;
            continue;
        }
        if (position + 3 >= bytes.size()) {
            return false;
        }
        const std::size_t length =
            (std::size_t{at(bytes, position + 2)} << 8) | at(bytes, position + 3);
        position += 2 + length;
        if (marker != startOfScan) {
            continue;
        }
        // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a
        // restart marker.
        while (position + 1 < bytes.size() &&
               !(at(bytes, position) == markerStart && at(bytes, position + 1) != 0x00 &&
                 !standsAlone(at(bytes, position + 1)))) {
            ++position;
        }
    }
    return false;
}

}  // namespace kelvo
