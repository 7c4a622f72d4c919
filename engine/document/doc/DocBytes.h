#pragma once

// Little-endian reads from the streams of a legacy Word file, each refusing to go past the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ConvertError.h"

namespace kelvo::word {

inline constexpr const char* damaged =
    "This Word document is damaged: it ends before its text does";

class Bytes {
  public:
    explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    uint8_t u8(std::size_t at) const {
        need(at, 1);
        return static_cast<uint8_t>(bytes_[at]);
    }
    uint16_t u16(std::size_t at) const { return static_cast<uint16_t>(u8(at) | u8(at + 1) << 8); }
    uint32_t u32(std::size_t at) const {
        return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
    }
    /// Throws ConvertError unless `length` bytes from `at` lie inside the stream.
    void need(std::size_t at, std::size_t length) const {
        if (at > bytes_.size() || length > bytes_.size() - at) {
            throw ConvertError(damaged);
        }
    }
    std::string_view view(std::size_t at, std::size_t length) const {
        need(at, length);
        return std::string_view(bytes_).substr(at, length);
    }

  private:
    const std::string& bytes_;
};

}  // namespace kelvo::word
