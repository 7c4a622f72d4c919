#pragma once

#include <vips/vips8>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunControl.h"

namespace kelvo::ConvertEngine {

/// The text lines found in an upright image, joined by one line feed; empty when none.
/// Stops between words once the current run is cancelled (ConvertError::cancellation());
/// with a `span`, moves the run's progress through it as the words are read.
/// Throws ConvertError.
std::string recognizeText(const vips::VImage& image,
                          std::optional<ProgressSpan> span = std::nullopt);

/// The text payloads of the barcodes found in an image, in the detector's order (ZXing, in
/// kelvo_codes apart from Tesseract's kelvo_recognition).
/// Throws ConvertError.
std::vector<std::string> readCodes(const vips::VImage& image);

}  // namespace kelvo::ConvertEngine
