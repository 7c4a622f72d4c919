#include "PdfConverter.h"

#include "PageImage.h"
#include "PdfMessages.h"
#include "PdfOpening.h"
#include "PdfTargets.h"
#include "engine/core/ConvertError.h"
#include "engine/core/TextCase.h"
#include "engine/image/ImageLimits.h"
#include "engine/image/ImageType.h"
#include "engine/vips/VipsThreads.h"

namespace kelvo {

ConvertOutcome ConvertEngine::pdf(const std::string& optionId, const std::filesystem::path& file) {
    const VipsThreadShare threads;  // page images and scans are drawn and read through libvips
    // Opening comes first, so a locked or empty document says so whatever was picked.
    const PdfDocument document = openPdf(file);
    const bool toImages = optionId == "png" || optionId == "jpg";
    // Counted before the page list, which fetches every page once.
    if (toImages && poppler_document_get_n_pages(document.get()) > maxDrawnPages) {
        throw ConvertError(pdfTooManyPagesForImages);
    }
    if (toImages) {
        // Poppler and cairo abort (through GLib) where an allocation fails: too little address
        // space left is refused before the first page is drawn.
        checkPageDrawingRoom();
    }
    const PageList pages(*document);
    if (toImages) {
        return pdfToImages(*imageTypeOf(optionId), optionId, file, pages);
    }
    if (optionId == "txt") {
        return pdfToText(file, pages);
    }
    if (optionId == "docx" || optionId == "rtf") {
        return pdfToRichText(optionId, file, pages);
    }
    throw ConvertError::refusal(pdfUnknownTarget, {upperCased(optionId)});
}

}  // namespace kelvo
