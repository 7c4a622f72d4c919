#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace kelvo {

/// At most the first `bytes` bytes of `file`, opened without blocking: empty for anything but
/// a readable regular file, so that a pipe or a device named like a file is never waited on.
std::string headOfRegularFile(const std::filesystem::path& file, std::size_t bytes);

}  // namespace kelvo
