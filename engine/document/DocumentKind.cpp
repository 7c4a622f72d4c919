#include "DocumentKind.h"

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
        // Plain text and Markdown have no signature, and a bare zip archive is no document.
        .contentTypes = {{"text/html", "html"},
                         {"application/xhtml+xml", "html"},
                         {"application/rtf", "rtf"},
                         {"text/rtf", "rtf"},
                         {"application/msword", "doc"},
                         {"application/vnd.oasis.opendocument.text", "odt"},
                         {"application/vnd.oasis.opendocument.text-flat-xml", "fodt"},
                         {"application/epub+zip", "epub"},
                         {"application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                          "docx"}},
        // RTFD documents are folder bundles.
        .bundles = {"rtfd"},
        .formats = {"pdf", "docx", "odt", "rtf", "html", "md", "txt"},
        .weight = documentWeight,
        .thumbnail = ThumbnailStyle::bookCover,
        .iconName = "x-office-document",
        .module = "document",
    };
    return entry;
}

}  // namespace kelvo
