#pragma once

#include <string_view>

namespace kelvo {

/// False when PNG data stops before its IEND chunk (a file cut short in a copy or a download),
/// when a chunk's checksum does not match its bytes (a flipped bit anywhere, in pixel data or
/// in metadata that the decoder would skip), or when the header or the pixel data is missing.
/// Whether the pixel data inflates into the whole image is the decoder's to tell
/// (`ConvertEngine::upright` decodes a PNG on one thread, where it always does).
bool pngChunksIntact(std::string_view bytes);

}  // namespace kelvo
