/*
 * Reads a CMap's bfchar and bfrange sections into one ordered map from glyph code to UTF-16 text,
 * lets the entries be mended, and writes them back as bfchar sections only. Parsing runs a forward
 * cursor, Tokens, over the text and spreads each range into single entries. A glyph mapped to
 * U+0000 counts as unmapped in textOf, and fill relies on that to replace such entries.
 */
#include "ToUnicodeMap.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kelvo {

namespace {

constexpr int entriesPerSection = 100;  // the most a CMap section may hold

// Reads the hexadecimal strings and arrays of a CMap's sections.
class Tokens {
  public:
    explicit Tokens(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // Consumes the character only when it matches, while peek leaves it in place; both skip white
    // space first, so callers need not.
    bool atChar(char wanted) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == wanted) {
            ++at_;
            return true;
        }
        return false;
    }

    bool peek(char wanted) {
        skipSpace();
        return at_ < text_.size() && text_[at_] == wanted;
    }

    // The bytes of the next "<...>", or nothing when something else comes.
    std::optional<std::vector<unsigned char>> hexString() {
        if (!atChar('<')) {
            return {};
        }
        const size_t close = text_.find('>', at_);
        if (close == std::string_view::npos) {
            return {};
        }
        std::vector<unsigned char> bytes;
        int high = -1;
        for (const char digit : text_.substr(at_, close - at_)) {
            const int value = QChar::fromLatin1(digit).isDigit() ? digit - '0'
                              : (digit >= 'A' && digit <= 'F')   ? digit - 'A' + 10
                              : (digit >= 'a' && digit <= 'f')   ? digit - 'a' + 10
                                                                 : -1;
            if (value < 0) {
                // Anything but a hex digit, such as a space or line break between the brackets, is
                // passed over: "<00 41>" gives the bytes 00 and 41.
                continue;
            }
            if (high < 0) {
                high = value;
            } else {
                bytes.push_back(static_cast<unsigned char>(high * 16 + value));
                high = -1;
            }
        }
        at_ = close + 1;
        return bytes;
    }

    // Moves past the next `word`; false when there is none.
    bool skipTo(std::string_view word) {
        const size_t found = text_.find(word, at_);
        if (found == std::string_view::npos) {
            return false;
        }
        at_ = found + word.size();
        return true;
    }

    size_t at() const { return at_; }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

// Highest byte first, as CMaps write codes: the bytes 01 2C give 0x012C, which is 300.
unsigned codeOf(const std::vector<unsigned char>& bytes) {
    unsigned code = 0;
    for (const unsigned char byte : bytes) {
        code = code << 8 | byte;
    }
    return code;
}

// Each pair of bytes is one UTF-16 unit, high byte first. A character beyond U+FFFF stays a
// surrogate pair: D8 3D DE 00 becomes the two units of U+1F600.
QString textOfBytes(const std::vector<unsigned char>& bytes) {
    QString text;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        text += QChar(static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1]));
    }
    return text;
}

// The same text with its last UTF-16 unit raised by `steps`, as a range's later codes map.
QString raised(QString text, unsigned steps) {
    if (!text.isEmpty()) {
        text.back() = QChar(static_cast<char16_t>(text.back().unicode() + steps));
    }
    return text;
}

// Starts at U+FB1D so that the Latin ligatures below it, such as U+FB01, are left as they are.
bool isPresentationForm(char32_t code) {
    return (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
}

// Four digits, highest first, to fit the two-byte codespace that write() declares: 300 becomes
// 012C.
void appendHex(std::string& out, unsigned value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += digits[(value >> shift) & 0xF];
    }
}

}  // namespace

bool isRightToLeft(QChar unit) {
    const char16_t code = unit.unicode();
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF);
}

