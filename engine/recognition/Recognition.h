#pragma once

#include <vips/vips8>

#include <string>
#include <vector>

namespace kelvo::ConvertEngine {

/// The text lines found in an upright image, joined by one line feed; empty when none.
/// Throws ConvertError.
std::string recognizeText(const vips::VImage& image);

/// The text payloads of the barcodes found in an image, in the detector's order.
/// Throws ConvertError.
std::vector<std::string> readCodes(const vips::VImage& image);

}  // namespace kelvo::ConvertEngine
