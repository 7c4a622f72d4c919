#pragma once

// RTF documents written from styled text.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::RtfWriter {

/// The bytes of an RTF file holding `text`: plain ASCII, every other character as a \u
/// escape; tables with their widths, merges and shading, PNG and JPEG pictures, paragraph
/// indents, direction and page breaks, and the page frame's size, margins, header and footer
/// with their page fields. Touches only `text` (and documents of its own), so it may run on
/// any thread.
std::string bytes(const QTextDocument& text);

/// "rtf".
extern const DocumentWriter writer;

}  // namespace kelvo::RtfWriter
