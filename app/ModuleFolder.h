#pragma once

#include <filesystem>
#include <string_view>

namespace kelvo {

/// Where a module of the program (converters, tray) is: beside the executable in the build
/// tree, or in the program's library folder once installed.
std::filesystem::path modulePath(std::string_view fileName);

}  // namespace kelvo
