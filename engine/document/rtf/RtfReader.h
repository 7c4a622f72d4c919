#pragma once

// RTF documents read into styled text by our own parser.

#include <QTextDocument>
#include <string_view>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::RtfReader {

/// Reads the RTF document `bytes` into `text`: font and colour tables, bold, italic,
/// underline, sizes, colours, paragraphs with their spacing, indents, alignment, line height,
/// tab stops, direction and page breaks, line breaks, tabs, Unicode and code-page escapes,
/// hyperlink fields, tables (widths, merged cells, shading; nested ones flattened), PNG and
/// JPEG pictures (metafiles as grey boxes of their size), lists of the list table and of
/// old-style numbering, footnotes (numbered after the text), the title, and the page size,
/// margins, header and footer into the page frame; other destinations are skipped.
/// Throws ConvertError.
void read(std::string_view bytes, QTextDocument& text);

/// Whether `bytes` begin like an RTF document.
bool looksLikeRtf(std::string_view bytes);

/// An RTF document by its first bytes, whatever its name.
extern const DocumentReader reader;
/// An RTFD bundle: a folder whose text is TXT.rtf; its attachments are left aside.
extern const DocumentReader bundleReader;

}  // namespace kelvo::RtfReader
