#pragma once

// Looks into PDF files with poppler's command-line tools.

#include <QImage>
#include <QRectF>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kelvo::test {

/// Whether pdfinfo, pdftotext and pdftoppm are installed.
bool popplerToolsInstalled();

/// What pdfinfo says for `key` ("Pages", "Page size"), trimmed.
std::string pdfInfo(const std::filesystem::path& pdf, const std::string& key);

/// How many pictures the PDF's pages draw, as pdfimages lists them.
int pdfImageCount(const std::filesystem::path& pdf);

/// The pixel sizes of the pictures the PDF's pages draw, as pdfimages lists them.
std::vector<QSize> pdfImageSizes(const std::filesystem::path& pdf);

/// The text of the PDF, as pdftotext gives it.
std::string pdfText(const std::filesystem::path& pdf);

/// The text of the PDF in its physical layout (pdftotext -layout): a table row a line.
std::string pdfLayoutText(const std::filesystem::path& pdf);

/// The text of one page (from 1), as pdftotext gives it.
std::string pdfPageText(const std::filesystem::path& pdf, int page);

/// The link targets of the PDF's pages, as pdfinfo -url lists them.
std::vector<std::string> pdfLinks(const std::filesystem::path& pdf);

/// Whether qpdf is installed, for the checks below.
bool qpdfInstalled();

/// Whether `qpdf --check` finds the file whole and valid.
bool qpdfChecks(const std::filesystem::path& pdf);

/// One entry of a PDF's outline, as qpdf reads it.
struct OutlineEntry {
    int depth;  ///< 0 for the outermost entries
    std::string title;
    int page;  ///< from 1
    bool operator==(const OutlineEntry&) const = default;
};

/// The PDF's outline in reading order, each entry after the one it is nested in.
std::vector<OutlineEntry> pdfOutline(const std::filesystem::path& pdf);

/// For each link within the PDF, in the order qpdf lists the objects: the page (from 1) it
/// goes to.
std::vector<int> pdfInnerLinkTargets(const std::filesystem::path& pdf);

/// The boxes of the words of one page, in points from the top left corner.
std::vector<QRectF> wordBoxes(const std::filesystem::path& pdf, int page);

/// The words of one page with their boxes.
struct PlacedWord {
    std::string text;
    QRectF box;
};
std::vector<PlacedWord> placedWords(const std::filesystem::path& pdf, int page);

/// The words of one page whose text starts with `prefix`, with their boxes.
std::vector<PlacedWord> placedWordsStarting(const std::filesystem::path& pdf, int page,
                                            const std::string& prefix);

/// The box of each word of one page, the first one where a word shows more than once.
std::map<std::string, QRectF> wordPlaces(const std::filesystem::path& pdf, int page);

/// One page rendered in grey levels at `dpi` pixels per inch (36 unless told).
QImage pageImage(const std::filesystem::path& pdf, int page, int dpi = 36);

/// One page rendered in colour at `dpi` pixels per inch.
QImage pageColourImage(const std::filesystem::path& pdf, int page, int dpi);

inline std::ostream& operator<<(std::ostream& out, const OutlineEntry& entry) {
    return out << entry.depth << " \"" << entry.title << "\" p" << entry.page;
}

}  // namespace kelvo::test
