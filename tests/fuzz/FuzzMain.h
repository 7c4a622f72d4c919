#pragma once

// What every fuzz target shares: an offscreen Qt application, and running a parser so that
// its one allowed failure, ConvertError, counts as a pass.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kelvo::fuzz {

/// Runs `parse` on the input; a ConvertError is the parser refusing the input, which is fine.
void parseGuarded(const std::function<void()>& parse);

inline std::string_view bytesOf(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kelvo::fuzz
