#pragma once

// Styled text printed to a PDF in a test's own folder.

#include <QTextDocument>
#include <filesystem>
#include <string>

namespace kelvo::test {

/// Prints `text` with ConvertEngine::printPDF to `name` in `folder`; the path written.
std::filesystem::path printed(QTextDocument& text, const std::filesystem::path& folder,
                              const std::string& name = "printed.pdf");

/// Paragraphs "<tag>0001 and more words" to "<tag><count> ...", each `words` words long.
QString numberedParagraphsHtml(const QString& tag, int count, int words = 12);

}  // namespace kelvo::test
