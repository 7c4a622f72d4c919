// Page images: one image beside a one-page PDF, a new folder of numbered images otherwise.

#include "../core/ConvertError.h"
#include "../core/FileKind.h"
#include "../core/OutputPlace.h"
#include "../core/PendingOutput.h"
#include "../core/RunControl.h"
#include "../image/ImageWriter.h"
#include "PageFileNames.h"
#include "PageImage.h"
#include "PdfMessages.h"
#include "PdfTargets.h"

namespace kelvo {

namespace {

ConvertOutcome onePageImage(ImageType type, const std::string& optionId,
                            const std::filesystem::path& file, const PageList& pages) {
    const PdfPage page = pages.page(0);
    const std::optional<vips::VImage> image =
        page ? ConvertEngine::pageImage(*page, pageImageScale) : std::nullopt;
    if (!image) {
        throw ConvertError(pdfCouldNotDrawPage);
    }
    PendingOutput output(file, optionId);
    ConvertEngine::write(*image, output.temporaryPath(), type, pageImageQuality);
    return MadeFiles{{output.publish()}};
}

// Publishes the pages written so far before a failure is passed on, so that none of them is
// lost; a folder without pages is not worth keeping.
void keepWrittenPages(PendingOutput& folder, size_t written) {
    if (written == 0) {
        return;
    }
    try {
        folder.publish();
    } catch (const ConvertError&) {
        // The original failure is the one worth telling; the hidden folder goes away.
    }
}

}  // namespace

ConvertOutcome pdfToImages(ImageType type, const std::string& optionId,
                           const std::filesystem::path& file, const PageList& pages) {
    if (pages.count() == 1) {
        return onePageImage(type, optionId, file, pages);
    }
    const std::string base = baseName(file);
    PendingOutput folder(PendingOutput::Shape::folder, outputFolderFor(file), pageFolderName(base),
                         "");
    const int digitWidth = pageDigitWidth(pages.count());
    size_t written = 0;
    RunControl& control = RunControl::current();
    // One page at a time: each bitmap is gone before the next page is drawn.
    for (size_t position = 0; position < pages.count(); ++position) {
        // A cancelled run keeps none of its pages: the hidden folder goes with them.
        control.throwIfCancelled();
        const size_t pageNumber = position + 1;  // a skipped page keeps its number
        std::optional<vips::VImage> image;
        if (const PdfPage page = pages.page(position)) {
            image = ConvertEngine::pageImage(*page, pageImageScale);
        }
        if (!image) {
            continue;
        }
        const std::filesystem::path pageFile =
            folder.temporaryPath() / pageFileName(base, pageNumber, digitWidth, optionId);
        try {
            ConvertEngine::write(*image, pageFile, type, pageImageQuality);
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove(pageFile, ignored);  // never keep a half-written page
            keepWrittenPages(folder, written);
            throw;
        }
        ++written;
        image.reset();  // before the next page is drawn
        control.report(double(position + 1) / double(pages.count()));
    }
    if (written == 0) {
        throw ConvertError(pdfCouldNotDrawAnyPage);
    }
    return MadeFiles{{folder.publish()}};
}

}  // namespace kelvo
