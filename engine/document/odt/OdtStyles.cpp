/*
 * Collects the styles of an OpenDocument text by name and answers questions about them. load()
 * runs through XML once and sends each start and end tag to a handler in one of two tables. The
 * handlers share a Place, which remembers the style, list or page layout that is open, so a
 * property element knows whose values it carries. Every load() adds to the same maps, and parents
 * are followed only when a lookup asks, so a style may name a parent that is read later. Paragraph
 * lengths stay in points until applyTo(), while list indents and paragraph borders are turned into
 * pixels as they are read.
 */
#include "OdtStyles.h"

#include <algorithm>

#include "OdtLength.h"
#include "engine/document/io/SafeXmlReader.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/model/StyleChain.h"

namespace kelvo {

namespace {

// A header or footer that states no height of its own takes about one line of text.
constexpr double oneLine = 14;
// More tab stops in one paragraph than any page has room for are damage.
constexpr qsizetype maxTabStops = 64;
constexpr double defaultLevelIndent = 24;  // CSS pixels a list level indents: a quarter inch

// An unknown or absent value gives no answer instead of left, so the caller leaves the look unset
// and a parent style's alignment can still show through. "start" and "end" are mapped to left and
// right whatever the direction of the text.
std::optional<Qt::Alignment> alignmentOf(const QString& value) {
    if (value == u"center") {
        return Qt::AlignHCenter;
    }
    if (value == u"end" || value == u"right") {
        return Qt::AlignRight;
    }
    if (value == u"justify") {
        return Qt::AlignJustify;
    }
    if (value == u"start" || value == u"left") {
        return Qt::AlignLeft;
    }
    return std::nullopt;
}

// The result is in points, the unit in which the looks keep their lengths.
std::optional<double> lengthAttribute(const SafeXmlReader& reader, QStringView name) {
    return OdtLength::points(reader.attribute(name));
}

// There are three outcomes: a valid colour, an engaged but invalid QColor for "transparent", and
// nothing when the attribute says neither. The middle one lets a style remove the background it
// would inherit, because it counts as stated when looks are overlaid but is not painted by
// applyTo().
std::optional<QColor> colourAttribute(const SafeXmlReader& reader, QStringView name) {
    const QString value = reader.attribute(name);
    if (value.startsWith(u'#')) {
        const QColor colour(value);
        if (colour.isValid()) {
            return colour;
        }
    }
    if (value == u"transparent") {
        return QColor();
    }
    return std::nullopt;
}

/// The width of a border such as "0.5pt solid #000000"; zero for "none".
double borderWidth(const QString& border) {
    if (border.isEmpty() || border == u"none") {
        return 0;
    }
    const QString first = border.section(u' ', 0, 0);
    // Only the first word is measured, so "0.5pt solid #000000" gives 0.5. The result is in points
    // and held between 0 and 20, so a negative width ends up as no border.
    const std::optional<double> width = OdtLength::points(first);
    if (width) {
        return std::clamp(*width, 0.0, 20.0);
    }
    // Reached when the first word is not a length: "thin solid" gives 0.5, "thick solid" gives 2,
    // and anything else, such as "solid" alone, gives 1.
    return first == u"thin" ? 0.5 : first == u"thick" ? 2 : 1;
}

// A border attribute ("0.06pt solid #000000") as a line; none for "none" or no width.
std::optional<BorderLine> borderLineOf(const QString& border) {
    const double width = borderWidth(border);
    if (width <= 0) {
        return std::nullopt;
    }
    // The line starts out black and stays so unless a later word is a valid colour. The width
    // changes from points to pixels here.
    BorderLine line{width * QtLengths::pixelsPerPoint, Qt::black};
    for (const QString& part : border.split(u' ', Qt::SkipEmptyParts)) {
        if (part.startsWith(u'#') && QColor(part).isValid()) {
            line.colour = QColor(part);
        }
        if (part == u"double") {
            line.width *= 3;  // two lines and the gap between them, drawn as one
        }
    }
    return line;
}

// A paragraph's fo:border and its sides, when it states any.
std::optional<ParagraphBorders> paragraphBordersOf(const SafeXmlReader& reader) {
    // Being stated is tracked apart from having a line. A style with fo:border="none" returns
    // engaged borders with four empty sides, which replace a parent's borders when overlaid; a
    // style without border attributes returns nothing and inherits them.
    ParagraphBorders borders;
    bool stated = false;
    const QString all = reader.attribute(u"fo:border");
    if (!all.isEmpty()) {
        // The shorthand has to come first, since the sides read below overwrite it. With
        // fo:border="1pt solid" and fo:border-top="none", three sides keep their line and the top
        // loses it.
        borders.top = borders.bottom = borders.left = borders.right = borderLineOf(all);
        stated = true;
    }
    const std::pair<std::optional<BorderLine>*, QStringView> sides[] = {
        {&borders.top, u"fo:border-top"},
        {&borders.bottom, u"fo:border-bottom"},
        {&borders.left, u"fo:border-left"},
        {&borders.right, u"fo:border-right"}};
    for (const auto& [side, name] : sides) {
        const QString value = reader.attribute(name);
        if (!value.isEmpty()) {
            *side = borderLineOf(value);
            stated = true;
        }
    }
    // Padding alone does not count as stating borders: without a border attribute it is dropped
    // along with the rest. It is limited to 72 points, then stored in pixels like the line widths.
    if (const auto padding = lengthAttribute(reader, u"fo:padding")) {
        borders.padding = std::clamp(*padding, 0.0, 72.0) * QtLengths::pixelsPerPoint;
    }
    return stated ? std::optional(borders) : std::nullopt;
}

// Writes only what the element states and leaves every other field as it was. Unset fields are
// what lets OdtParagraphLook::overlaidWith() tell an inherited value from one set to zero.
void readParagraphProperties(const SafeXmlReader& reader, OdtParagraphLook& look) {
    if (auto borders = paragraphBordersOf(reader)) {
        look.borders = borders;
    }
    if (const auto alignment = alignmentOf(reader.attribute(u"fo:text-align"))) {
        look.alignment = alignment;
    }
    const auto take = [&](std::optional<double>& into, QStringView name) {
        if (const auto value = lengthAttribute(reader, name)) {
            into = value;
        }
    };
    take(look.top, u"fo:margin-top");
    take(look.bottom, u"fo:margin-bottom");
    take(look.left, u"fo:margin-left");
    take(look.right, u"fo:margin-right");
    take(look.firstLine, u"fo:text-indent");
    const QString height = reader.attribute(u"fo:line-height");
    if (height == u"normal") {
        // The number beside SingleHeight is a placeholder of zero. The stated value still matters,
        // because it overrides a parent's spacing.
        look.lineHeight = {QTextBlockFormat::SingleHeight, 0};
    } else if (height.endsWith(u'%')) {
        bool ok = false;
        const double percent = height.chopped(1).toDouble(&ok);
        // A percentage is kept as it is, so "115%" is stored as 115. Zero, negative, unreadable
        // and above 1000 percent are ignored, which leaves the height unset.
        if (ok && percent > 0 && percent <= 1000) {
            look.lineHeight = {QTextBlockFormat::ProportionalHeight, percent};
        }
    } else if (const auto fixed = OdtLength::points(height); fixed && *fixed > 0) {
        look.lineHeight = {QTextBlockFormat::FixedHeight, *fixed};
    }
    // Read after fo:line-height, so the minimum wins when an element states both.
    if (const auto least = lengthAttribute(reader, u"style:line-height-at-least")) {
        look.lineHeight = {QTextBlockFormat::MinimumHeight, *least};
    }
    const QString before = reader.attribute(u"fo:break-before");
    if (!before.isEmpty()) {
        // Any stated value settles both kinds of break. "auto" stores false twice, which cancels a
        // page or column break from a parent style, while "column" stores false for the page and
        // true for the column.
        look.breakBefore = before == u"page";
        look.columnBreakBefore = before == u"column";
    }
    const QString after = reader.attribute(u"fo:break-after");
    if (!after.isEmpty()) {
        look.breakAfter = after == u"page";
    }
    if (const auto colour = colourAttribute(reader, u"fo:background-color")) {
        look.background = colour;
    }
}

// Borders and padding are plain numbers in points here, not converted to pixels as a paragraph's
// are. Only widths are kept for the sides; the colour and kind of line are not read.
void readCellProperties(const SafeXmlReader& reader, OdtCellLook& cell) {
    if (const auto colour = colourAttribute(reader, u"fo:background-color")) {
        cell.background = colour;
    }
    const QString all = reader.attribute(u"fo:border");
    if (!all.isEmpty()) {
        // As with paragraphs, the shorthand fills all four sides before the single sides replace
        // their own, so this must stay ahead of the side() calls.
        cell.top = cell.bottom = cell.left = cell.right = borderWidth(all);
    }
    const auto side = [&](double& into, QStringView name) {
        const QString value = reader.attribute(name);
        if (!value.isEmpty()) {
            into = borderWidth(value);
        }
    };
    side(cell.top, u"fo:border-top");
    side(cell.bottom, u"fo:border-bottom");
    side(cell.left, u"fo:border-left");
    side(cell.right, u"fo:border-right");
    if (const auto padding = lengthAttribute(reader, u"fo:padding")) {
        cell.padding = std::clamp(*padding, 0.0, 72.0);
    }
}

QTextListFormat::Style numberStyle(const QString& format) {
    if (format == u"a") {
        return QTextListFormat::ListLowerAlpha;
    }
    if (format == u"A") {
        return QTextListFormat::ListUpperAlpha;
    }
    if (format == u"i") {
        return QTextListFormat::ListLowerRoman;
    }
    if (format == u"I") {
        return QTextListFormat::ListUpperRoman;
    }
    // Anything but the four letter and roman formats counts as decimal, including an empty format.
    // The empty case is told apart by the caller, which records it as "none" in the full level.
    return QTextListFormat::ListDecimal;
}

QTextListFormat::Style bulletStyle(const QString& character) {
    if (character == u"◦" || character == u"○") {
        return QTextListFormat::ListCircle;
    }
    if (character == u"▪" || character == u"■" || character == u"□") {
        return QTextListFormat::ListSquare;
    }
    // Any bullet that is not one of the known circles or squares is shown as a disc. The character
    // itself is not lost, since readsListLevel() keeps it in the full level's text.
    return QTextListFormat::ListDisc;
}

}  // namespace

// Returns a copy of this look in which each field that `over` states replaces this one's. A field
// counts as stated when its optional is engaged, so a stated 0 or false wins too: a left margin of
// 36 overlaid with 0 gives 0, overlaid with nothing stays 36.
OdtParagraphLook OdtParagraphLook::overlaidWith(const OdtParagraphLook& over) const {
    OdtParagraphLook result = *this;
    const auto take = [](auto& into, const auto& from) {
        if (from) {
            into = from;
        }
    };
    take(result.alignment, over.alignment);
    take(result.top, over.top);
    take(result.bottom, over.bottom);
    take(result.left, over.left);
    take(result.right, over.right);
    take(result.firstLine, over.firstLine);
    take(result.lineHeight, over.lineHeight);
    take(result.breakBefore, over.breakBefore);
    take(result.columnBreakBefore, over.columnBreakBefore);
    take(result.breakAfter, over.breakAfter);
    // Borders are replaced as one set, not side by side, and so are the tab stops below.
    take(result.borders, over.borders);
    take(result.background, over.background);
    take(result.tabs, over.tabs);
    return result;
}

// Turns the look into Qt's block format, from points to pixels. Unset fields are not touched, so
// whatever the format already held for them remains.
void OdtParagraphLook::applyTo(QTextBlockFormat& format) const {
    if (alignment) {
        format.setAlignment(*alignment);
    }
    if (top) {
        // Vertical margins are cut off at zero, whereas the left and right margins and the first
        // line's indent may be negative; a hanging first line depends on that.
        format.setTopMargin(std::max(0.0, *top) * QtLengths::pixelsPerPoint);
    }
    if (bottom) {
        format.setBottomMargin(std::max(0.0, *bottom) * QtLengths::pixelsPerPoint);
    }
    if (left) {
        format.setLeftMargin(*left * QtLengths::pixelsPerPoint);
    }
    if (right) {
        format.setRightMargin(*right * QtLengths::pixelsPerPoint);
    }
    if (firstLine) {
        format.setTextIndent(*firstLine * QtLengths::pixelsPerPoint);
    }
    if (lineHeight) {
        const auto [type, value] = *lineHeight;
        // A proportional height is a percentage, so scaling it to pixels would change the spacing.
        // Fixed and minimum heights are lengths and must be scaled.
        format.setLineHeight(type == QTextBlockFormat::ProportionalHeight
                                 ? value
                                 : value * QtLengths::pixelsPerPoint,
                             type);
    }
    QTextFormat::PageBreakFlags breaks;
    if (breakBefore.value_or(false)) {
        breaks |= QTextFormat::PageBreak_AlwaysBefore;
    }
    if (breakAfter.value_or(false)) {
        breaks |= QTextFormat::PageBreak_AlwaysAfter;
    }
    // The policy is set only when there is a break to set. A look that says false for both leaves
    // the format's present policy alone.
    if (breaks) {
        format.setPageBreakPolicy(breaks);
    }
    // Stored as a property of our own under SectionColumns, separate from the page break flags
    // above.
    if (columnBreakBefore.value_or(false)) {
        format.setProperty(SectionColumns::breakBefore, true);
    }
    // An invalid colour here is a stated "transparent". It has already displaced the parent's
    // colour in overlaidWith() and needs no painting.
    if (background && background->isValid()) {
        format.setBackground(*background);
    }
    if (borders) {
        borders->setOn(format);
    }
    if (tabs) {
        // Works on a copy, because this method is const and the look must keep its positions in
        // points for the next call.
        QList<QTextOption::Tab> positions = *tabs;
        for (QTextOption::Tab& tab : positions) {
            tab.position *= QtLengths::pixelsPerPoint;
        }
        format.setTabPositions(positions);
    }
}

// Reads the text properties of a named style or of the paragraph defaults into `look`. Nearly
// every field is written only if its attribute is present, so a style records just what it states
// itself.
void OdtStyles::readTextProperties(const SafeXmlReader& reader, RunLook& look) {
    const QString weight = reader.attribute(u"fo:font-weight");
    if (!weight.isEmpty()) {
        // Words other than "bold" convert to 0, so "normal" gives false. Of the numeric weights,
        // 600 and above count as bold: "700" does and "500" does not.
        look.bold = weight == u"bold" || weight.toInt() >= 600;
    }
    const QString style = reader.attribute(u"fo:font-style");
    if (!style.isEmpty()) {
        look.italic = style == u"italic" || style == u"oblique";
    }
    const QString underline = reader.attribute(u"style:text-underline-style");
    if (!underline.isEmpty()) {
        look.underline = underline != u"none";
    }
    const QString strike = reader.attribute(u"style:text-line-through-style");
    if (!strike.isEmpty()) {
        look.strikeOut = strike != u"none";
    }
    const QString size = reader.attribute(u"fo:font-size");
    // Only sizes in points are taken. A relative size such as "120%" is passed over and leaves the
    // size unset.
    if (size.endsWith(u"pt")) {
        bool ok = false;
        const double points = size.chopped(2).toDouble(&ok);
        if (ok && points > 0 && points < 1640) {
            look.pointSize = points;
        }
    }
    const QString colour = reader.attribute(u"fo:color");
    if (colour.startsWith(u'#')) {
        look.colour = QColor(colour);
    }
    QString family = reader.attribute(u"fo:font-family");
    const QString face = reader.attribute(u"style:font-name");
    if (!face.isEmpty()) {
        // style:font-name refers to a declared font face and takes precedence over fo:font-family.
        // The lookup happens while reading, so only faces declared earlier, in this load or a
        // previous one, are found; otherwise the face's name itself serves as the family.
        const auto found = fontFaces_.find(face);
        family = found != fontFaces_.end() ? found->second : face;
    }
    // Quotes go first, then the first family of a list is kept: "'Liberation Serif', serif"
    // becomes Liberation Serif.
    family.remove(u'\'').remove(u'"');
    if (!family.isEmpty()) {
        look.family = family.section(u',', 0, 0).trimmed();
    }
    // "super 58%", "sub 58%", or a raised or lowered percentage ("33% 58%", "-33% 58%").
    const QString position = reader.attribute(u"style:text-position");
    if (!position.isEmpty()) {
        const QString rise = position.section(u' ', 0, 0);
        // The first word decides alone and the size after it is ignored. "33% 58%" gives 33 and
        // superscript, "-33% 58%" gives subscript, and "0% 100%" gives normal, which can override
        // a raised parent style.
        const double percent = rise.endsWith(u'%') ? rise.chopped(1).toDouble() : 0;
        look.verticalAlignment = (rise == u"super" || percent > 0)
                                     ? QTextCharFormat::AlignSuperScript
                                 : (rise == u"sub" || percent < 0) ? QTextCharFormat::AlignSubScript
                                                                   : QTextCharFormat::AlignNormal;
    }
    if (reader.attribute(u"text:display") == u"none") {
        look.hidden = true;
    }
}

// May be called for several XML parts. The maps are kept between calls and a repeated style name
// takes the later definition, so the order of calls matters. Empty input changes nothing.
void OdtStyles::load(const QByteArray& xml) {
    if (xml.isEmpty()) {
        return;
    }
    SafeXmlReader reader(xml);
    // The place is new for each call, so an element left open in one part cannot affect the next.
    Place place(reader);
    // `done` is tested before the reader moves on, so reading stops as soon as the body's start
    // tag has been handled.
    while (!place.done && reader.next()) {
        if (!reader.isStart() && !reader.isEnd()) {
            continue;
        }
        const ElementTable& table = reader.isEnd() ? endElements() : startElements();
        // An element without a handler is skipped but its children are still visited. The handlers
        // therefore rely on the place, not on nesting depth, to know where they are.
        if (const auto handler = table.find(reader.name()); handler != table.end()) {
            handler->second(*this, place);
        }
    }
}

// Each entry undoes what the start handler of the same element set in the place. An element whose
// start marks the place needs an entry here, or the properties that follow it would be credited to
// the wrong owner.
const OdtStyles::ElementTable& OdtStyles::endElements() {
    static const ElementTable table = {
        {u"style:style", [](OdtStyles&, Place& place) { place.style.clear(); }},
        {u"style:default-style", [](OdtStyles&, Place& place) { place.inDefault = false; }},
        {u"text:list-style", [](OdtStyles&, Place& place) { place.list.clear(); }},
        {u"style:page-layout", [](OdtStyles&, Place& place) { place.layout.clear(); }},
        {u"style:header-style", [](OdtStyles&, Place& place) { place.inHeaderStyle = false; }},
        {u"style:footer-style", [](OdtStyles&, Place& place) { place.inFooterStyle = false; }},
    };
    return table;
}

// Handles number, bullet and image levels alike. It fills both the simple Qt list style and the
// full level, and notes the level in the place so that readsLabelAlignment() can refine the
// indents from the child elements.
void OdtStyles::readsListLevel(OdtStyles& styles, Place& place) {
    const SafeXmlReader& reader = place.reader;
    const int number = reader.attribute(u"text:level").toInt();
    // Levels run from 1 to 10. The lower limit also protects the clamp below, which needs its
    // upper bound, the level number, to be at least 1.
    if (place.list.isEmpty() || number < 1 || number > 10) {
        return;
    }
    OdtListLevel& level = styles.lists_[place.list][number];
    place.listLevel = number;
    // Before a label alignment says otherwise, a level is indented as LibreOffice's are.
    level.full.leftIndent = defaultLevelIndent * number;
    // The indent grows with the level and the hanging part does not: level 3 starts with 72 pixels
    // of indent and 24 of hanging.
    level.full.hanging = defaultLevelIndent;
    if (reader.name() == u"text:list-level-style-number") {
        const QString format = reader.attribute(u"style:num-format");
        level.style = numberStyle(format);
        level.prefix = reader.attribute(u"style:num-prefix");
        level.suffix = reader.attribute(u"style:num-suffix");
        level.full.format = format.isEmpty() ? QStringLiteral("none") : format;
        bool ok = false;
        const int shown =
            std::clamp(reader.attribute(u"text:display-levels").toInt(&ok), 1, number);
        // "1.1.1." shows the outer levels' numbers joined by points.
        QStringList numbers;
        // Builds one placeholder for each level shown. Level 3 with text:display-levels="2" runs
        // from 2 to 3 and gives "%2.%3"; with a suffix of "." the text becomes "%2.%3.". If the
        // attribute is missing or not a number, only the level's own placeholder is made.
        for (int outer = ok ? number - shown + 1 : number; outer <= number; ++outer) {
            numbers.append(QStringLiteral("%%1").arg(std::min(outer, listLevels)));
        }
        level.full.text = level.prefix + numbers.join(u'.') + level.suffix;
        const int start = reader.attribute(u"text:start-value").toInt(&ok);
        // A missing start value means 1. A stated 0 is kept, and a negative one is raised to 0.
        level.full.start = ok ? std::max(start, 0) : 1;
    } else {
        // Image levels come this way as well. Without a text:bullet-char the level falls back to a
        // disc and the "•" character.
        const QString bullet = reader.attribute(u"text:bullet-char");
        level.style = bulletStyle(bullet);
        level.full.format = QStringLiteral("bullet");
        level.full.text = bullet.isEmpty() ? QStringLiteral("•") : bullet;
    }
}

// Replaces the default indents of the level noted by readsListLevel(). It serves two elements; the
// label alignment is a child of the level properties, so its values come later and win.
void OdtStyles::readsLabelAlignment(OdtStyles& styles, Place& place) {
    if (place.list.isEmpty() || place.listLevel < 1) {
        return;
    }
    const SafeXmlReader& reader = place.reader;
    ListLevel& level = styles.lists_[place.list][place.listLevel].full;
    if (reader.name() == u"style:list-level-properties") {
        // The older way: the label's own room and the space before it.
        const auto before = OdtLength::points(reader.attribute(u"text:space-before"));
        const auto label = OdtLength::points(reader.attribute(u"text:min-label-width"));
        if (before || label) {
            // The indent measures to the text, so the label's room is part of it: 18pt before and
            // an 18pt label give an indent of 36pt with 18pt hanging, both stored as pixels. If
            // neither is stated the defaults stay.
            level.hanging = std::max(label.value_or(0), 0.0) * QtLengths::pixelsPerPoint;
            level.leftIndent =
                std::max(before.value_or(0), 0.0) * QtLengths::pixelsPerPoint + level.hanging;
        }
        return;
    }
    const QString follows = reader.attribute(u"text:label-followed-by");
    level.gap = follows == u"space"     ? MarkerGap::space
                : follows == u"nothing" ? MarkerGap::nothing
                                        : MarkerGap::tab;
    if (const auto left = OdtLength::points(reader.attribute(u"fo:margin-left"))) {
        level.leftIndent = std::max(*left, 0.0) * QtLengths::pixelsPerPoint;
    }
    if (const auto first = OdtLength::points(reader.attribute(u"fo:text-indent"))) {
        // A hanging label is written as a negative indent, hence the change of sign: "-18pt" gives
        // 18pt of hanging. A positive indent gives none.
        level.hanging = std::max(-*first, 0.0) * QtLengths::pixelsPerPoint;
    }
}

// The handlers for elements that open something, which set the place, and for the property
// elements within, which read it. The table is built once and holds no state of its own, so it
// serves every load.
const OdtStyles::ElementTable& OdtStyles::startElements() {
    static const ElementTable table = {
        // Styles come before the body; the body is read elsewhere.
        {u"office:body", [](OdtStyles&, Place& place) { place.done = true; }},
        {u"style:font-face",
         [](OdtStyles& styles, Place& place) {
             // Stored as written, quotes and fallback families included; readTextProperties()
             // tidies the name when a style uses it.
             styles.fontFaces_[place.reader.attribute(u"style:name")] =
                 place.reader.attribute(u"svg:font-family");
         }},
        {u"style:default-style",
         [](OdtStyles&, Place& place) {
             // Only the paragraph family's defaults are collected. The defaults of other families
             // clear the flag, so their text properties are dropped.
             place.inDefault = place.reader.attribute(u"style:family") == u"paragraph";
         }},
        {u"style:style",
         [](OdtStyles& styles, Place& place) {
             const SafeXmlReader& reader = place.reader;
             place.style = reader.attribute(u"style:name");
             Style& style = styles.styles_[place.style];
             // Starts from an empty style, so a second definition of a name replaces the first
             // instead of mixing with it.
             style = Style{};
             style.parent = reader.attribute(u"style:parent-style-name");
             style.listStyle = reader.attribute(u"style:list-style-name");
             style.masterPage = reader.attribute(u"style:master-page-name");
             bool ok = false;
             const int level = reader.attribute(u"style:default-outline-level").toInt(&ok);
             if (ok && level > 0) {
                 // Deeper outline levels are folded into 6, so level 8 becomes 6. A level of zero
                 // or none leaves the field at its initial value.
                 style.headingLevel = std::min(level, 6);
             }
         }},
        {u"style:text-properties",
         [](OdtStyles& styles, Place& place) {
             // A named style comes before the defaults. Within a list level neither is open, so
             // the text properties of a bullet or number are ignored.
             if (!place.style.isEmpty()) {
                 styles.readTextProperties(place.reader, styles.styles_[place.style].look);
             } else if (place.inDefault) {
                 styles.readTextProperties(place.reader, styles.defaults_);
             }
         }},
        {u"style:paragraph-properties",
         [](OdtStyles& styles, Place& place) {
             if (!place.style.isEmpty()) {
                 readParagraphProperties(place.reader, styles.styles_[place.style].paragraph);
             }
         }},
        {u"style:tab-stops",
         [](OdtStyles& styles, Place& place) {
             if (!place.style.isEmpty()) {
                 // An engaged empty list states that this style sets its own tab stops, even if
                 // none follow, and so replaces its parent's. The style:tab-stop handler adds only
                 // to a list made here.
                 styles.styles_[place.style].paragraph.tabs = QList<QTextOption::Tab>();
             }
         }},
        {u"style:tab-stop",
         [](OdtStyles& styles, Place& place) {
             if (place.style.isEmpty()) {
                 return;
             }
             const SafeXmlReader& reader = place.reader;
             auto& tabs = styles.styles_[place.style].paragraph.tabs;
             const auto position = lengthAttribute(reader, u"style:position");
             // Stops with a missing or negative position are skipped, as are those beyond the
             // limit. Positions stay in points until applyTo().
             if (tabs && position && *position >= 0 && tabs->size() < maxTabStops) {
                 const QString type = reader.attribute(u"style:type");
                 const QString character = reader.attribute(u"style:char");
                 tabs->append(QTextOption::Tab(*position,
                                               type == u"right"    ? QTextOption::RightTab
                                               : type == u"center" ? QTextOption::CenterTab
                                               : type == u"char"   ? QTextOption::DelimiterTab
                                                                   : QTextOption::LeftTab,
                                               character.isEmpty() ? QChar() : character.front()));
             }
         }},
        {u"style:table-properties",
         [](OdtStyles& styles, Place& place) {
             if (!place.style.isEmpty()) {
                 // Table styles and column styles share this one width field, which is why
                 // tableWidth() can simply ask columnWidth().
                 styles.styles_[place.style].width = lengthAttribute(place.reader, u"style:width");
             }
         }},
        {u"style:table-column-properties",
         [](OdtStyles& styles, Place& place) {
             if (place.style.isEmpty()) {
                 return;
             }
             Style& style = styles.styles_[place.style];
             style.width = lengthAttribute(place.reader, u"style:column-width");
             const QString relative = place.reader.attribute(u"style:rel-column-width");
             bool ok = false;
             // A relative width looks like "3276*", and the part before the star is the share. It
             // means something only in proportion to the other columns' shares, so it is kept
             // apart from the width in points.
             const double share = relative.section(u'*', 0, 0).toDouble(&ok);
             if (ok && share > 0) {
                 style.relativeWidth = share;
             }
         }},
        {u"style:table-cell-properties",
         [](OdtStyles& styles, Place& place) {
             if (!place.style.isEmpty()) {
                 readCellProperties(place.reader, styles.styles_[place.style].cell);
             }
         }},
        {u"text:list-style",
         [](OdtStyles& styles, Place& place) {
             place.list = place.reader.attribute(u"style:name");
             // Clears the levels of an earlier list style with the same name, so none of them
             // survive a redefinition.
             styles.lists_[place.list].clear();
         }},
        {u"text:list-level-style-bullet", readsListLevel},
        {u"text:list-level-style-number", readsListLevel},
        {u"text:list-level-style-image", readsListLevel},
        {u"style:list-level-label-alignment", readsLabelAlignment},
        {u"style:list-level-properties", readsLabelAlignment},
        {u"style:page-layout",
         [](OdtStyles& styles, Place& place) {
             place.layout = place.reader.attribute(u"style:name");
             styles.pageLayouts_[place.layout] = OdtPageLayout{};
         }},
        {u"style:page-layout-properties",
         [](OdtStyles& styles, Place& place) {
             if (place.layout.isEmpty()) {
                 return;
             }
             const SafeXmlReader& reader = place.reader;
             OdtPageLayout& layout = styles.pageLayouts_[place.layout];
             const auto width = lengthAttribute(reader, u"fo:page-width");
             const auto height = lengthAttribute(reader, u"fo:page-height");
             // Both sides must be stated and measure at least 72 points, one inch; otherwise the
             // layout keeps its default paper.
             if (width && height && *width >= 72 && *height >= 72) {
                 layout.paper = QSizeF(*width, *height);
             }
             const auto side = [&](QStringView attribute) {
                 return std::max(0.0, lengthAttribute(reader, attribute).value_or(0));
             };
             const QMarginsF margins(side(u"fo:margin-left"), side(u"fo:margin-top"),
                                     side(u"fo:margin-right"), side(u"fo:margin-bottom"));
             // Margins are taken together. If at least one is above zero, those that are missing
             // become 0; if none is, the layout's default margins stay.
             if (!margins.isNull()) {
                 layout.margins = margins;
             }
         }},
        {u"style:columns",
         [](OdtStyles& styles, Place& place) {
             const SafeXmlReader& reader = place.reader;
             SectionColumns::Columns columns;
             bool ok = false;
             const int count = reader.attribute(u"fo:column-count").toInt(&ok);
             columns.count = ok ? std::clamp(count, 1, SectionColumns::maxCount) : 1;
             columns.gap =
                 std::clamp(lengthAttribute(reader, u"fo:column-gap").value_or(0), 0.0, 720.0);
             // The same element occurs in section styles and in page layouts, and the place tells
             // which one is open. A missing count means one column, and the gap is held between 0
             // and 720 points.
             if (!place.style.isEmpty()) {
                 styles.styles_[place.style].columns = columns;
             } else if (!place.layout.isEmpty()) {
                 styles.pageLayouts_[place.layout].columns = columns;
             }
         }},
        {u"style:header-style", [](OdtStyles&, Place& place) { place.inHeaderStyle = true; }},
        {u"style:footer-style", [](OdtStyles&, Place& place) { place.inFooterStyle = true; }},
        {u"style:header-footer-properties",
         [](OdtStyles& styles, Place& place) {
             if (place.layout.isEmpty() || (!place.inHeaderStyle && !place.inFooterStyle)) {
                 return;
             }
             const SafeXmlReader& reader = place.reader;
             const double height =
                 std::max(oneLine, lengthAttribute(reader, u"fo:min-height").value_or(0));
             // The gap is the margin that faces the body text: below a header, above a footer. A
             // header with a minimum height of 20pt and a bottom margin of 10pt takes 30pt of
             // room; with no height stated it takes 14 plus the margin.
             const double gap = place.inHeaderStyle
                                    ? lengthAttribute(reader, u"fo:margin-bottom").value_or(0)
                                    : lengthAttribute(reader, u"fo:margin-top").value_or(0);
             const double room = std::clamp(height + gap, 0.0, 720.0);
             OdtPageLayout& layout = styles.pageLayouts_[place.layout];
             (place.inHeaderStyle ? layout.headerRoom : layout.footerRoom) = room;
         }},
        {u"style:master-page",
         [](OdtStyles& styles, Place& place) {
             const QString master = place.reader.attribute(u"style:name");
             // Only the layout's name is kept, so the layout itself may be defined before or after
             // the master page. pageLayoutOf() joins the two.
             styles.masterPages_[master] = place.reader.attribute(u"style:page-layout-name");
             // The first master page read is remembered across loads, as the fallback of
             // defaultMasterPage().
             if (styles.firstMasterPage_.isEmpty()) {
                 styles.firstMasterPage_ = master;
             }
         }},
    };
    return table;
}

// Passes on the named styles only. The text properties collected in defaults_ are not mixed in
// here.
RunLook OdtStyles::look(const QString& name) const {
    return StyleChain::lookOf(styles_, name, [](const auto& style) { return style.parent; });
}

int OdtStyles::headingLevel(const QString& name) const {
    return StyleChain::headingLevelOf(styles_, name,
                                      [](const auto& style) { return style.parent; });
}

OdtParagraphLook OdtStyles::paragraph(const QString& name) const {
    const auto chain =
        StyleChain::of(styles_, name, [](const auto& style) { return style.parent; });
    OdtParagraphLook look;
    // The chain runs from the style itself to its furthest ancestor, so it is walked backwards:
    // ancestors are laid down first and the style's own values go on top.
    for (auto style = chain.rbegin(); style != chain.rend(); ++style) {
        look = look.overlaidWith((*style)->paragraph);
    }
    return look;
}

// Goes from the style outwards and returns the nearest list style named. An empty list style name
// counts as none, so the search goes on to the parent.
QString OdtStyles::listStyleOf(const QString& paragraphStyle) const {
    for (const Style* style :
         StyleChain::of(styles_, paragraphStyle, [](const auto& style) { return style.parent; })) {
        if (!style->listStyle.isEmpty()) {
            return style->listStyle;
        }
    }
    return {};
}

// An unknown list or level gives a default level instead of an error, and looking one up does not
// add it to the map.
OdtListLevel OdtStyles::listLevel(const QString& name, int level) const {
    const auto list = lists_.find(name);
    if (list != lists_.end()) {
        const auto found = list->second.find(level);
        if (found != list->second.end()) {
            return found->second;
        }
    }
    return {};
}

// Looks only at the named style and does not follow its parents. The same goes for the relative
// width, the cell look and the section columns below.
std::optional<double> OdtStyles::columnWidth(const QString& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second.width : std::nullopt;
}

std::optional<double> OdtStyles::relativeColumnWidth(const QString& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second.relativeWidth : std::nullopt;
}

std::optional<double> OdtStyles::tableWidth(const QString& name) const {
    return columnWidth(name);
}

OdtCellLook OdtStyles::cell(const QString& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second.cell : OdtCellLook{};
}

SectionColumns::Columns OdtStyles::sectionColumns(const QString& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second.columns : SectionColumns::Columns();
}

// Unlike listStyleOf(), this does not search the parents: a master page named by a parent style is
// not reported for its children.
QString OdtStyles::masterPageOf(const QString& paragraphStyle) const {
    const auto found = styles_.find(paragraphStyle);
    return found != styles_.end() ? found->second.masterPage : QString();
}

// Prefers the page called "Standard" even if it was not read first. Without any master page the
// result is empty, and pageLayoutOf() then returns its defaults.
QString OdtStyles::defaultMasterPage() const {
    return masterPages_.count(QStringLiteral("Standard")) ? QStringLiteral("Standard")
                                                          : firstMasterPage_;
}

OdtPageLayout OdtStyles::pageLayoutOf(const QString& masterPage) const {
    // Only an empty name falls back to the default master page. A name that is not known gives a
    // default layout, as does a master page whose layout was never defined.
    const auto master = masterPages_.find(masterPage.isEmpty() ? defaultMasterPage() : masterPage);
    if (master == masterPages_.end()) {
        return {};
    }
    const auto layout = pageLayouts_.find(master->second);
    return layout != pageLayouts_.end() ? layout->second : OdtPageLayout{};
}

}  // namespace kelvo
