/*
 * Brings a picture into a form and size the recognisers can take. recognitionPixels starts
 * libvips, runs preparedForRecognition and turns a VError into a ConvertError; recognitionCap
 * decides whether and how far the picture shrinks.
 */
#include "RecognitionImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ConvertError.h"
#include "engine/vips/ImagePixels.h"
#include "engine/vips/VipsStartup.h"

namespace kelvo {

std::optional<int> recognitionCap(int width, int height) {
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const int longest = std::max(width, height);
    if (pixels <= maxRecognitionPixels && longest <= maxRecognitionSide) {
        return std::nullopt;
    }
    // 10000 x 8000 is 80 million pixels: the smaller of sqrt(0.5) = 0.707 and 32000 / 10000 = 3.2
    // counts, so the longest side becomes 7071.
    const double scale =
        std::min(std::sqrt(static_cast<double>(maxRecognitionPixels) / static_cast<double>(pixels)),
                 static_cast<double>(maxRecognitionSide) / longest);
    return std::max(1, static_cast<int>(std::floor(longest * scale)));
}

vips::VImage preparedForRecognition(const vips::VImage& image) {
    // Grey stays grey: Tesseract thresholds each band it is given.
    vips::VImage out = ontoWhite(srgb8(image));
    if (out.bands() > 3) {
        out = out.extract_band(0, vips::VImage::option()->set("n", 3));
    }
    if (const auto cap = recognitionCap(out.width(), out.height())) {
        out = out.resize(static_cast<double>(*cap) / std::max(out.width(), out.height()));
    }
    // libvips works lazily, so the pixels are computed here and read errors can still surface,
    // inside the try block of recognitionPixels.
    return out.copy_memory();
}

vips::VImage recognitionPixels(const vips::VImage& image) {
    ConvertEngine::startVips();
    try {
        return preparedForRecognition(image);
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
}

}  // namespace kelvo
