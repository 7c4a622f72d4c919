#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// The folder that holds the page images of `baseName`: "report pages".
std::string pageFolderName(std::string_view baseName);

/// Decimal digits of the page count, never fewer than 2.
int pageDigitWidth(size_t pageCount);

/// "report-07.png": base name, hyphen, page number padded to `digitWidth`, point, extension.
std::string pageFileName(std::string_view baseName, size_t pageNumber, int digitWidth,
                         std::string_view extension);

}  // namespace kelvo
