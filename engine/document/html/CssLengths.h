#pragma once

// CSS lengths in the units Qt's HTML reader lays out right. Qt takes a font size in px as
// pixels of the paint device (at a PDF writer's 1200 dpi, 16px is one point tall), knows no
// em, rem or % for font sizes, and reads margins, paddings and widths as 1/96-inch pixels
// but drops them when given in pt, em or cm. So font sizes are rewritten in points and every
// other length in CSS pixels before Qt sees the page.

#include <QString>
#include <QStringView>
#include <QTextDocument>
#include <optional>

namespace kelvo::CssLengths {

/// The text size of a page that states none: CSS's medium, 16px.
inline constexpr double defaultPoints = 12;

/// The font sizes relative lengths resolve against, in points.
struct Base {
    double root = defaultPoints;    ///< for rem
    double parent = defaultPoints;  ///< for em, ex and %
};

/// A declaration list ("font-size: 16px; margin: 1em 0") with font sizes in points and
/// other lengths in CSS pixels; `break-before`/`break-after` by page become Qt's
/// `page-break-before`/`page-break-after: always`. Everything else is kept as it stands.
/// `fontPoints`, when given, receives the font size the list states, if any.
QString declarations(QStringView list, const Base& base,
                     std::optional<double>* fontPoints = nullptr);

/// What a style sheet says about the page as a whole.
struct SheetSizes {
    double body = defaultPoints;  ///< the body's font size, in points
    /// Bit n set when a rule gives the heading hn a font size.
    unsigned sizedHeadings = 0;
};

/// A style sheet with the declarations of every rule rewritten as above. Relative font sizes
/// of rules for html and :root resolve against CSS's default, of rules for body against the
/// root, and of every other rule against the body's size. `sizes`, when given, receives what
/// the sheet says (a heading sized by an earlier sheet stays sized).
QString styleSheet(QStringView sheet, SheetSizes* sizes = nullptr);

/// The font size a browser gives the heading hn, in points, inside text of `parent` points.
double headingPoints(int level, double parent);

/// Gives the text read from such a page the sizes its style states: Qt's reader sets headings
/// (h1 to h6) in its own sizes over any the page gives them.
void keepStatedSizes(QTextDocument& text);

}  // namespace kelvo::CssLengths
