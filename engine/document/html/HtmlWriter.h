#pragma once

// HTML pages written from styled text.

#include <QTextDocument>
#include <string>

#include "engine/document/io/DocumentFormat.h"

namespace kelvo::HtmlWriter {

/// The styled text as a UTF-8 HTML page: one paragraph per line of the text, each run with its
/// face, size, weight, slant, decoration and colour, links as anchors, lists and tables as
/// such. Reads only `text`, so it is safe off the main thread.
std::string bytes(const QTextDocument& text);

/// "html".
extern const DocumentWriter writer;

}  // namespace kelvo::HtmlWriter
