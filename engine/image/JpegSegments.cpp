/*
 * Walks a JPEG's marker segments without decoding any pixels. One walk copies the segments that
 * decoding needs and leaves out metadata; the other stops at the first frame header to tell
 * whether the coding is progressive. Both start after the two-byte start-of-image marker and step
 * by each segment's stored length, while scan data, which has no length, is searched for its end.
 */
#include "JpegSegments.h"

#include <cstdint>

#include "JpegMarkers.h"

namespace kelvo {

namespace {

using jpeg::byteAt;
using jpeg::endOfImage;
using jpeg::markerStart;
using jpeg::standsAlone;
using jpeg::startOfImage;
using jpeg::startOfScan;

constexpr std::uint8_t firstApplication = 0xE0;
constexpr std::uint8_t lastApplication = 0xEF;
constexpr std::uint8_t comment = 0xFE;

// Application segments that decoding depends on, told by the name they open with: JFIF's
// (the colour model of three-component files) and Adobe's (the colour transform).
bool keptApplication(std::uint8_t marker, std::string_view payload) {
    switch (marker) {
        case 0xE0:
            // The closing zero is part of the name, hence the explicit length; an APP0 segment
            // under another name is dropped.
            return payload.starts_with(std::string_view("JFIF\0", 5));
        case 0xEE:
            return payload.starts_with("Adobe");
        default:
            return false;
    }
}

bool kept(std::uint8_t marker, std::string_view payload) {
    if (marker == comment) {
        return false;
    }
    if (marker >= firstApplication && marker <= lastApplication) {
        return keptApplication(marker, payload);
    }
    // Tables, frame and scan headers pass, and so does any marker not known here, since dropping
    // it could spoil the decoding.
    return true;
}

// The end of the entropy-coded data from `position`: the next marker that is neither a
// stuffed zero nor a restart marker.
std::size_t endOfEntropyData(std::string_view bytes, std::size_t position) {
    while (position + 1 < bytes.size()) {
        const std::size_t found = bytes.find(static_cast<char>(markerStart), position);
        if (found == std::string_view::npos || found + 1 >= bytes.size()) {
            return bytes.size();
        }
        const std::uint8_t next = byteAt(bytes, found + 1);
        if (next != 0x00 && !standsAlone(next)) {
            return found;
        }
        // Resumes just past the FF: in FF 00 12 FF D9 the stuffed pair at 0 is passed over and 3
        // is returned.
        position = found + 1;
    }
    return bytes.size();
}

}  // namespace

bool jpegIsProgressive(std::string_view bytes) {
    std::size_t position = 2;
    while (position + 3 < bytes.size() && byteAt(bytes, position) == markerStart) {
        const std::uint8_t marker = byteAt(bytes, position + 1);
        if (marker == markerStart) {
            ++position;  // fill byte
            continue;
        }
        if (marker == startOfScan || marker == endOfImage) {
            return false;
        }
        // Start-of-frame markers are C0 to CF but for the tables C4, C8 and CC; the
        // progressive ones are C2, C6, CA and CE.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The low two bits tell the coding: C2 gives 2 (progressive), C0 gives 0 and C1 gives
            // 1.
            return (marker & 0x03) == 0x02;
        }
        // The length counts its own two bytes but not the marker's: 00 10 means 16, so the step is
        // 18.
        position +=
            2 + ((std::size_t{byteAt(bytes, position + 2)} << 8) | byteAt(bytes, position + 3));
    }
    return false;
}

std::optional<std::string> jpegWithoutMetadata(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != markerStart || byteAt(bytes, 1) != startOfImage) {
        return std::nullopt;
    }
    std::string out(bytes.substr(0, 2));
    out.reserve(bytes.size());
    std::size_t position = 2;
    while (position + 1 < bytes.size()) {
        if (byteAt(bytes, position) != markerStart) {
            return std::nullopt;
        }
        const std::uint8_t marker = byteAt(bytes, position + 1);
        if (marker == markerStart) {
            // Only the position moves, so fill bytes are not copied to the output.
            ++position;  // fill byte
            continue;
        }
        if (marker == endOfImage) {
            out.append(bytes.substr(position, 2));
            return out;
        }
        if (standsAlone(marker)) {
            out.append(bytes.substr(position, 2));
            position += 2;
            continue;
        }
        if (position + 3 >= bytes.size()) {
            return std::nullopt;
        }
        const std::size_t length =
            (std::size_t{byteAt(bytes, position + 2)} << 8) | byteAt(bytes, position + 3);
        const std::size_t end = position + 2 + length;
        // A length below 2 can't cover its own field, and length - 2 below would wrap round to a
        // huge number.
        if (length < 2 || end > bytes.size()) {
            return std::nullopt;
        }
        if (kept(marker, bytes.substr(position + 4, length - 2))) {
            out.append(bytes.substr(position, end - position));
        }
        position = end;
        // The scan header was copied above; its data follows up to the next marker, where the loop
        // goes on, so files with several scans work too.
        if (marker == startOfScan) {
            const std::size_t scanEnd = endOfEntropyData(bytes, position);
            out.append(bytes.substr(position, scanEnd - position));
            position = scanEnd;
        }
    }
    // The data ran out before an end-of-image marker, so the partial copy is discarded.
    return std::nullopt;
}

}  // namespace kelvo
