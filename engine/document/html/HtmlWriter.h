#pragma once

#include <QTextDocument>
#include <string>

namespace kelvo {

/// The styled text as a UTF-8 HTML page: one paragraph per line of the text, each run with its
/// face, size, weight, slant, decoration and colour, links as anchors, lists and tables as
/// such. Reads only `text`, so it is safe off the main thread.
std::string htmlBytes(const QTextDocument& text);

}  // namespace kelvo
