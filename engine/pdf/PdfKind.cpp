/*
 * Describes PDFs as one shared constant entry, whose weight callback fits the thread count to the
 * cores it is given.
 */
#include "PdfKind.h"

#include <algorithm>

namespace kelvo {

namespace {

// Pages render on a few threads of their own.
constexpr unsigned pdfThreads = 2;
constexpr std::uint64_t pdfMemory = 256ull << 20;

// Zero cores count as one: 0 or 1 gives 1 thread, 2 or more give 2.
BatchWeight pdfWeight(const std::filesystem::path& /*file*/, unsigned cores) {
    return {std::min(pdfThreads, std::max(1u, cores)), pdfMemory};
}

}  // namespace

// Built on the first call; later calls return the same object.
const KindEntry& pdfKind() {
    static const KindEntry entry{
        .kind = FileKind::pdf,
        .extensions = {"pdf"},
        .contentTypes = {{"application/pdf", "pdf"}},
        .formats = {"png", "jpg", "txt", "docx", "rtf"},
        .weight = pdfWeight,
        .thumbnail = ThumbnailStyle::picture,
        .iconName = "x-office-document",
        .module = "pdf",
    };
    return entry;
}

}  // namespace kelvo
