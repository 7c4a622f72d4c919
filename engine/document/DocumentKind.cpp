#include "DocumentKind.h"

#include "DocumentConverter.h"

namespace kelvo {

namespace {

constexpr std::uint64_t documentMemory = 128ull << 20;

// Text layout and printing use one thread.
BatchWeight documentWeight(const std::filesystem::path& /*file*/, unsigned /*cores*/) {
    return {1, documentMemory};
}

}  // namespace

const KindEntry& documentKind() {
    static const KindEntry entry{
        .kind = FileKind::document,
        .extensions = {"docx", "doc", "rtf", "rtfd", "html", "htm", "odt", "txt", "md", "markdown",
                       "webarchive", "epub", "fodt"},
        .synonyms = {{"htm", "html"}, {"markdown", "md"}},
        // RTFD documents are folder bundles.
        .bundles = {"rtfd"},
        .formats = {"pdf", "docx", "rtf", "html", "txt"},
        .weight = documentWeight,
        .thumbnail = ThumbnailStyle::none,
        .iconName = "x-office-document",
        .convert = ConvertEngine::document,
    };
    return entry;
}

}  // namespace kelvo
