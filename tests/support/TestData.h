#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo::test {

/// The path of a file under tests/data ("images/libvips_rgba.png"); a missing file marks the
/// running test failed, with its path.
std::filesystem::path dataFile(std::string_view relative);

/// A writable copy at `file` of a file under tests/data.
std::filesystem::path copyOfDataFile(std::string_view relative, const std::filesystem::path& file);

}  // namespace kelvo::test
