#pragma once

// The code page of legacy text, guessed by uchardet, and the text decoded from it by iconv.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo::CharsetGuess {

/// uchardet's name for the code page of `bytes`; none when it is not sure of any.
std::optional<std::string> guessed(std::string_view bytes);

/// True for the Western single-byte code pages (ISO 8859-1 and -15, Windows-1252, ASCII): for
/// them the Windows-1252 reading stands, which reads them all alike where text differs least.
bool isWestern(std::string_view charset);

/// `bytes` decoded from `charset`, or none when iconv does not know it or the bytes are not
/// text in it.
std::optional<QString> decoded(std::string_view bytes, const std::string& charset);

}  // namespace kelvo::CharsetGuess
