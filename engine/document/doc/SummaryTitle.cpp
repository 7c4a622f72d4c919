#include "SummaryTitle.h"

#include <cstdint>
#include <optional>

#include "engine/document/io/CodePages.h"

namespace kelvo::SummaryTitle {

namespace {

// Property set stream: byte order, version, system, class id, set count, then per set its
// format id (16 bytes) and the offset of its section.
constexpr std::size_t firstSectionOffsetAt = 44;
constexpr std::uint32_t codePageProperty = 1;
constexpr std::uint32_t titleProperty = 2;
constexpr std::uint16_t typeShort = 0x0002;
constexpr std::uint16_t typeAnsiString = 0x001E;
constexpr std::uint16_t typeWideString = 0x001F;
constexpr int codePageUtf16 = 1200;
constexpr int codePageUtf8 = 65001;
constexpr int defaultCodePage = 1252;
// A title longer than this is no title anyone typed.
constexpr std::uint32_t maxTitleBytes = 64 * 1024;
// Far more properties than any summary holds.
constexpr std::uint32_t maxProperties = 4096;

std::optional<std::uint32_t> word32(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 4) {
        return std::nullopt;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::optional<std::uint16_t> word16(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < 2) {
        return std::nullopt;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

/// The value of property `id` in `section`: its type and where its value starts.
struct Value {
    std::uint16_t type;
    std::size_t at;
};

std::optional<Value> valueOf(std::string_view section, std::uint32_t id) {
    const auto count = word32(section, 4);
    if (!count || *count > maxProperties) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto property = word32(section, 8 + 8 * std::size_t{i});
        const auto offset = word32(section, 12 + 8 * std::size_t{i});
        if (!property || !offset) {
            return std::nullopt;
        }
        if (*property == id) {
            const auto type = word16(section, *offset);
            if (!type) {
                return std::nullopt;
            }
            return Value{*type, std::size_t{*offset} + 4};
        }
    }
    return std::nullopt;
}

}  // namespace

QString of(std::string_view stream) {
    const auto sectionAt = word32(stream, firstSectionOffsetAt);
    const auto byteOrder = word16(stream, 0);
    if (!sectionAt || !byteOrder || *byteOrder != 0xFFFE || *sectionAt >= stream.size()) {
        return {};
    }
    const std::string_view section = stream.substr(*sectionAt);
    int codePage = defaultCodePage;
    if (const auto page = valueOf(section, codePageProperty); page && page->type == typeShort) {
        if (const auto number = word16(section, page->at)) {
            codePage = *number;
        }
    }
    const auto title = valueOf(section, titleProperty);
    if (!title) {
        return {};
    }
    const auto length = word32(section, title->at);
    if (!length || *length > maxTitleBytes) {
        return {};
    }
    const std::size_t start = title->at + 4;
    QString text;
    if (title->type == typeWideString ||
        (title->type == typeAnsiString && codePage == codePageUtf16)) {
        // A count of UTF-16 characters for wide strings, of bytes for code page 1200.
        const std::size_t bytes =
            title->type == typeWideString ? std::size_t{*length} * 2 : *length;
        if (start > section.size() || section.size() - start < bytes) {
            return {};
        }
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(section.data() + start),
                                  static_cast<qsizetype>(bytes / 2));
    } else if (title->type == typeAnsiString) {
        if (start > section.size() || section.size() - start < *length) {
            return {};
        }
        const std::string_view bytes = section.substr(start, *length);
        text = codePage == codePageUtf8 ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))
                                        : CodePages::decode(bytes, codePage);
    } else {
        return {};
    }
    // Strings end with a terminating zero, counted in the length.
    const qsizetype end = text.indexOf(QChar(0));
    return (end >= 0 ? text.left(end) : text).simplified();
}

}  // namespace kelvo::SummaryTitle
