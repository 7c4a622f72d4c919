#include "PdfOpening.h"

#include <mutex>
#include <string_view>

#include "PdfMessages.h"
#include "engine/core/ConvertError.h"

namespace kelvo {

namespace {

using GBytesHandle = Owned<GBytes, g_bytes_unref>;

// A document of one empty page.
constexpr std::string_view emptyPagePdf =
    "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n"
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n3 0 obj\n"
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >>\nendobj\nxref\n0 4\n"
    "0000000000 65535 f \n0000000009 00000 n \n0000000058 00000 n \n0000000115 00000 n \n"
    "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n182\n%%EOF\n";

// Poppler sets up colour profiles that every page shares the first time it reads a page, with
// no lock: two threads reading their first pages at once may free them twice. One empty page
// is read once, on whichever thread opens a document first, before any other can.
void readFirstPageOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const GBytesHandle bytes(g_bytes_new_static(emptyPagePdf.data(), emptyPagePdf.size()));
        const PdfDocument document(poppler_document_new_from_bytes(bytes.get(), nullptr, nullptr));
        if (!document) {
            return;
        }
        if (const PdfPage page(poppler_document_get_page(document.get(), 0)); page) {
            const GText text(poppler_page_get_text(page.get()));
        }
    });
}

}  // namespace

PdfDocument openPdf(const std::filesystem::path& file) {
    readFirstPageOnce();
    const auto couldNotOpen = [&] {
        return ConvertError(pdfCouldNotOpen, {file.filename().string()});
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
