#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The PNG `bytes` without their metadata chunks: text, Exif, time, physical size, colour
/// profile and gamma, background and animation chunks go; the header, palette, transparency
/// and image data stay, copied byte for byte. None when the chunks cannot be followed to IEND.
std::optional<std::string> pngWithoutMetadata(std::string_view bytes);

}  // namespace kelvo