ToUnicodeMap ToUnicodeMap::parse(std::string_view cmap) {
    ToUnicodeMap map;
    Tokens tokens(cmap);
    while (true) {
        const size_t here = tokens.at();
        const size_t range = cmap.find("beginbfrange", here);
        const size_t single = cmap.find("beginbfchar", here);
        if (range == std::string_view::npos && single == std::string_view::npos) {
            break;
        }
        // npos is the largest size_t, so a keyword that does not occur again compares as later
        // than one that does.
        const bool isRange = range < single;
        tokens.skipTo(isRange ? "beginbfrange" : "beginbfchar");
        // Entries are read until something other than "<" comes, normally the section's end
        // keyword, so the count before the section is not relied on.
        while (tokens.peek('<')) {
            const auto first = tokens.hexString();
            if (!first) {
                // A malformed entry ends the reading, and the entries read until then are kept.
                return map;
            }
            if (!isRange) {
                const auto text = tokens.hexString();
                if (!text) {
                    return map;
                }
                map.texts_[codeOf(*first)] = textOfBytes(*text);
                continue;
            }
            const auto last = tokens.hexString();
            if (!last) {
                return map;
            }
            const unsigned from = codeOf(*first);
            // A range whose end lies before its start is read as its first code alone.
            const unsigned to = std::max(from, codeOf(*last));
            if (tokens.atChar('[')) {
                // The array gives each code its own text; one shorter than the range leaves the
                // remaining codes unmapped.
                for (unsigned code = from; code <= to && tokens.peek('<'); ++code) {
                    map.texts_[code] = textOfBytes(*tokens.hexString());
                }
                tokens.atChar(']');
            } else if (const auto text = tokens.hexString()) {
                const QString start = textOfBytes(*text);
                // For <0003> <0005> <0041>, codes 3, 4 and 5 map to A, B and C. The second
                // condition stops a corrupt range after 65,536 entries, before it can fill the
                // memory.
                for (unsigned code = from; code <= to && code - from < 0x10000; ++code) {
                    map.texts_[code] = raised(start, code - from);
                }
            } else {
                return map;
            }
        }
    }
    return map;
}

QString ToUnicodeMap::textOf(unsigned code) const {
    const auto found = texts_.find(code);
    if (found == texts_.end() || found->second == QString(QChar(u'\0'))) {
        return {};
    }
    return found->second;
}

bool ToUnicodeMap::hasRightToLeft() const {
    return std::any_of(texts_.begin(), texts_.end(), [](const auto& entry) {
        return std::any_of(entry.second.begin(), entry.second.end(), isRightToLeft);
    });
}

bool ToUnicodeMap::toBaseLetters() {
    bool changed = false;
    for (auto& [code, text] : texts_) {
        // Only single-unit texts are taken, so a ligature already spread into its letters is not
        // reversed again by a second call.
        if (text.size() != 1 || !isPresentationForm(text.front().unicode())) {
            continue;
        }
        // Compatibility normalization gives the plain letters: the lam-alef ligature U+FEFB
        // becomes U+0644 U+0627, which the reversal below turns into U+0627 U+0644. Characters
        // without such a mapping, such as the ornate parenthesis U+FD3E, come back unchanged and
        // are skipped.
        QString letters = text.normalized(QString::NormalizationForm_KC);
        if (letters.isEmpty() || letters == text) {
            continue;
        }
        if (letters.size() > 1 && isRightToLeft(letters.front())) {
            std::reverse(letters.begin(), letters.end());
        }
        text = letters;
        changed = true;
    }
    return changed;
}

bool ToUnicodeMap::fill(unsigned code, const QString& text) {
    // The first text given to a glyph stays: a later call for the same code returns false, even
    // with a different text.
    if (!textOf(code).isEmpty() || text.isEmpty()) {
        return false;
    }
    texts_[code] = text;
    return true;
}

std::string ToUnicodeMap::write() const {
    std::string out =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n"
        "<0000> <FFFF>\n"
        "endcodespacerange\n";
    auto entry = texts_.begin();
    while (entry != texts_.end()) {
        // 250 entries are written as sections of 100, 100 and 50.
        const auto count = std::min<long>(entriesPerSection, std::distance(entry, texts_.end()));
        out += std::to_string(count) + " beginbfchar\n";
        for (long written = 0; written < count; ++written, ++entry) {
            out += '<';
            appendHex(out, entry->first);
            out += "> <";
            if (entry->second.isEmpty()) {
                // A glyph without text still needs a target string; U+0000 is read back by textOf
                // as nothing.
                out += "0000";
            }
            for (const QChar unit : entry->second) {
                appendHex(out, unit.unicode());
            }
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    out +=
        "endcmap\n"
        "CMapName currentdict /CMap defineresource pop\n"
        "end\n"
        "end\n";
    return out;
}

}  // namespace kelvo
