#pragma once

// A bounded pass over HTML before Qt's reader sees it: Qt's reader and layout cost grows with
// the nesting depth (quadratically for elements, exponentially for tables).

#include <QString>
#include <QStringView>

namespace kelvo::HtmlBounds {

/// How deep elements may nest; deeper ones lose their tags and leave their text to the parent.
inline constexpr int maxNesting = 256;
/// How deep tables may nest inside tables; deeper tables become their cells' text.
inline constexpr int maxTableNesting = 8;
/// How many elements a page keeps; later ones lose their tags and leave their text.
inline constexpr int maxElements = 200'000;

/// `html` with its nesting and element count within the bounds above, comments dropped, and
/// the lengths of its style sheets and style attributes in the units Qt lays out right
/// (CssLengths); everything else unchanged. Linear in the length of `html`.
QString bounded(QStringView html);

}  // namespace kelvo::HtmlBounds
