// The PDF kind's module: its converter and the pictures of its first pages, for the core.

#include <QGuiApplication>

#include "PdfConverter.h"
#include "engine/core/KindModule.h"
#include "engine/image/ImageSource.h"
#include "engine/vips/PictureThumbnail.h"

namespace kelvo {

namespace {

// A PDF is read by Poppler's loader alone, whatever its first bytes.
std::string_view pdfLoader(std::string_view) {
    return "pdfload";
}

std::optional<Thumbnail> pdfThumbnail(BoundedReader& reader, const std::filesystem::path&,
                                      int pixels) {
    return pictureThumbnail(reader, pixels, pdfLoader, imageSignatureBytes);
}

// Styled text from a PDF is laid out with Qt's fonts.
std::unique_ptr<QCoreApplication> pdfApplication(int& argc, char** argv) {
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

}  // namespace kelvo

KELVO_MODULE_EXPORT const kelvo::KindConverters kelvo_kind_converters = {
    .convert = kelvo::ConvertEngine::pdf,
    .thumbnail = kelvo::pdfThumbnail,
    .application = kelvo::pdfApplication,
};
