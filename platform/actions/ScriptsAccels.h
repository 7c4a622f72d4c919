#pragma once

#include <QString>

// Nautilus's scripts-accels file: one "ACCELERATOR SCRIPT NAME" a line, "; " before a comment.
// Ctrl+Alt+C is bound to our script only where the user binds nothing to it already.

namespace kelvo::ScriptsAccels {

/// The line that binds Ctrl+Alt+C to the script "Convert with Kelvo Convert…".
QString ourLine();

/// `text` with our line added at its end, unless a line there binds Ctrl+Alt+C already (to any
/// script, ours included); every line the user has is kept as it was.
QString withOurLine(const QString& text);

/// `text` without our line; every other line kept as it was.
QString withoutOurLine(const QString& text);

/// An accelerator such as "<Primary><Alt>C" in one spelling: modifiers named one way and sorted,
/// the key in lower case ("<alt><control>c"), so that two spellings of one key compare equal.
QString normalAccelerator(const QString& accelerator);

}  // namespace kelvo::ScriptsAccels
