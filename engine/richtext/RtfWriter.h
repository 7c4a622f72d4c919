#pragma once

// RTF documents written from styled text.

#include <QTextDocument>
#include <string>

namespace kelvo::RtfWriter {

/// The bytes of an RTF file holding `text`: plain ASCII, every other character as a \u
/// escape. Touches only `text`, so it may run on any thread.
std::string bytes(const QTextDocument& text);

}  // namespace kelvo::RtfWriter
