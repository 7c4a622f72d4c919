/*
 * Collects paragraph properties from XML into a look whose fields stay unset until something
 * states them, and turns the result into a Qt block format. A reader loop hands over one element
 * at a time, and each call changes only what that element states. Looks are then laid over one
 * another, the stated fields of the upper one winning, and converted last. Lengths are already in
 * pixels when stored, so overlaying and converting need no units.
 */
#include "DocxParagraphLook.h"

#include <algorithm>

#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/RunLook.h"

namespace kelvo {

namespace {

using OfficeUnits::maxTwips;
using QtLengths::pixelsOfTwips;
// "auto" line spacing counts 240ths of a single line.
constexpr double singleLine = 240;
// Word's own limits of a border line's width, in eighths of a point, and of its distance
// from the text, in points.
constexpr int thinnestBorder = 2;
constexpr int widestBorder = 96;
constexpr int farthestBorder = 31;

// A length attribute in twips, in pixels.
std::optional<double> twipsAttribute(const SafeXmlReader& reader, QStringView name,
                                     int lowest = -maxTwips) {
    // An absent or unreadable number gives nullopt, not 0, so callers can leave the earlier value
    // alone; a number out of range is pulled to the nearest limit instead.
    bool ok = false;
    const int twips = reader.attribute(name).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return pixelsOfTwips(std::clamp(twips, lowest, maxTwips));
}

void readSpacing(const SafeXmlReader& reader, DocxParagraphLook& look) {
    if (const auto before = twipsAttribute(reader, u"w:before", 0)) {
        look.spaceBefore = before;
    }
    if (const auto after = twipsAttribute(reader, u"w:after", 0)) {
        look.spaceAfter = after;
    }
    bool ok = false;
    const int line = reader.attribute(u"w:line").toInt(&ok);
    // Without a positive line value the height and its type both stay as they were; below they are
    // set together, so they never describe different rules.
    if (!ok || line <= 0) {
        return;
    }
    const QString rule = reader.attribute(u"w:lineRule");
    if (rule == u"exact") {
        look.lineHeight = pixelsOfTwips(std::min(line, maxTwips));
        look.lineHeightType = QTextBlockFormat::FixedHeight;
    } else if (rule == u"atLeast") {
        look.lineHeight = pixelsOfTwips(std::min(line, maxTwips));
        look.lineHeightType = QTextBlockFormat::MinimumHeight;
    } else {
        // Here the number is a share of a single line, stored as a percentage: 360 becomes 150.
        // The bounds of 10 and 1000 percent correspond to 24 and 2400.
        look.lineHeight = std::clamp(line / singleLine * 100, 10.0, 1000.0);
        look.lineHeightType = QTextBlockFormat::ProportionalHeight;
    }
}

void readIndents(const SafeXmlReader& reader, DocxParagraphLook& look) {
    // Both names set the same side; when an element carries both, w:start wins because it is read
    // second.
    for (QStringView name : {u"w:left", u"w:start"}) {
        if (const auto left = twipsAttribute(reader, name)) {
            look.leftIndent = left;
        }
    }
    for (QStringView name : {u"w:right", u"w:end"}) {
        if (const auto right = twipsAttribute(reader, name)) {
            look.rightIndent = right;
        }
    }
    if (const auto first = twipsAttribute(reader, u"w:firstLine", 0)) {
        look.firstLineIndent = first;
    }
    // Read after w:firstLine so that it wins when both are present. It shares the field with a
    // negative sign, which the numbering reader turns back into a hanging width.
    if (const auto hanging = twipsAttribute(reader, u"w:hanging", 0)) {
        look.firstLineIndent = -*hanging;
    }
}

// Left is also the answer for an empty or unknown value.
Qt::Alignment alignmentOf(const QString& value) {
    return value == u"center"                       ? Qt::AlignHCenter
           : (value == u"right" || value == u"end") ? Qt::AlignRight
           : (value == u"both" || value == u"distribute" || value == u"lowKashida" ||
              value == u"mediumKashida" || value == u"highKashida")
               ? Qt::AlignJustify
               : Qt::AlignLeft;
}

// Qt draws left, right, centre and decimal stops; it has no leaders.
void readTab(const SafeXmlReader& reader, QList<QTextOption::Tab>& tabs) {
    const QString kind = reader.attribute(u"w:val");
    const auto position = twipsAttribute(reader, u"w:pos", 0);
    // Stops without a readable position are dropped, as are those past the 64th, which bounds the
    // list however long the input is.
    if (!position || kind == u"clear" || kind == u"bar" || tabs.size() >= 64) {
        return;
    }
    QTextOption::Tab tab;
    tab.position = *position;
    tab.type = kind == u"right" || kind == u"end" ? QTextOption::RightTab
               : kind == u"center"                ? QTextOption::CenterTab
               : kind == u"decimal"               ? QTextOption::DelimiterTab
                                                  : QTextOption::LeftTab;
    if (tab.type == QTextOption::DelimiterTab) {
        tab.delimiter = u'.';
    }
    tabs.append(tab);
}

// A colour attribute: hexadecimal RGB, or "auto" for none stated.
std::optional<QColor> colourAttribute(const SafeXmlReader& reader, QStringView name) {
    const QString value = reader.attribute(name);
    if (value.isEmpty() || value == u"auto") {
        return std::nullopt;
    }
    // QColor needs the leading "#" to read hexadecimal digits; text it cannot parse yields an
    // invalid colour, treated as none stated.
    const QColor colour(u'#' + value);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

// One side of w:pBdr; none for "none" and "nil".
std::optional<BorderLine> borderLine(const SafeXmlReader& reader, double& padding) {
    const QString kind = reader.attribute(u"w:val");
    if (kind.isEmpty() || kind == u"nil" || kind == u"none") {
        return std::nullopt;
    }
    bool ok = false;
    const int eighths = reader.attribute(u"w:sz").toInt(&ok);
    BorderLine line;
    // An unreadable width counts as 4, half a point. A stated 200 is cut to 96, which is 12
    // points.
    line.width = (ok ? std::clamp(eighths, thinnestBorder, widestBorder) : 4) /
                 OfficeUnits::eighthsPerPoint * QtLengths::pixelsPerPoint;
    if (kind == u"double") {
        line.width *= 3;  // two lines and the gap between them, drawn as one
    }
    line.colour = colourAttribute(reader, u"w:color").value_or(QColor(Qt::black));
    const int space = reader.attribute(u"w:space").toInt(&ok);
    if (ok) {
        // The sides share one padding, so the largest distance wins: 1 point at the top and 4 at
        // the left give 4 all round.
        padding =
            std::max(padding, std::clamp(space, 0, farthestBorder) * QtLengths::pixelsPerPoint);
    }
    return line;
}

// w:pBdr's sides, read to its end.
ParagraphBorders readBorders(SafeXmlReader& reader) {
    ParagraphBorders borders;
    const int depth = reader.depth();
    // Ends when the depth falls below that of w:pBdr. A side stated as "none" and one left out
    // both end up unset.
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:top") {
            borders.top = borderLine(reader, borders.padding);
        } else if (name == u"w:bottom") {
            borders.bottom = borderLine(reader, borders.padding);
        } else if (name == u"w:left" || name == u"w:start") {
            borders.left = borderLine(reader, borders.padding);
        } else if (name == u"w:right" || name == u"w:end") {
            borders.right = borderLine(reader, borders.padding);
        }
    }
    return borders;
}

// w:shd: the fill, or for a solid or percentage pattern its colour laid over the fill.
QColor shadingOf(const SafeXmlReader& reader) {
    const QString pattern = reader.attribute(u"w:val");
    const QColor fill = colourAttribute(reader, u"w:fill").value_or(QColor());
    // A solid pattern hides the fill entirely, so only its own colour matters, black when
    // unstated.
    if (pattern == u"solid") {
        return colourAttribute(reader, u"w:color").value_or(QColor(Qt::black));
    }
    if (pattern.startsWith(u"pct")) {
        bool ok = false;
        const int percent = pattern.mid(3).toInt(&ok);
        const QColor ink = colourAttribute(reader, u"w:color").value_or(QColor(Qt::black));
        const QColor under = fill.isValid() ? fill : QColor(Qt::white);
        if (ok && percent > 0 && percent <= 100) {
            // The ink is mixed in by its percentage: "pct25" in black over white leaves each
            // channel at 0.75. A percentage that is unreadable or outside 1 to 100 falls through
            // to the plain fill.
            const double share = percent / 100.0;
            return QColor::fromRgbF(
                static_cast<float>(under.redF() * (1 - share) + ink.redF() * share),
                static_cast<float>(under.greenF() * (1 - share) + ink.greenF() * share),
                static_cast<float>(under.blueF() * (1 - share) + ink.blueF() * share));
        }
    }
    // May be an invalid colour when no fill is stated. Stored in a look, it still replaces an
    // inherited shading, and blockFormat() then sets no background.
    return fill;
}

}  // namespace

