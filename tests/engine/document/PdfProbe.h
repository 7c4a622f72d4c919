#pragma once

// Looks into PDF files with poppler's command-line tools.

#include <QImage>
#include <QRectF>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::test {

/// Whether pdfinfo, pdftotext and pdftoppm are installed.
bool popplerToolsInstalled();

/// What pdfinfo says for `key` ("Pages", "Page size"), trimmed.
std::string pdfInfo(const std::filesystem::path& pdf, const std::string& key);

/// How many pictures the PDF's pages draw, as pdfimages lists them.
int pdfImageCount(const std::filesystem::path& pdf);

/// The text of the PDF, as pdftotext gives it.
std::string pdfText(const std::filesystem::path& pdf);

/// The text of the PDF in its physical layout (pdftotext -layout): a table row a line.
std::string pdfLayoutText(const std::filesystem::path& pdf);

/// The boxes of the words of one page, in points from the top left corner.
std::vector<QRectF> wordBoxes(const std::filesystem::path& pdf, int page);

/// One page rendered in grey levels at 36 pixels per inch.
QImage pageImage(const std::filesystem::path& pdf, int page);

}  // namespace kelvo::test
