#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// The whole content of a file. Throws ConvertError with the system's sentence.
std::string readFileBytes(const std::filesystem::path& file);

/// The whole content of a file of at most `limit` bytes; a longer one is refused with
/// `tooLong` before much of it is read. Throws ConvertError.
std::string readFileBytes(const std::filesystem::path& file, std::size_t limit,
                          const std::string& tooLong);

/// Replaces the content of `file` with `bytes` (a plain write, not atomic). Throws ConvertError.
void writeFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kelvo
