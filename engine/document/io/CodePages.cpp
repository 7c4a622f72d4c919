/*
 * Maps font character sets to code page numbers, and code page numbers to the names Qt's decoders
 * go by. The two steps are separate: a caller that gets 0 from the first has to put the document's
 * own page in its place, as decode() would read 0 as Windows-1252.
 */
#include "CodePages.h"

#include <QStringDecoder>
#include <map>

namespace kelvo {

int CodePages::ofCharset(int charset) {
    static const std::map<int, int> pages = {
        {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
        {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
    };
    const auto found = pages.find(charset);
    // 204 gives 1251, while a set outside the table, such as 0, gives 0.
    return found == pages.end() ? 0 : found->second;
}

QString CodePages::decode(std::string_view bytes, int codePage) {
    const char* name = nullptr;
    switch (codePage) {
        case 437:
            name = "IBM437";
            break;
        case 850:
            name = "IBM850";
            break;
        case 874:
            name = "windows-874";
            break;
        case 932:
            name = "Shift_JIS";
            break;
        case 936:
            name = "GBK";
            break;
        case 949:
            name = "windows-949";
            break;
        case 950:
            name = "Big5";
            break;
        case 10000:
            name = "macintosh";
            break;
        case 65001:
            name = "UTF-8";
            break;
        default:
            if (codePage >= 1250 && codePage <= 1258) {
                static const char* const windows[] = {
                    "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
                    "windows-1255", "windows-1256", "windows-1257", "windows-1258"};
                // The table has to stay in order and without gaps, as the page number is its
                // index: 1253 takes entry 3.
                name = windows[codePage - 1250];
            } else {
                name = "windows-1252";
            }
    }
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    // Which names Qt can decode beyond its built-in encodings depends on how it was built, so a
    // known page may still end in one of the two fallbacks.
    if (!decoder.isValid()) {
        decoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    }
    if (!decoder.isValid()) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace kelvo
