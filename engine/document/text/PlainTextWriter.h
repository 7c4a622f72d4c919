#pragma once

// Plain-text files written from styled text.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::PlainTextWriter {

/// The characters of styled text without attributes, as UTF-8: one line per paragraph, list
/// items with their bullet or number, one line per table row with its cells apart by tabs.
/// Reads only `text`, so it may run on any thread.
std::string bytes(const QTextDocument& text);

/// "txt".
extern const DocumentWriter writer;

}  // namespace kelvo::PlainTextWriter
