// Page images: one image beside a one-page PDF, a new folder of numbered images otherwise.

#include <fcntl.h>

#include "PageFileNames.h"
#include "PageImage.h"
#include "PagePng.h"
#include "PagesInOrder.h"
#include "PdfMessages.h"
#include "PdfTargets.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FileDescriptor.h"
#include "engine/core/FileKind.h"
#include "engine/core/OutputPlace.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/image/ImageWriter.h"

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

// A page image whole or not at all.
void writePageFile(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor out = FileDescriptor::open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (!out || writeAndClose(std::move(out), bytes, Sync::none) != 0) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't write %1"),
                           {file.filename().string()});
    }
}

// Publishes the pages written so far before a failure is passed on, so that none of them is
// lost; a folder without pages is not worth keeping, nor one of a cancelled run (publish
// refuses it).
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
    const auto pageFile = [&](size_t position) {
        const size_t pageNumber = position + 1;  // a skipped page keeps its number
        return folder.temporaryPath() / pageFileName(base, pageNumber, digitWidth, optionId);
    };
    // Pages are drawn and encoded on several threads and written here in page order, so that
    // the pages written before a failure (a full disk) are the first ones.
    const PageWork drawPage = [&](PopplerPage& page,
                                  size_t position) -> std::optional<std::string> {
        const std::string shownName = pageFile(position).filename().string();
        if (type == ImageType::png) {
            // Straight from the drawn bitmap: no copy of the page's pixels, no libvips threads.
            return ConvertEngine::pagePng(page, pageImageScale, shownName);
        }
        const std::optional<vips::VImage> image = ConvertEngine::pageImage(page, pageImageScale);
        if (!image) {
            return std::nullopt;
        }
        return ConvertEngine::encode(*image, type, pageImageQuality, shownName);
    };
    RunControl& control = RunControl::current();
    size_t written = 0;
    const PageDone writePage = [&](size_t position, std::optional<std::string> bytes) {
        if (bytes) {
            writePageFile(pageFile(position), *bytes);
            ++written;
        }
        control.report(double(position + 1) / double(pages.count()));
    };
    try {
        inPageOrder(file, pages, control.threadsAllowed(), drawPage, writePage);
    } catch (const ConvertError& failure) {
        // A cancelled run keeps none of its pages: the hidden folder goes with them.
        if (!failure.isCancellation()) {
            keepWrittenPages(folder, written);
        }
        throw;
    } catch (...) {
        keepWrittenPages(folder, written);
        throw;
    }
    if (written == 0) {
        throw ConvertError(pdfCouldNotDrawAnyPage);
    }
    return MadeFiles{{folder.publish()}};
}

}  // namespace kelvo
