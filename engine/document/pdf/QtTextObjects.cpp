#include "QtTextObjects.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kelvo::QtTextObjects {

namespace {

constexpr std::string_view begin = "BT\n";
constexpr std::string_view finish = "ET\n";

// Reads the lines of a content one at a time.
class Lines {
  public:
    Lines(std::string_view content, size_t at) : content_(content), at_(at) {}

    size_t at() const { return at_; }

    // The next line without its line feed, or nothing at the end of the content.
    std::optional<std::string_view> next() {
        if (at_ >= content_.size()) {
            return {};
        }
        const size_t feed = content_.find('\n', at_);
        if (feed == std::string_view::npos) {
            return {};
        }
        const std::string_view line = content_.substr(at_, feed - at_);
        at_ = feed + 1;
        return line;
    }

  private:
    std::string_view content_;
    size_t at_;
};

std::optional<double> numberAt(std::string_view& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ') {
        return {};
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
    return value;
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// "dx dy Td <code> Tj": the glyph's move and code.
std::optional<Glyph> glyphLine(std::string_view line) {
    const auto dx = numberAt(line);
    const auto dy = dx ? numberAt(line) : std::nullopt;
    constexpr std::string_view show = "Td <";
    if (!dy || !startsWith(line, show)) {
        return {};
    }
    line.remove_prefix(show.size());
    unsigned code = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code, 16);
    if (error != std::errc() || line.substr(static_cast<size_t>(end - line.data())) != "> Tj") {
        return {};
    }
    return Glyph{*dx, *dy, code};
}

// "/F7 200 Tf a b c d e f Tm": the font's resource name.
std::optional<std::string> fontLine(std::string_view line) {
    if (!startsWith(line, "/F") || line.substr(line.size() - 3) != " Tm" ||
        line.find(" Tf ") == std::string_view::npos) {
        return {};
    }
    return std::string(line.substr(0, line.find(' ')));
}

// One text object from `start` (at "BT\n"), or nothing when it is not of Qt's shape.
std::optional<TextObject> objectAt(std::string_view content, size_t start) {
    Lines lines(content, start + begin.size());
    const auto fontText = lines.next();
    const auto font = fontText ? fontLine(*fontText) : std::nullopt;
    if (!font) {
        return {};
    }
    TextObject object;
    object.start = start;
    object.font = *font;
    object.head = std::string(content.substr(start, lines.at() - start));
    double x = 0;
    double y = 0;
    size_t glyphsEnd = lines.at();
    while (const auto line = lines.next()) {
        const auto glyph = glyphLine(*line);
        if (!glyph) {
            break;
        }
        x += glyph->x;
        y -= glyph->y;  // Qt writes the move down as "last y minus y"
        object.glyphs.push_back({x, y, glyph->code});
        glyphsEnd = lines.at();
    }
    // The tail, a synthesized bold's second pass among it, runs to the text object's end.
    const size_t end = content.find(finish, glyphsEnd);
    if (object.glyphs.empty() || end == std::string_view::npos ||
        content.substr(glyphsEnd, end - glyphsEnd).find("BT\n") != std::string_view::npos) {
        return {};
    }
    object.end = end + finish.size();
    object.tail = std::string(content.substr(glyphsEnd, object.end - glyphsEnd));
    return object;
}

void appendNumber(std::string& out, double value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, 4);
    out.append(digits.data(), error == std::errc() ? end : digits.data());
    out += ' ';
}

void appendHex(std::string& out, unsigned value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += digits[(value >> shift) & 0xF];
    }
}

}  // namespace

std::vector<TextObject> find(std::string_view content) {
    std::vector<TextObject> objects;
    size_t at = 0;
    while ((at = content.find(begin, at)) != std::string_view::npos) {
        // Only at the start of a line: "BT" inside a name or a number is no operator.
        if (at > 0 && content[at - 1] != '\n') {
            at += begin.size();
            continue;
        }
        if (auto object = objectAt(content, at)) {
            at = object->end;
            objects.push_back(std::move(*object));
        } else {
            at += begin.size();
        }
    }
    return objects;
}

bool drawnRightToLeft(const TextObject& object) {
    const std::vector<Glyph>& glyphs = object.glyphs;
    if (glyphs.size() < 2 || glyphs.back().x >= glyphs.front().x) {
        return false;
    }
    // One line: a run that moves down is no right-to-left run.
    return std::all_of(glyphs.begin(), glyphs.end(),
                       [&](const Glyph& glyph) { return glyph.y == glyphs.front().y; });
}

TextObject leftToRight(TextObject object) {
    // Marks share their letter's place: the order among equal places is kept.
    std::stable_sort(object.glyphs.begin(), object.glyphs.end(),
                     [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
    return object;
}

std::string write(const TextObject& object, const QString& actualText) {
    std::string out = object.head;
    if (!actualText.isNull()) {
        out += "/Span << /ActualText <FEFF";
        for (const QChar unit : actualText) {
            appendHex(out, unit.unicode());
        }
        out += "> >> BDC\n";
    }
    double x = 0;
    double y = 0;
    for (const Glyph& glyph : object.glyphs) {
        appendNumber(out, glyph.x - x);
        appendNumber(out, y - glyph.y);
        out += "Td <";
        appendHex(out, glyph.code);
        out += "> Tj\n";
        x = glyph.x;
        y = glyph.y;
    }
    if (!actualText.isNull()) {
        out += "EMC\n";
    }
    return out + object.tail;
}

}  // namespace kelvo::QtTextObjects
