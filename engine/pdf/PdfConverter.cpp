#include "PdfConverter.h"

#include "../core/ConvertError.h"
#include "../core/TextCase.h"
#include "PdfMessages.h"
#include "PdfOpening.h"
#include "PdfTargets.h"

namespace kelvo {

ConvertOutcome ConvertEngine::pdf(const std::string& optionId, const std::filesystem::path& file) {
    // Opening comes first, so a locked or empty document says so whatever was picked.
    const PdfDocument document = openPdf(file);
    const PageList pages(*document);
    if (optionId == "png" || optionId == "jpg") {
        return pdfToImages(*utType(optionId), optionId, file, pages);
    }
    if (optionId == "txt") {
        return pdfToText(file, pages);
    }
    if (optionId == "docx" || optionId == "rtf") {
        return pdfToRichText(optionId, file, pages);
    }
    throw ConvertError(pdfUnknownTarget + upperCased(optionId));
}

}  // namespace kelvo
