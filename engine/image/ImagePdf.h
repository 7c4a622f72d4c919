#pragma once

#include <vips/vips8>

#include <filesystem>
#include <optional>

namespace kelvo {

/// Writes `image` as a one-page PDF whose page is the image's pixel size in points, the image
/// drawn over the whole page: losslessly, or as JPEG at `jpegQuality` (0..1) when that is
/// given and the image is opaque. No metadata of the image goes in.
/// Throws ConvertError "I couldn't create the PDF", or a sentence naming the largest side for
/// an image past it.
void writeImagePdf(const vips::VImage& image, const std::filesystem::path& file,
                   std::optional<double> jpegQuality = std::nullopt);

}  // namespace kelvo
