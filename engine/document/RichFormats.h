#pragma once

// Word, legacy Word, RTF, RTFD, OpenDocument and web-archive documents as styled text.

#include <QTextDocument>
#include <filesystem>
#include <string>

namespace kelvo::RichFormats {

/// Reads a "docx", "doc", "rtf", "rtfd", "odt" or "webarchive" document into `text`, telling
/// the format from the content (a .doc that is really RTF or HTML is read as what it is).
/// Throws ConvertError.
void read(const std::filesystem::path& file, QTextDocument& text);

/// The bytes of an Office Open XML document holding `text`.
std::string docxBytes(const QTextDocument& text);

/// The bytes of an RTF document holding `text`.
std::string rtfBytes(const QTextDocument& text);

}  // namespace kelvo::RichFormats
