#pragma once

// Windows code pages, as RTF and Word files name them, decoded through Qt.

#include <QString>
#include <string_view>

namespace kelvo::CodePages {

/// The code page of an RTF or Word font character set (\fcharset, FFN chs); 0 when the
/// character set says "use the document's code page".
int ofCharset(int charset);

/// `bytes` decoded from code page `codePage` (1252, 932, 10000, ...); unknown code pages
/// are read as Windows-1252.
QString decode(std::string_view bytes, int codePage);

}  // namespace kelvo::CodePages
