#pragma once

#include <QTextDocument>
#include <filesystem>
#include <string>

namespace kelvo::ConvertEngine {

/// Writes styled text to `file` as "docx", "rtf" or "html"; any other id is refused with
/// "I can't write " + the id in upper case + " files". Safe off the main thread.
/// Throws ConvertError.
void writeRich(const QTextDocument& text, const std::filesystem::path& file,
               const std::string& optionId);

}  // namespace kelvo::ConvertEngine
