#pragma once

#include <filesystem>
#include <vector>

#include "engine/document/pdf/PopplerHandles.h"

namespace kelvo {

/// The pages a document yields, in document order. Pages are fetched when used and let go
/// afterwards, so that the text and drawing caches of a long document never pile up.
class PageList {
  public:
    /// Every index for which `document` yields a page. Throws ConvertError when there is none.
    explicit PageList(PopplerDocument& document);

    size_t count() const { return indices_.size(); }

    /// The page at `position` (0 to count - 1) of the list; null only if the document no
    /// longer yields it.
    PdfPage page(size_t position) const;

    /// The document's own index of the page at `position`.
    int indexAt(size_t position) const { return indices_.at(position); }

  private:
    PopplerDocument& document_;
    std::vector<int> indices_;
};

/// Opens a PDF for reading; a document that needs a password is refused as locked.
/// Throws ConvertError.
PdfDocument openPdf(const std::filesystem::path& file);

}  // namespace kelvo