DocxParagraphLook DocxParagraphLook::overlaidWith(const DocxParagraphLook& over) const {
    DocxParagraphLook result = *this;
    // Tests whether the field is stated, not its value, so a stated 0 or false overrides the look
    // beneath.
    const auto take = [](auto& into, const auto& from) {
        if (from) {
            into = from;
        }
    };
    take(result.spaceBefore, over.spaceBefore);
    take(result.spaceAfter, over.spaceAfter);
    take(result.leftIndent, over.leftIndent);
    take(result.rightIndent, over.rightIndent);
    take(result.firstLineIndent, over.firstLineIndent);
    take(result.lineHeight, over.lineHeight);
    take(result.lineHeightType, over.lineHeightType);
    take(result.alignment, over.alignment);
    take(result.pageBreakBefore, over.pageBreakBefore);
    take(result.rightToLeft, over.rightToLeft);
    take(result.contextualSpacing, over.contextualSpacing);
    // Tabs are taken as a whole list, not merged stop by stop; a stated empty list removes the
    // ones beneath. Borders likewise replace the whole set.
    take(result.tabs, over.tabs);
    take(result.numId, over.numId);
    take(result.numLevel, over.numLevel);
    take(result.borders, over.borders);
    take(result.shading, over.shading);
    return result;
}

