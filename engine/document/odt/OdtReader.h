#pragma once

// OpenDocument text (.odt) read into styled text.

#include <QTextDocument>

#include "engine/document/io/DocumentFormat.h"
#include "engine/document/io/ZipArchive.h"

namespace kelvo::OdtReader {

/// Whether `archive` holds an OpenDocument text.
bool isOdt(const ZipArchive& archive);

/// Reads content.xml with the styles of styles.xml into `text`: paragraph and text styles,
/// spans, links, headings, lists as their visible text, tables cell by cell.
/// Throws ConvertError.
void read(const ZipArchive& archive, QTextDocument& text);

/// A zip archive that holds an OpenDocument text, whatever its name.
extern const DocumentReader reader;

}  // namespace kelvo::OdtReader
