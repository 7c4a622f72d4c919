#pragma once

// Web archives (.webarchive, a property list of web resources) read into styled text.

#include <QTextDocument>
#include <string_view>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::WebArchiveReader {

/// Whether `bytes` begin like a binary or XML property list.
bool looksLikePropertyList(std::string_view bytes);

/// Reads the archive's main resource, HTML in its own text encoding, into `text`.
/// Throws ConvertError.
void read(std::string_view bytes, QTextDocument& text);

/// A binary or XML property list, whatever its name (the XML one to be refused).
extern const DocumentReader reader;

}  // namespace kelvo::WebArchiveReader
