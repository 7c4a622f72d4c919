#pragma once

// The outline (bookmarks) of a printed PDF: its headings, nested by level.

#include <QString>
#include <filesystem>
#include <vector>

namespace kelvo::PdfOutline {

struct Entry {
    QString title;
    int level;   ///< 1 for the outermost headings
    int page;    ///< from 0
    double top;  ///< of the heading, in points from the page's top edge
};

/// The most headings an outline lists; the headings after them are only in the text.
inline constexpr int maxEntries = 10'000;

/// Adds an outline of `entries` (in reading order) to the PDF at `file`, rewriting it
/// whole. Throws ConvertError "I couldn't make the PDF".
void addTo(const std::filesystem::path& file, const std::vector<Entry>& entries);

}  // namespace kelvo::PdfOutline
