#pragma once

#include <string_view>

namespace kelvo {

/// False when JPEG data plainly stops before its end-of-image marker (a file cut short in a
/// copy or a download). Structures it does not follow count as complete; the decoder judges
/// those. libvips notices a cut only at full size: decoding at a reduced size it may fill
/// the missing part with grey and report success.
bool jpegLooksComplete(std::string_view bytes);

}  // namespace kelvo
