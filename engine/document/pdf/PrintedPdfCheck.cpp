/*
 * Reopens a written PDF with Poppler to count its pages, and turns a missing, broken or short file
 * into a ConvertError chosen by the free space on its disk.
 */
#include "PrintedPdfCheck.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>

#include "PopplerHandles.h"
#include "engine/core/ConvertError.h"
#include "engine/document/model/DocumentMessages.h"

namespace kelvo {

namespace {

// A failed statvfs counts as not full, so the general message is used then.
bool diskIsFull(const std::filesystem::path& file) {
    struct statvfs info {};
    return ::statvfs(file.parent_path().c_str(), &info) == 0 && info.f_bavail == 0;
}

// Gives 0 when the path has no URI or Poppler cannot open the file.
int pagesIn(const std::filesystem::path& file) {
    GError* rawError = nullptr;
    const GText uri(g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, &rawError));
    const GErrorHandle uriError(rawError);
    if (!uri) {
        return 0;
    }
    rawError = nullptr;
    const PdfDocument document(poppler_document_new_from_file(uri.get(), nullptr, &rawError));
    const GErrorHandle error(rawError);
    return document ? poppler_document_get_n_pages(document.get()) : 0;
}

}  // namespace

void checkPrintedPdf(const std::filesystem::path& file, int pages) {
    // The minimum of 1 matters when `pages` is 0: an unreadable file, counted as 0, would
    // otherwise pass.
    if (pagesIn(file) >= std::max(pages, 1)) {
        return;
    }
    refusePrintedPdf(file);
}

void refusePrintedPdf(const std::filesystem::path& file) {
    if (diskIsFull(file)) {
        throw ConvertError::fromErrno(ENOSPC);  // the engine's boundary names the source
    }
    throw ConvertError(DocumentMessages::noPdf);
}

}  // namespace kelvo
