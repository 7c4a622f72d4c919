/*
 * Spells a list number as letters, roman numerals or decimal digits, chosen by the format's name.
 */
#include "ListMarkers.h"

namespace kelvo {

namespace {

// Counts in base 26 without a zero, hence the n - 1: 26 is "z", and 28 gives "b", then "a" in
// front, so "ab". Zero and negative numbers give an empty text.
QString letters(int number, char16_t first) {
    QString text;
    for (int n = number; n > 0; n = (n - 1) / 26) {
        text.prepend(QChar(static_cast<char16_t>(first + (n - 1) % 26)));
    }
    return text;
}

// Takes the largest part that still fits, so the table must stay in descending order with pairs
// such as "cm" among the rest: 1994 becomes "mcmxciv". Numbers outside 1 to 3999 are written in
// decimal.
QString roman(int number, bool upper) {
    if (number <= 0 || number >= 4000) {
        return QString::number(number);
    }
    static const std::pair<int, const char*> parts[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& [value, digits] : parts) {
        for (; number >= value; number -= value) {
            text += QString::fromLatin1(digits);
        }
    }
    return upper ? text.toUpper() : text;
}

}  // namespace

QString ListMarkers::numberText(int number, const QString& format) {
    if (format == u"lowerLetter" || format == u"a") {
        return letters(number, u'a');
    }
    if (format == u"upperLetter" || format == u"A") {
        return letters(number, u'A');
    }
    if (format == u"lowerRoman" || format == u"i") {
        return roman(number, false);
    }
    if (format == u"upperRoman" || format == u"I") {
        return roman(number, true);
    }
    return QString::number(number);
}

}  // namespace kelvo
