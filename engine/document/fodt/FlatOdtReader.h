#pragma once

// Flat OpenDocument text (.fodt): the whole document in one XML file, read by the
// OpenDocument reader.

#include <QTextDocument>
#include <string>
#include <string_view>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::FlatOdtReader {

/// Whether `bytes` begin like a flat OpenDocument text.
bool looksLikeFlatOdt(std::string_view bytes);

/// The zip package holding the same document as the flat file `bytes`: the XML as content,
/// styles and meta part, each picture it embeds as a part of its own that the XML names.
/// Throws ConvertError.
std::string packageOf(std::string_view bytes);

/// Reads the flat document `bytes` into `text`, as OdtReader reads a package. Throws
/// ConvertError.
void read(std::string_view bytes, QTextDocument& text);

/// Files whose content is a flat OpenDocument text, or that are named .fodt.
extern const DocumentReader reader;

}  // namespace kelvo::FlatOdtReader
