#pragma once

#include <QTextDocument>
#include <filesystem>
#include <string>

namespace kelvo::ConvertEngine {

/// Writes styled text to `file` as "docx", "rtf" or "html"; any other id is refused with
/// "I can't write " + the id in upper case + " files". Safe off the main thread.
/// Throws ConvertError.
void writeRich(const QTextDocument& text, const std::filesystem::path& file,
               const std::string& optionId);

/// Lays styled text out on the paper and margins its PageFrame states, else on A4 pages
/// (56-point margins, a 483-point column), with the frame's header and footer on every page,
/// and saves them to `file` as PDF, dark text on no background whatever the desktop's
/// colours; the title and an outline of the headings go with it. `text` is laid out in place
/// (page size, links drawn as links, paragraphs past LongLines::maxBlockLength cut, pictures
/// fitted), which spares copying a long document. The written file is opened again and its
/// pages counted before this returns. Main thread. Throws ConvertError "I couldn't make the
/// PDF", or the full-disk sentence.
void printPDF(QTextDocument& text, const std::filesystem::path& file);

/// The characters of styled text without attributes, as UTF-8: one line per paragraph, list
/// items with their bullet or number, one line per table row with its cells apart by tabs.
std::string plainTextOf(const QTextDocument& text);

}  // namespace kelvo::ConvertEngine
