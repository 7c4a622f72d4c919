#include "PdfOpening.h"

#include "../core/ConvertError.h"
#include "PdfMessages.h"

namespace kelvo {

PdfDocument openPdf(const std::filesystem::path& file) {
    const auto couldNotOpen = [&] {
        return ConvertError(std::string(pdfCouldNotOpen) + file.filename().string());
    };
    GError* rawError = nullptr;
    const GText uri(g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, &rawError));
    GErrorHandle uriError(rawError);
    if (!uri) {
        throw couldNotOpen();
    }
    // No password: a document whose user password is empty opens as it would in any viewer.
    PdfDocument document(poppler_document_new_from_file(uri.get(), nullptr, &rawError));
    const GErrorHandle error(rawError);
    if (!document) {
        if (error && error->domain == POPPLER_ERROR && error->code == POPPLER_ERROR_ENCRYPTED) {
            throw ConvertError(pdfLocked);
        }
        throw couldNotOpen();
    }
    return document;
}

PageList::PageList(PopplerDocument& document) : document_(document) {
    const int count = poppler_document_get_n_pages(&document);
    for (int index = 0; index < count; ++index) {
        if (PdfPage(poppler_document_get_page(&document, index))) {
            indices_.push_back(index);
        }
    }
    if (indices_.empty()) {
        throw ConvertError(pdfHasNoPages);
    }
}

PdfPage PageList::page(size_t position) const {
    return PdfPage(poppler_document_get_page(&document_, indices_.at(position)));
}

}  // namespace kelvo
