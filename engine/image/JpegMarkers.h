#pragma once

// The JPEG markers that the structure walks of this folder follow.

#include <cstdint>
#include <string_view>

namespace kelvo::jpeg {

inline constexpr std::uint8_t markerStart = 0xFF;
inline constexpr std::uint8_t startOfImage = 0xD8;
inline constexpr std::uint8_t endOfImage = 0xD9;
inline constexpr std::uint8_t startOfScan = 0xDA;

inline std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

/// Markers that stand alone, without a length: the restart markers and TEM.
inline bool standsAlone(std::uint8_t marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

}  // namespace kelvo::jpeg
