#pragma once

// The three targets of a PDF conversion, each given the opened document and its page list.

#include <filesystem>
#include <string>
#include "PdfOpening.h"

#include "engine/core/ConvertOutcome.h"
#include "engine/document/pdf/PopplerHandles.h"
#include "engine/image/ImageType.h"

namespace kelvo {

/// "png" or "jpg": one image for a one-page document, else a new folder of page images.
ConvertOutcome pdfToImages(ImageType type, const std::string& optionId,
                           const std::filesystem::path& file, const PageList& pages);

/// "txt": the text layer, or the text recognised on the page images of a scan.
ConvertOutcome pdfToText(const std::filesystem::path& file, const PageList& pages);

/// "docx" or "rtf": the styled text of the pages.
ConvertOutcome pdfToRichText(const std::string& optionId, const std::filesystem::path& file,
                             const PageList& pages);

}  // namespace kelvo
