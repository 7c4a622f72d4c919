#pragma once

#include <vips/vips8>

#include <cstdint>
#include <optional>

namespace kelvo {

/// Recognisers get at most this many pixels (a letter page at 600 dpi has 34 million);
/// larger images are scaled down for them first.
inline constexpr std::uint64_t maxRecognitionPixels = 40'000'000;

/// Tesseract keeps coordinates in 16 bits, so no side handed to it may exceed this.
inline constexpr int maxRecognitionSide = 32'000;

/// The longest side to decode an image of this size at for the recognisers; none when the
/// image fits as it is.
std::optional<int> recognitionCap(int width, int height);

/// `image` as the recognisers read it: 8-bit sRGB with three bands or 8-bit grey with one,
/// transparent parts on white (dark text on a clear background stays readable), within the limits
/// above, held in memory. Throws VError.
vips::VImage preparedForRecognition(const vips::VImage& image);

/// preparedForRecognition with libvips started, its failure the user's sentence ("I couldn't
/// read this image"). Throws ConvertError.
vips::VImage recognitionPixels(const vips::VImage& image);

}  // namespace kelvo
