#pragma once

#include <string_view>

namespace kelvo {

/// False when PNG data stops before its IEND chunk (a file cut short in a copy or a download).
/// libvips reports such a cut only now and then: its threads may fill the missing rows with
/// grey and succeed.
bool pngLooksComplete(std::string_view bytes);

}  // namespace kelvo
