#pragma once

// EPUB books read into styled text: the chapters of the spine in reading order, each through
// the HTML reader, with the pictures and style sheets the book itself holds.

#include <QTextDocument>

#include "engine/document/io/DocumentFormat.h"
#include "engine/document/io/ZipArchive.h"

namespace kelvo::EpubReader {

/// The most the chapters, style sheets and pictures of one book may unpack to together.
inline constexpr std::size_t maxBookBytes = std::size_t{256} * 1024 * 1024;

/// Reads the book `archive` into `text`, replacing all it held. Nothing outside the book is
/// read: a picture that names another site or a file elsewhere is left out. Throws
/// ConvertError.
void read(const ZipArchive& archive, QTextDocument& text);

/// A zip archive that says it is an EPUB book, or any zip named .epub.
extern const DocumentReader reader;

}  // namespace kelvo::EpubReader
