#pragma once

#include <filesystem>

namespace kelvo {

/// libpng 1.6 writes a PNG's eXIf chunk twice, before the image data and again after it, where
/// readers ignore or refuse it (a PNG holds one eXIf chunk). Removes the repeated chunks after
/// the image data from a file that libvips wrote; a file with no eXIf before its image data is
/// left as it is. Returns false when the file could not be read or rewritten.
bool dropRepeatedExif(const std::filesystem::path& png);

}  // namespace kelvo
