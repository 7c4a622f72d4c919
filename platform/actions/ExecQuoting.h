#pragma once

#include <QString>

namespace kelvo {

/// `program` as one argument of a desktop entry's Exec line: quoted, with the characters
/// that the format reserves escaped, so that no part of the path acts as a field code or a
/// second argument.
QString execArgument(const QString& program);

/// `text` as one word of a command line that a shell (or GLib's shell-like parser) splits:
/// in double quotes, with ", `, $ and \ escaped by a backslash.
QString doubleQuotedWord(const QString& text);

/// `text` as one word of a POSIX shell command: in single quotes, each ' written as '\''.
QString shellWord(const QString& text);

/// `text` as the value of a desktop-entry (key file) line: backslashes doubled, line breaks
/// and tabs written as escapes, and a leading space kept as "\s".
QString keyFileValue(const QString& text);

}  // namespace kelvo
