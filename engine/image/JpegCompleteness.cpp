#include "JpegCompleteness.h"

#include <cstdint>

#include "JpegMarkers.h"

namespace kelvo {

using jpeg::byteAt;
using jpeg::endOfImage;
using jpeg::markerStart;
using jpeg::standsAlone;
using jpeg::startOfScan;

bool jpegLooksComplete(std::string_view bytes) {
    std::size_t position = 2;  // after the start-of-image marker
    while (position + 1 < bytes.size()) {
        if (byteAt(bytes, position) != markerStart) {
            return true;  // not a structure we follow
        }
        const std::uint8_t marker = byteAt(bytes, position + 1);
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
            (std::size_t{byteAt(bytes, position + 2)} << 8) | byteAt(bytes, position + 3);
        position += 2 + length;
        if (marker != startOfScan) {
            continue;
        }
        // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a
        // restart marker.
        while (position + 1 < bytes.size() &&
               !(byteAt(bytes, position) == markerStart && byteAt(bytes, position + 1) != 0x00 &&
                 !standsAlone(byteAt(bytes, position + 1)))) {
            ++position;
        }
    }
    return false;
}

}  // namespace kelvo
