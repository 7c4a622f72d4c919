#pragma once

// OpenDocument texts (.odt) written from styled text.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::OdtWriter {

/// The bytes of an .odt package holding `text`: its mimetype stored first, the manifest,
/// content (headings, paragraphs, nested lists, tables, pictures), styles (the page, its
/// header and footer, the heading styles) and meta data. Touches only `text`, so it may run
/// on any thread. Throws ConvertError.
std::string bytes(const QTextDocument& text);

/// "odt".
extern const DocumentWriter writer;

}  // namespace kelvo::OdtWriter
