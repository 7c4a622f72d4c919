#pragma once

#include <vips/vips8>

#include <filesystem>

#include "../ConvertEngine.h"

namespace kelvo::ConvertEngine {

/// Encodes `image` into `file` as `type`; quality 0..1 maps onto the saver's own scale.
/// Writes no metadata. Throws ConvertError.
void write(const vips::VImage& image, const std::filesystem::path& file, ImageType type,
           double quality);

}  // namespace kelvo::ConvertEngine