QTextBlockFormat DocxParagraphLook::blockFormat(bool inList) const {
    QTextBlockFormat format;
    format.setAlignment(alignment.value_or(Qt::AlignLeft));
    if (spaceBefore) {
        format.setTopMargin(*spaceBefore);
    }
    if (spaceAfter) {
        format.setBottomMargin(*spaceAfter);
    }
    // In a list the left margin and first-line indent are left out, so they do not add to the
    // indent of the list format.
    if (leftIndent && !inList) {
        format.setLeftMargin(std::max(*leftIndent, 0.0));
    }
    if (rightIndent) {
        format.setRightMargin(std::max(*rightIndent, 0.0));
    }
    if (firstLineIndent && !inList) {
        format.setTextIndent(*firstLineIndent);
    }
    // Qt takes the height together with its meaning, pixels or percent, so one without the other
    // is not applied.
    if (lineHeight && lineHeightType) {
        format.setLineHeight(*lineHeight, *lineHeightType);
    }
    if (pageBreakBefore.value_or(false)) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    if (rightToLeft.value_or(false)) {
        format.setLayoutDirection(Qt::RightToLeft);
    }
    if (tabs && !tabs->isEmpty()) {
        format.setTabPositions(*tabs);
    }
    if (borders) {
        borders->setOn(format);
    }
    if (shading && shading->isValid()) {
        format.setBackground(*shading);
    }
    return format;
}

// Expects the reader on a start element and returns false, changing nothing, for an element it
// does not know, so the caller can handle that itself. Only w:pBdr moves the reader on, through
// its sides; the other elements are read from their attributes alone.
bool readParagraphProperty(SafeXmlReader& reader, DocxParagraphLook& look) {
    const QStringView name = reader.name();
    const QString value = reader.attribute(u"w:val");
    if (name == u"w:spacing") {
        readSpacing(reader, look);
    } else if (name == u"w:ind") {
        readIndents(reader, look);
    } else if (name == u"w:jc") {
        look.alignment = alignmentOf(value);
    } else if (name == u"w:pageBreakBefore") {
        look.pageBreakBefore = switchedOn(value);
    } else if (name == u"w:bidi") {
        look.rightToLeft = switchedOn(value);
    } else if (name == u"w:contextualSpacing") {
        look.contextualSpacing = switchedOn(value);
    } else if (name == u"w:tabs") {
        // Starts an empty list, discarding stops read earlier into this look; the w:tab children
        // arrive through later calls and are appended.
        look.tabs.emplace();
    } else if (name == u"w:tab") {
        if (!look.tabs) {
            look.tabs.emplace();
        }
        readTab(reader, *look.tabs);
    } else if (name == u"w:pBdr") {
        look.borders = readBorders(reader);
    } else if (name == u"w:shd") {
        look.shading = shadingOf(reader);
    } else if (name == u"w:numId") {
        look.numId = value;
    } else if (name == u"w:ilvl") {
        bool ok = false;
        const int level = value.toInt(&ok);
        if (ok) {
            // Levels run from 0 to 8, so 12 becomes 8; an unreadable level leaves the field as it
            // was.
            look.numLevel = std::clamp(level, 0, 8);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace kelvo
