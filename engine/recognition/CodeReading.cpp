// Reading the codes in a picture (QR codes, barcodes) with ZXing.

#include "Recognition.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <exception>

#include "RecognitionImage.h"
#include "engine/core/ConvertError.h"

namespace kelvo {

namespace {

// The text payloads ZXing finds in a grey image, in its order.
std::vector<std::string> payloadsIn(const vips::VImage& grey) {
    std::vector<std::string> payloads;
    try {
        const ZXing::ImageView view(static_cast<const std::uint8_t*>(grey.data()), grey.width(),
                                    grey.height(), ZXing::ImageFormat::Lum);
        const auto hints = ZXing::DecodeHints()
                               .setFormats(ZXing::BarcodeFormat::Any)
                               .setTryHarder(true)
                               .setTryRotate(true);
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
            // Raw binary payloads are no text for the clipboard.
            if (result.isValid() && result.contentType() != ZXing::ContentType::Binary) {
                payloads.push_back(result.text());
            }
        }
    } catch (const std::exception&) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't look for codes in this image"));
    }
    return payloads;
}

}  // namespace

std::vector<std::string> ConvertEngine::readCodes(const vips::VImage& image) {
    vips::VImage grey;
    vips::VImage inverted;
    try {
        grey = recognitionPixels(image).colourspace(VIPS_INTERPRETATION_B_W).copy_memory();
        inverted = grey.invert().cast(VIPS_FORMAT_UCHAR).copy_memory();
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
    // Light codes on a dark ground (phone screens) are found only in the inverted image.
    std::vector<std::string> payloads = payloadsIn(grey);
    return payloads.empty() ? payloadsIn(inverted) : payloads;
}

}  // namespace kelvo
