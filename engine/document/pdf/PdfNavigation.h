#pragma once

// What takes a reader around a printed PDF besides its pages: the outline (bookmarks) of its
// headings, nested by level, and its links within the document.

#include <QString>
#include <filesystem>
#include <map>
#include <vector>

namespace kelvo::PdfNavigation {

/// A place in the printed pages.
struct Place {
    int page;    ///< from 0
    double top;  ///< in points from the page's top edge
};

struct Heading {
    QString title;
    int level;  ///< 1 for the outermost headings
    Place place;
};

/// The most headings an outline lists; the headings after them are only in the text.
inline constexpr int maxHeadings = 10'000;

/// Rewrites the PDF at `file` whole with an outline of `headings` (in reading order), and
/// its links to "#name" going to the place of `anchors` of that name; such a link to a
/// name not there is taken out, since a viewer would open it as an address. Throws
/// ConvertError "I couldn't make the PDF", or the sentence for a full disk.
void addTo(const std::filesystem::path& file, const std::vector<Heading>& headings,
           const std::map<QString, Place>& anchors);

}  // namespace kelvo::PdfNavigation
