/*
 * Reads the font table and style sheet of a legacy Word table stream and resolves the formatting a
 * style inherits. load() stores each style with its own changes and the index of its base;
 * paragraph() and look() later follow those indices and lay the changes over one another,
 * outermost base first. Fonts stay numbers until look() is handed the names that fontsOf() read.
 * Position is the index in both lists, so no entry may be dropped.
 */
#include "DocStyleSheet.h"

#include "engine/document/model/RichLimits.h"

namespace kelvo::word {

namespace {

// The size of text whose styles name none (20 half-points).
constexpr double wordDefaultPointSize = 10;

}  // namespace

// Each entry opens with its length less one, and its UTF-16 name starts 40 bytes in. A length byte
// of 51 makes a 52-byte entry with room for six characters. A shorter entry yields an empty name
// but keeps its index.
std::vector<QString> fontsOf(const Bytes& table, uint32_t fc, uint32_t lcb) {
    std::vector<QString> fonts;
    if (lcb < 4) {
        return fonts;
    }
    table.need(fc, lcb);
    const std::size_t end = fc + lcb;
    const std::size_t count = table.u16(fc);
    std::size_t at = fc + 4;
    for (std::size_t i = 0; i < count && at < end; ++i) {
        const std::size_t length = table.u8(at) + 1u;
        QString name;
        for (std::size_t c = at + 40; c + 1 < std::min(at + length, end); c += 2) {
            const char16_t code = table.u16(c);
            if (code == 0) {
                break;
            }
            name.append(QChar(code));
        }
        fonts.push_back(name);
        at += length;
    }
    return fonts;
}

// Appends to styles_, so indices match the document only for one load per object.
void StyleSheet::load(const Bytes& table, uint32_t fc, uint32_t lcb) {
    if (lcb < 16) {
        return;
    }
    table.need(fc, lcb);
    const std::size_t end = fc + lcb;
    const std::size_t cbStshi = table.u16(fc);
    const std::size_t stshi = fc + 2;
    const std::size_t count = table.u16(stshi);
    const std::size_t cbBase = table.u16(stshi + 2);
    // The default font occupies bytes 12 and 13 of the header, which shorter headers lack.
    if (cbStshi >= 14) {
        defaultFont_ = table.u16(stshi + 12);
    }
    std::size_t at = stshi + cbStshi;
    for (std::size_t i = 0; i < count && at + 2 <= end; ++i) {
        const std::size_t cbStd = table.u16(at);
        const std::size_t std = at + 2;
        at = std + cbStd;
        Style style;
        // An empty or overrunning slot still gets a default Style, because bases are named by
        // position.
        if (cbStd < 6 || at > end) {
            styles_.push_back(style);
            continue;
        }
        const int sti = table.u16(std) & 0xFFF;
        const int kind = table.u16(std + 2) & 0xF;  // 1 paragraph, 2 character
        // The low four bits are the kind and the rest is the base: 0x0011 is a paragraph style
        // based on style 1.
        style.base = table.u16(std + 2) >> 4;
        const std::size_t cupx = table.u16(std + 4) & 0xF;
        if (kind == 1 && sti >= 1 && sti <= 9) {
            style.headingLevel = std::min(sti, 6);
        }
        std::size_t p = std + cbBase;
        if (p + 2 <= at) {
            p += 2 + 2 * static_cast<std::size_t>(table.u16(p)) + 2;  // the name and its NUL
            for (std::size_t u = 0; u < cupx; ++u) {
                // Property blocks start at even offsets from the style's start, so an odd position
                // means a padding byte.
                if ((p - std) % 2) {
                    ++p;
                }
                if (p + 2 > at) {
                    break;
                }
                const std::size_t cbUpx = table.u16(p);
                p += 2;
                if (p + cbUpx > at) {
                    break;
                }
                // Paragraph styles hold paragraph, then character properties; character
                // styles only the latter.
                if ((kind == 1 && u == 1) || (kind == 2 && u == 0)) {
                    applyCharSprms(table.view(p, cbUpx), style.properties);
                } else if (kind == 1 && u == 0 && cbUpx >= 2) {
                    // The style's own index, then its paragraph properties.
                    applyParagraphSprms(table.view(p + 2, cbUpx - 2), style.paragraph);
                }
                p += cbUpx;
            }
        }
        styles_.push_back(style);
    }
}

// Collects the chain from the style outwards, then applies it in reverse so that the nearest style
// wins. The chain limit ends styles based on each other in a circle; an unknown index gives
// default properties.
ParagraphRun StyleSheet::paragraph(int index) const {
    std::vector<const Style*> chain;
    for (int at = index; at >= 0 && at < static_cast<int>(styles_.size()) &&
                         static_cast<int>(chain.size()) < RichLimits::maxStyleChain;
         at = styles_[at].base) {
        chain.push_back(&styles_[at]);
    }
    ParagraphRun result;
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
        overlayParagraph(result, (*style)->paragraph);
    }
    return result;
}

RunLook StyleSheet::look(int index, const std::vector<QString>& fonts) const {
    std::vector<const Style*> chain;
    for (int at = index; at >= 0 && at < static_cast<int>(styles_.size()) &&
                         static_cast<int>(chain.size()) < RichLimits::maxStyleChain;
         at = styles_[at].base) {
        chain.push_back(&styles_[at]);
    }
    const auto family = [&](std::optional<int> font) -> std::optional<QString> {
        if (font && *font >= 0 && *font < static_cast<int>(fonts.size())) {
            return fonts[*font];
        }
        // No font, or an index outside the table, leaves the style without a family of its own.
        return std::nullopt;
    };
    RunLook look;
    look.family = family(defaultFont_);
    look.pointSize = wordDefaultPointSize;
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
        RunLook own = (*style)->properties.look;
        own.family = family((*style)->properties.font);
        look = look.overlaidWith(own);
    }
    return look;
}

}  // namespace kelvo::word
