#pragma once

// Office Open XML word-processing documents written from styled text.

#include <QTextDocument>
#include <string>

namespace kelvo::DocxWriter {

/// The bytes of a .docx file holding `text`: content types, relationships, document and
/// styles. Touches only `text`, so it may run on any thread. Throws ConvertError.
std::string bytes(const QTextDocument& text);

}  // namespace kelvo::DocxWriter
