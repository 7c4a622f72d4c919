#pragma once

// The text objects QPdfWriter writes into a page's content: found, turned around and given
// their characters, without touching anything else the page draws.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::QtTextObjects {

/// One glyph of a text object, at its place in the text object's own space.
struct Glyph {
    double x;
    double y;
    unsigned code;  ///< the font's character code, a glyph of its subset
};

/// One text object as Qt writes it: "BT", the font and text matrix, one "x y Td <code> Tj"
/// line a glyph, sometimes a second pass for synthesized bold, "ET".
struct TextObject {
    size_t start = 0;  ///< offset of "BT" in the content
    size_t end = 0;    ///< offset just past "ET\n"
    std::string font;  ///< the font's resource name, "/F7"
    std::string head;  ///< from "BT" to the end of the text-matrix line
    std::vector<Glyph> glyphs;
    std::string tail;  ///< from after the glyphs to the end of "ET\n"
};

/// The text objects of `content` in the order drawn; parts not of Qt's shape are left out.
std::vector<TextObject> find(std::string_view content);

/// Whether the glyphs run from right to left: Qt draws a right-to-left run in its logical
/// order, each glyph left of the one before.
bool drawnRightToLeft(const TextObject& object);

/// The text object drawing the same glyphs from left to right, as reading tools expect a
/// line's glyphs: they put right-to-left runs back in reading order themselves.
TextObject leftToRight(TextObject object);

/// The text of `object` in the content, with `actualText` as what its glyphs stand for
/// (a marked-content span with /ActualText) when it is not null.
std::string write(const TextObject& object, const QString& actualText = QString());

}  // namespace kelvo::QtTextObjects
