#pragma once

// Office Open XML word-processing documents written from styled text.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::DocxWriter {

/// The bytes of a .docx file holding `text`: content types, relationships, document and
/// styles. Touches only `text`, so it may run on any thread. Throws ConvertError.
std::string bytes(const QTextDocument& text);

/// "docx".
extern const DocumentWriter writer;

}  // namespace kelvo::DocxWriter
