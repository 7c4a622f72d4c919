#pragma once

#include <QTextDocument>
#include <filesystem>

namespace kelvo {

/// Reads a document file into `text` by the road of its normalised extension: Markdown
/// rendered, plain text in the monospaced face, HTML through Qt's reader, every other format
/// through the rich-format readers. Throws ConvertError.
void readStyledText(const std::filesystem::path& file, QTextDocument& text);

}  // namespace kelvo
