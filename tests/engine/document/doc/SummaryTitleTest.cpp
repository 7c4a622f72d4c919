// The title of a Word 97-2003 file's summary information, read from the property set alone.

#include "engine/document/doc/SummaryTitle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kelvo {
namespace {

void put32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

void put16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// A property set stream with one section holding a code page and a title of `type` whose
// length field says `length`, followed by `characters`.
std::string propertySet(std::uint16_t codePage, std::uint16_t type, std::uint32_t length,
                        const std::string& characters) {
    std::string stream;
    put16(stream, 0xFFFE);
    put16(stream, 0);
    put32(stream, 0);
    stream.append(16, '\0');  // class id
    put32(stream, 1);
    stream.append(16, '\x11');  // format id
    put32(stream, 48);          // the section follows
    std::string section;
    put32(section, 0);  // size, not relied on
    put32(section, 2);
    put32(section, 1);
    put32(section, 24);
    put32(section, 2);
    put32(section, 32);
    put16(section, 0x0002);
    put16(section, 0);
    put16(section, codePage);
    put16(section, 0);
    put16(section, type);
    put16(section, 0);
    put32(section, length);
    section += characters;
    return stream + section;
}

struct TitleCase {
    const char* name;
    std::string stream;
    QString title;
};

TEST(SummaryTitle, IsReadWhereTheStreamStatesItAndNothingWhereItIsMalformed) {
    const std::string latin = "Caf\xE9 notes";
    const std::string wide = std::string("W\0i\0d\0e\0\0\0", 10);
    const std::string whole = propertySet(1252, 0x001E, 11, latin + '\0');
    const TitleCase cases[] = {
        {"code page 1252", whole, QStringLiteral("Café notes")},
        {"UTF-8", propertySet(65001, 0x001E, 6, "Gr\xC3\xBC\xC3\x9F"), QStringLiteral("Grüß")},
        {"wide string", propertySet(1252, 0x001F, 5, wide), QStringLiteral("Wide")},
        {"length past the end", propertySet(1252, 0x001E, 4000, latin), QString()},
        {"huge length", propertySet(1252, 0x001E, 0xFFFFFFF0u, latin), QString()},
        {"cut short", whole.substr(0, 60), QString()},
        {"wrong byte order", "\xFF\xFF" + whole.substr(2), QString()},
        {"no title type", propertySet(1252, 0x0003, 4, "abcd"), QString()},
        {"empty", std::string(), QString()},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(SummaryTitle::of(c.stream), c.title) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
