#pragma once

#include <QTextDocument>
#include <string_view>

namespace kelvo::ConvertEngine {

/// Renders Markdown source (UTF-8) as styled text into `text`, replacing what it held: one
/// text face in a few sizes, bold and italic, a monospaced face for code, bullets and numbers
/// as literal text, blank lines between blocks, links carried. Throws ConvertError.
void markdown(std::string_view source, QTextDocument& text);

}  // namespace kelvo::ConvertEngine
