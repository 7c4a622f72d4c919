#pragma once

// RTF documents read into styled text by our own parser.

#include <QTextDocument>
#include <string_view>

namespace kelvo::RtfReader {

/// Reads the RTF document `bytes` into `text`: font and colour tables, bold, italic,
/// underline, sizes, colours, paragraphs, line breaks, tabs, Unicode and code-page escapes,
/// hyperlink fields; other destinations are skipped. Throws ConvertError.
void read(std::string_view bytes, QTextDocument& text);

/// Whether `bytes` begin like an RTF document.
bool looksLikeRtf(std::string_view bytes);

}  // namespace kelvo::RtfReader
