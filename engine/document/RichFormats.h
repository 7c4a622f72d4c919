#pragma once

// Word, legacy Word, RTF, RTFD, OpenDocument and web-archive documents as styled text.

#include <QTextDocument>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo::RichFormats {

/// Reads a "docx", "doc", "rtf", "rtfd", "odt" or "webarchive" document into `text`, telling
/// the format from the content (a .doc that is really RTF or HTML is read as what it is).
/// Throws ConvertError.
void read(const std::filesystem::path& file, QTextDocument& text);

/// Reads HTML `bytes` into `text` through QTextDocument::setHtml, decoded by the charset the
/// bytes declare (UTF-8 when they declare none).
void readHtmlBytes(std::string_view bytes, QTextDocument& text);

/// The bytes of an Office Open XML document holding `text`.
std::string docxBytes(const QTextDocument& text);

/// The bytes of an RTF document holding `text`.
std::string rtfBytes(const QTextDocument& text);

}  // namespace kelvo::RichFormats
