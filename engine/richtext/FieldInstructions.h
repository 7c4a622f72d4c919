#pragma once

// Field instructions, as Word and RTF files hold them around link texts.

#include <QString>

namespace kelvo::FieldInstructions {

/// The target of a HYPERLINK field ("HYPERLINK \"https://x\"" gives https://x; a \l switch
/// gives "#anchor"), empty for any other field.
QString hyperlinkOf(const QString& instruction);

}  // namespace kelvo::FieldInstructions
