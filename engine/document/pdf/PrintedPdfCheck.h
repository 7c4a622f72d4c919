#pragma once

#include <filesystem>

namespace kelvo {

/// Opens the PDF just written to `file` again and counts its pages: a file that does not open
/// or holds fewer than `pages` pages (at least one) is refused, since QPdfWriter does not
/// report failed writes. Throws ConvertError "I couldn't make the PDF", or the sentence for
/// a full disk when the disk has no room left.
void checkPrintedPdf(const std::filesystem::path& file, int pages);

/// Refuses the PDF being written to `file` after a failed write: the sentence for a full disk
/// when the disk has no room left, else "I couldn't make the PDF".
[[noreturn]] void refusePrintedPdf(const std::filesystem::path& file);

}  // namespace kelvo
