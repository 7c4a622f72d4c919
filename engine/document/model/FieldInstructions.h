#pragma once

// Field instructions, as Word and RTF files hold them around link texts.

#include <QString>
#include <optional>

namespace kelvo::FieldInstructions {

/// The target of a HYPERLINK field ("HYPERLINK \"https://x\"" gives https://x; a \l switch
/// gives "#anchor"), empty for any other field.
QString hyperlinkOf(const QString& instruction);

/// For a PAGE or NUMPAGES field (SECTIONPAGES counts as NUMPAGES), the page frame's
/// character that stands for it (PageFrame::pageNumberField, pageCountField); nullopt for
/// any other field.
std::optional<char16_t> pageFieldOf(const QString& instruction);

}  // namespace kelvo::FieldInstructions
