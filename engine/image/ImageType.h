#pragma once

#include <optional>
#include <string_view>

namespace kelvo {

/// Image types the image writer can produce.
enum class ImageType { png, jpeg, heic, tiff, gif, bmp, webp, avif };

/// The image type of a normalized extension; none for anything else (also "jpeg", "JPG").
std::optional<ImageType> imageTypeOf(std::string_view extension);

}  // namespace kelvo
