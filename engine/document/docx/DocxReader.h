#pragma once

// Office Open XML word-processing documents (.docx) read into styled text.

#include <QTextDocument>

#include "engine/document/io/DocumentFormat.h"
#include "engine/document/io/ZipArchive.h"

namespace kelvo::DocxReader {

/// Whether `archive` holds a word-processing document.
bool isDocx(const ZipArchive& archive);

/// Reads the document in `archive` into `text`: paragraphs, runs with family, size, bold,
/// italic, underline, colour and links, headings through their styles, lists as their
/// visible text, tables cell by cell, tracked insertions kept and deletions dropped.
/// Throws ConvertError.
void read(const ZipArchive& archive, QTextDocument& text);

/// A zip archive that holds a word-processing document, or any zip archive named .docx (whose
/// reading says what it lacks).
extern const DocumentReader reader;

}  // namespace kelvo::DocxReader
