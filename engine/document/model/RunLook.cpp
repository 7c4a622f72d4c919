/*
 * Merges partly stated character attributes and turns the result into a Qt character format, where
 * an absent attribute stays unset. The hidden attribute takes part in the merging but is not
 * written to the format, so a caller that needs it reads it from the look.
 */
#include "RunLook.h"

#include <QFont>

namespace kelvo {

RunLook RunLook::overlaidWith(const RunLook& over) const {
    RunLook result = *this;
    const auto take = [](auto& into, const auto& from) {
        // Tests whether a value is stated, not what it is: a stated false replaces an inherited
        // true, so bold can be switched off again.
        if (from) {
            into = from;
        }
    };
    take(result.family, over.family);
    take(result.pointSize, over.pointSize);
    take(result.bold, over.bold);
    take(result.italic, over.italic);
    take(result.underline, over.underline);
    take(result.strikeOut, over.strikeOut);
    take(result.hidden, over.hidden);
    take(result.colour, over.colour);
    take(result.verticalAlignment, over.verticalAlignment);
    return result;
}

QTextCharFormat RunLook::format() const {
    QTextCharFormat format;
    if (family && !family->isEmpty()) {
        format.setFontFamilies({*family});
    }
    if (pointSize && *pointSize > 0) {
        format.setFontPointSize(*pointSize);
    }
    if (bold) {
        format.setFontWeight(*bold ? QFont::Bold : QFont::Normal);
    }
    if (italic) {
        format.setFontItalic(*italic);
    }
    if (underline) {
        format.setFontUnderline(*underline);
    }
    if (strikeOut) {
        format.setFontStrikeOut(*strikeOut);
    }
    // An invalid (automatic) colour still replaces an inherited one in overlaidWith, then leaves
    // the foreground unset here.
    if (colour && colour->isValid()) {
        format.setForeground(*colour);
    }
    if (verticalAlignment && *verticalAlignment != QTextCharFormat::AlignNormal) {
        format.setVerticalAlignment(*verticalAlignment);
    }
    return format;
}

bool switchedOn(const QString& value) {
    return value.isEmpty() ||
           !(value == u"0" || value == u"false" || value == u"off" || value == u"none");
}

}  // namespace kelvo
