#pragma once

// The document family's face: a table of readers, tried in order, and a table of writers by
// option id.

#include <QTextDocument>
#include <filesystem>
#include <string>

#include "engine/core/ConvertOutcome.h"

namespace kelvo::ConvertEngine {

/// Converts one document file with the given option id; throws ConvertError.
ConvertOutcome document(const std::string& optionId, const std::filesystem::path& file);

}  // namespace kelvo::ConvertEngine

namespace kelvo {

/// Reads a document file into `text` by the first reader that takes it: Markdown, plain text
/// and HTML by their names, every other format by its content, whatever the file is called
/// (a .doc that is really RTF or HTML is read as what it is). An empty file gives empty
/// text. Throws ConvertError.
void readDocument(const std::filesystem::path& file, QTextDocument& text);

/// Writes styled text to `file` as `optionId` ("txt", "docx", "rtf" or "html") by a writer
/// that reads only `text`, so it is safe off the main thread; any other id (PDF is printed)
/// is refused with "I can't write " + the id in upper case + " files". Throws ConvertError.
void writeDocument(const QTextDocument& text, const std::filesystem::path& file,
                   const std::string& optionId);

}  // namespace kelvo
