#include "PdfFontName.h"

#include <array>

#include "engine/core/TextCase.h"

namespace kelvo {

namespace {

constexpr std::array boldWords = {"bold", "black", "heavy", "demi", "semibold"};
constexpr std::array italicWords = {"ital", "oblique", "slant"};
// URW's fonts call their bold weight "Medi" ("NimbusRomNo9L-Medi", "-MediItal").
constexpr std::string_view urwBoldStyle = "medi";
constexpr std::string_view mediumStyle = "medium";
// TeX's Computer Modern and Latin Modern faces say their traits in short codes.
constexpr std::array texBoldPrefixes = {"cmbx", "cmb", "lmbx", "sfbx"};
constexpr std::array texItalicPrefixes = {"cmti", "cmsl", "cmmi", "lmti"};
// Endings that name the font's maker or format rather than the family.
constexpr std::array familyEndings = {"PSMT", "MT", "PS"};

// A subset font is named with six capital letters and a plus sign before its real name.
std::string_view withoutSubsetTag(std::string_view name) {
    if (name.size() > 7 && name[6] == '+') {
        for (size_t i = 0; i < 6; ++i) {
            if (name[i] < 'A' || name[i] > 'Z') {
                return name;
            }
        }
        return name.substr(7);
    }
    return name;
}

template <size_t n>
bool containsAny(const std::string& text, const std::array<const char*, n>& words) {
    for (const char* word : words) {
        if (text.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

template <size_t n>
bool startsWithAny(const std::string& text, const std::array<const char*, n>& prefixes) {
    for (const char* prefix : prefixes) {
        if (text.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

}  // namespace

PdfFontLook fontLookOf(std::string_view pdfFontName) {
    const std::string_view name = withoutSubsetTag(pdfFontName);
    const std::string lower = lowerCased(std::string(name));
    PdfFontLook look;
    const size_t styleStart = name.find_first_of("-,");
    const std::string style =
        styleStart == std::string_view::npos ? "" : lower.substr(styleStart + 1);
    const bool urwBold = style.starts_with(urwBoldStyle) && !style.starts_with(mediumStyle);
    look.bold = containsAny(lower, boldWords) || startsWithAny(lower, texBoldPrefixes) || urwBold;
    look.italic = containsAny(lower, italicWords) || startsWithAny(lower, texItalicPrefixes);
    std::string family(name.substr(0, styleStart));
    for (const char* ending : familyEndings) {
        const std::string_view tail(ending);
        if (family.size() > tail.size() && family.ends_with(tail)) {
            family.resize(family.size() - tail.size());
            break;
        }
    }
    look.family = family;
    return look;
}

}  // namespace kelvo
