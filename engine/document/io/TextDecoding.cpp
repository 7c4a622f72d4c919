#include "TextDecoding.h"

#include "CharsetGuess.h"

#include <QStringDecoder>
#include <algorithm>

namespace kelvo {

namespace {

// Windows-1252 at 0x80 to 0x9F; its five unassigned bytes keep their ISO Latin 1 code.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// How much of the start of a file the UTF-16 guess looks at.
constexpr size_t sniffLength = 4096;

std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, std::string_view bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

// UTF-16 text in a Latin script has a zero byte in every other place, and nowhere else.
std::optional<QStringConverter::Encoding> utf16WithoutMark(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, std::min(bytes.size(), sniffLength) & ~size_t{1});
    if (bytes.size() % 2 != 0 || head.size() < 4) {
        return std::nullopt;
    }
    size_t evenZeros = 0;
    size_t oddZeros = 0;
    for (size_t i = 0; i < head.size(); i += 2) {
        evenZeros += head[i] == '\0';
        oddZeros += head[i + 1] == '\0';
    }
    const size_t pairs = head.size() / 2;
    if (evenZeros == 0 && oddZeros * 10 >= pairs * 4) {
        return QStringConverter::Utf16LE;
    }
    if (oddZeros == 0 && evenZeros * 10 >= pairs * 4) {
        return QStringConverter::Utf16BE;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> TextDecoding::utf8(std::string_view bytes) {
    return decodeStrictly(QStringConverter::Utf8, bytes);
}

QString TextDecoding::latin1(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? windows1252[code - 0x80] : char16_t{code});
    }
    return text;
}

QString TextDecoding::anyText(std::string_view bytes) {
    struct Mark {
        std::string_view bytes;
        QStringConverter::Encoding encoding;
    };
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    static const Mark marks[] = {
        {std::string_view("\xFF\xFE\0\0", 4), QStringConverter::Utf32LE},
        {std::string_view("\0\0\xFE\xFF", 4), QStringConverter::Utf32BE},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const Mark& mark : marks) {
        if (startsWith(bytes, mark.bytes)) {
            if (auto text = decodeStrictly(mark.encoding, bytes)) {
                return *text;
            }
        }
    }
    // Before UTF-8: zero bytes are valid UTF-8, but no UTF-8 text is half zeros.
    if (const auto encoding = utf16WithoutMark(bytes)) {
        if (auto text = decodeStrictly(*encoding, bytes)) {
            return *text;
        }
    }
    if (auto text = utf8(bytes)) {
        return *text;
    }
    // Legacy text: the code page uchardet settles on, unless it is a Western one, for which the
    // Windows-1252 reading stands.
    if (const auto charset = CharsetGuess::guessed(bytes);
        charset && !CharsetGuess::isWestern(*charset)) {
        if (auto text = CharsetGuess::decoded(bytes, *charset)) {
            return *text;
        }
    }
    return latin1(bytes);
}

bool TextDecoding::looksBinary(const QString& text) {
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0) {
            return true;
        }
        const bool allowed = unit == '\t' || unit == '\n' || unit == '\r' || unit == '\f' ||
                             unit == 0x1B;  // escape: terminal colour codes in logs
        if (unit < 0x20 && !allowed) {
            ++controls;
        }
    }
    return controls * 100 > text.size();
}

}  // namespace kelvo
