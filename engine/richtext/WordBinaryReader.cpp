#include "WordBinaryReader.h"
#include "../core/ConvertError.h"
namespace kelvo {
bool WordBinaryReader::looksLikeCompoundFile(std::string_view bytes) {
    return bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}
void WordBinaryReader::read(std::string_view, QTextDocument&) {
    throw ConvertError("later");
}
}  // namespace kelvo
