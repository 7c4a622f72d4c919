#include "DiskRoom.h"

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace kelvo {

namespace {

// Less than this is too little for any more of an output: the writer stopped for want of room.
constexpr std::uintmax_t nearlyFull = std::uintmax_t{64} * 1024;

}  // namespace

bool noRoomLeft(const std::filesystem::path& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return !error && space.available < nearlyFull;
}

ConvertError noRoomFor(const std::filesystem::path& source) {
    return ConvertError::fromErrno(ENOSPC, source.filename().string());
}

}  // namespace kelvo
