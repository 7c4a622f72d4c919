#pragma once

// Bytes of a text file as text.

#include <QString>
#include <optional>
#include <string_view>

namespace kelvo::TextDecoding {

/// Strict UTF-8 (a leading byte-order mark dropped), or nothing when the bytes are not UTF-8.
std::optional<QString> utf8(std::string_view bytes);

/// Any bytes as text: UTF-16 or UTF-32 when a byte-order mark says so, UTF-16 without one when
/// the zero bytes plainly show it, else UTF-8, else the legacy code page uchardet settles on
/// when it is not a Western one (Windows-1251, KOI8-R, Shift-JIS, EUC-KR, GB18030, Big5, …),
/// else ISO Latin 1 (with the printable Windows-1252 characters in place of the control codes
/// 0x80 to 0x9F, which no text means).
QString anyText(std::string_view bytes);

/// True when decoded text holds what no text file does: a zero character, or control
/// characters (other than tab, line and page breaks) in more than one character in a hundred.
bool looksBinary(const QString& text);

/// ISO Latin 1 read as Windows-1252, as anyText's last resort.
QString latin1(std::string_view bytes);

}  // namespace kelvo::TextDecoding
