#pragma once

// Small EPUB books made at test time: a container, a package document and the parts given.

#include <string>
#include <utility>
#include <vector>

namespace kelvo::test {

struct EpubPart {
    std::string path;  ///< inside the book
    std::string bytes;
};

/// A chapter's XHTML holding `body`.
std::string chapterXhtml(const std::string& body, const std::string& head = "");

/// The bytes of an EPUB 3 book: `manifest` and `spine` are the package document's inner XML,
/// written to OEBPS/content.opf; `parts` are added as they are.
std::string epubBytes(const std::string& manifest, const std::string& spine,
                      const std::vector<EpubPart>& parts, const std::string& metadata = "");

}  // namespace kelvo::test
