#pragma once

#include <vips/vips8>

#include <filesystem>

namespace kelvo {

/// Writes `image` as a one-page PDF whose page is the image's pixel size in points, the image
/// drawn losslessly over the whole page. No metadata of the image goes in.
/// Throws ConvertError "I couldn't create the PDF".
void writeImagePdf(const vips::VImage& image, const std::filesystem::path& file);

}  // namespace kelvo
