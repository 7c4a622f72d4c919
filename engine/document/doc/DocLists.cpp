/*
 * Turns the list tables of the table stream into visible markers or Qt list formats. load fills
 * levels_ by list id and overrides_ by position, and must run first, since the lookups find
 * nothing in an empty object. Both lookups go from a 1-based override to a list id and then to a
 * level. listFormat leaves the counters alone, so a caller that mixes Qt lists with text markers
 * also calls nextMarker for the Qt items, or later text markers would lag behind.
 */
#include "DocLists.h"

#include <algorithm>

#include "engine/document/model/ListMarkers.h"

namespace kelvo::word {

namespace {

constexpr std::size_t listBytes = 28;      // LSTF
constexpr std::size_t levelBytes = 28;     // LVLF
constexpr std::size_t overrideBytes = 16;  // LFO
// The levels of a list that is not simple. It also bounds the placeholders in a marker text, where
// the characters 0 to 8 are level indexes.
constexpr int levelCount = 9;
constexpr int bulletFormat = 23;
constexpr int noFormat = 255;

QString numberText(int number, int format) {
    switch (format) {
        case 1:
            return ListMarkers::numberText(number, QStringLiteral("upperRoman"));
        case 2:
            return ListMarkers::numberText(number, QStringLiteral("lowerRoman"));
        case 3:
            return ListMarkers::numberText(number, QStringLiteral("upperLetter"));
        case 4:
            return ListMarkers::numberText(number, QStringLiteral("lowerLetter"));
        default:
            return QString::number(number);
    }
}

}  // namespace

void Lists::load(const Bytes& table, uint32_t fcLists, uint32_t lcbLists, uint32_t fcOverrides,
                 uint32_t lcbOverrides) {
    if (lcbLists >= 2) {
        const std::size_t count = table.u16(fcLists);
        // The levels lie back to back after the last list entry, without offsets of their own, so
        // levelAt has to advance through them in list order. With two lists they begin 2 + 2 * 28
        // = 58 bytes after fcLists.
        std::size_t levelAt = fcLists + 2 + count * listBytes;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t list = fcLists + 2 + i * listBytes;
            const uint32_t id = table.u32(list);
            const bool simple = table.u8(list + 26) & 0x01;
            std::vector<Level>& levels = levels_[id];
            for (int l = 0; l < (simple ? 1 : levelCount); ++l) {
                Level level;
                // Capped while still unsigned, so a start with its top bit set becomes 100000 and
                // not a negative int.
                level.start = static_cast<int>(std::min<uint32_t>(table.u32(levelAt), 100000));
                level.format = table.u8(levelAt + 4);
                const std::size_t chpx = table.u8(levelAt + 24);
                const std::size_t papx = table.u8(levelAt + 25);
                // Two property blocks of stated size stand between the fixed part and the text.
                // With sizes 4 and 6 the text's length lies at levelAt + 38.
                std::size_t textAt = levelAt + levelBytes + papx + chpx;
                const std::size_t length = table.u16(textAt);
                table.need(textAt + 2, 2 * length);
                for (std::size_t c = 0; c < length; ++c) {
                    level.text.push_back(table.u16(textAt + 2 + 2 * c));
                }
                levels.push_back(std::move(level));
                levelAt = textAt + 2 + 2 * length;
            }
        }
    }
    if (lcbOverrides >= 4) {
        // Capped by the bytes given, so a damaged count can't drive the loop: 36 bytes allow at
        // most two overrides.
        const std::size_t count = std::min<uint32_t>(table.u32(fcOverrides), lcbOverrides / 16);
        for (std::size_t i = 0; i < count; ++i) {
            overrides_.push_back(table.u32(fcOverrides + 4 + i * overrideBytes));
        }
    }
}

QString Lists::nextMarker(int override, int level) {
    if (override < 1 || override > static_cast<int>(overrides_.size())) {
        return {};
    }
    const uint32_t id = overrides_[override - 1];
    const auto found = levels_.find(id);
    if (found == levels_.end() || level >= static_cast<int>(found->second.size())) {
        return {};
    }
    const std::vector<Level>& levels = found->second;
    // Counters belong to the list id, not the override, so two overrides of one list continue the
    // same numbering.
    std::vector<int>& count = counters_[id];
    count.resize(levelCount, 0);
    ++count[level];
    // After 1, 1.a, 1.b and 2, the next deeper item is "a" again. This runs before the format
    // checks, so bullets and unnumbered levels restart the deeper ones too.
    for (int deeper = level + 1; deeper < levelCount; ++deeper) {
        count[deeper] = 0;
    }
    const Level& own = levels[level];
    if (own.format == noFormat) {
        return {};
    }
    if (own.format == bulletFormat) {
        return QStringLiteral("• ");
    }
    QString marker;
    for (const char16_t c : own.text) {
        if (c < levelCount && c < levels.size()) {
            // With a start of 5 the first item shows 5 - 1 + 1 = 5. A level that has had no item
            // yet has count 0, and the max makes it show its start value.
            marker += numberText(levels[c].start - 1 + std::max(count[c], 1), levels[c].format);
        } else if (c >= 0x20) {
            marker += QChar(c);
        }
    }
    return marker.isEmpty() ? QString() : marker + u' ';
}

}  // namespace kelvo::word

namespace kelvo::word {

std::optional<std::pair<uint32_t, QTextListFormat>> Lists::listFormat(int override,
                                                                      int level) const {
    if (override < 1 || override > static_cast<int>(overrides_.size())) {
        return std::nullopt;
    }
    const uint32_t id = overrides_[override - 1];
    const auto found = levels_.find(id);
    if (found == levels_.end() || level < 0 || level >= static_cast<int>(found->second.size())) {
        return std::nullopt;
    }
    const Level& own = found->second[level];
    QTextListFormat format;
    format.setIndent(level + 1);
    if (own.format == bulletFormat) {
        const bool hollow = own.text == u"o" || own.text == u"\u25E6";
        format.setStyle(hollow ? QTextListFormat::ListCircle : QTextListFormat::ListDisc);
        return std::pair(id, format);
    }
    static const std::pair<int, QTextListFormat::Style> styles[] = {
        {0, QTextListFormat::ListDecimal},    {1, QTextListFormat::ListUpperRoman},
        {2, QTextListFormat::ListLowerRoman}, {3, QTextListFormat::ListUpperAlpha},
        {4, QTextListFormat::ListLowerAlpha}, {22, QTextListFormat::ListDecimal}};
    const auto style = std::find_if(std::begin(styles), std::end(styles),
                                    [&](const auto& s) { return s.first == own.format; });
    // The caller can still fall back on nextMarker, which writes formats it doesn't know as
    // decimal.
    if (style == std::end(styles)) {
        return std::nullopt;
    }
    // The marker text: its own level's number once, between a prefix and a suffix.
    const std::size_t placeholder = own.text.find(static_cast<char16_t>(level));
    // At level 1 the text 0x01 ")" passes and gives the suffix ")", while 0x00 "." 0x01 holds two
    // placeholders and is refused.
    if (placeholder == std::u16string::npos ||
        std::any_of(own.text.begin(), own.text.end(), [](char16_t c) { return c < levelCount; }) &&
            std::count_if(own.text.begin(), own.text.end(),
                          [](char16_t c) { return c < levelCount; }) != 1) {
        return std::nullopt;
    }
    format.setStyle(style->second);
    format.setNumberPrefix(QString::fromStdU16String(own.text.substr(0, placeholder)));
    format.setNumberSuffix(QString::fromStdU16String(own.text.substr(placeholder + 1)));
    return std::pair(id, format);
}

}  // namespace kelvo::word
