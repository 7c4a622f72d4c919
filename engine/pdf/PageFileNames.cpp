/*
 * Builds folder and file names for page images; a digit width taken from the page count gives the
 * numbers equal length, so names sort in page order.
 */
#include "PageFileNames.h"

#include <algorithm>

namespace kelvo {

namespace {

constexpr std::string_view pageFolderSuffix = " pages";
constexpr int minimumDigitWidth = 2;

}  // namespace

std::string pageFolderName(std::string_view baseName) {
    return std::string(baseName) + std::string(pageFolderSuffix);
}

int pageDigitWidth(size_t pageCount) {
    // 7 pages give 2, 100 pages give 3.
    return std::max(minimumDigitWidth, static_cast<int>(std::to_string(pageCount).size()));
}

std::string pageFileName(std::string_view baseName, size_t pageNumber, int digitWidth,
                         std::string_view extension) {
    std::string number = std::to_string(pageNumber);
    // A longer number is kept whole, and the check keeps the unsigned subtraction from wrapping.
    if (static_cast<int>(number.size()) < digitWidth) {
        number.insert(0, static_cast<size_t>(digitWidth) - number.size(), '0');
    }
    return std::string(baseName) + "-" + number + "." + std::string(extension);
}

}  // namespace kelvo
