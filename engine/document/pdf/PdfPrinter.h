#pragma once

// Styled text printed to PDF through Qt's print machinery.

#include <QTextDocument>
#include <filesystem>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::ConvertEngine {

/// Lays styled text out on the paper and margins its PageFrame states, else on A4 pages
/// (56-point margins, a 483-point column), with the frame's header and footer on every page,
/// and saves them to `file` as PDF, dark text on no background whatever the desktop's
/// colours; the title and an outline of the headings go with it. `text` is laid out in place
/// (page size, links drawn as links, paragraphs past LongLines::maxBlockLength cut, pictures
/// fitted), which spares copying a long document. The written file is opened again and its
/// pages counted before this returns. Runs on the calling thread, any thread (Qt lays out and
/// prints onto QImage there, never QPixmap). Throws ConvertError "I couldn't make the
/// PDF", or the full-disk sentence.
void printPDF(QTextDocument& text, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine

namespace kelvo::PdfPrinter {

/// "pdf", printed by printPDF.
extern const DocumentWriter writer;

}  // namespace kelvo::PdfPrinter
