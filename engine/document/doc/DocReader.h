#pragma once

// Legacy Word documents (.doc, Word 97 to 2003, and the text of Word 6 and 95) read into
// styled text. The compound-file container is opened with libgsf; the Word structures (file
// information block, piece table, character property pages, font table) are read here.

#include <QTextDocument>
#include <string_view>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::DocReader {

/// Whether `bytes` begin with the compound-file signature.
bool looksLikeCompoundFile(std::string_view bytes);

/// Reads the main text with bold, italic, underline, size, font and colour into `text`.
/// Throws ConvertError (also for encrypted documents).
void read(std::string_view bytes, QTextDocument& text);

/// A compound file, whatever its name.
extern const DocumentReader reader;

}  // namespace kelvo::DocReader
