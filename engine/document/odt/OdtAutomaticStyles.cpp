/*
 * Collects the looks of an ODF document's paragraphs, runs, lists, tables and pictures as
 * automatic styles and writes them as XML. Most looks are built as a Style, a family with ordered
 * attribute lists, and named() gives equal ones a single shared name for the content to refer to.
 * Lists go a separate way, keyed by the list rather than by its look. Both kinds gather in
 * creation order until write or writeStyles puts them out, so names must be asked for before that:
 * a style requested later is not in what was written.
 */
#include "OdtAutomaticStyles.h"

#include <tuple>

#include "engine/document/model/OfficeUnits.h"

namespace kelvo {

namespace {

using Attributes = std::vector<std::pair<QString, QString>>;

// Keeps two decimals, with a point whatever the locale: 10.5 gives "10.50pt". Styles are compared
// by these strings, so widths of 72.001 and 72.004 both become "72.00pt" and share a style.
QString points(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("pt");
}

// At 20 twips to the point, 720 twips give "36.00pt". Negative values keep their sign, which
// hanging first lines rely on.
QString pointsOfTwips(int twips) {
    return points(twips / OfficeUnits::twipsPerPoint);
}

/// A family as fo:font-family takes it: quoted when it holds a blank.
QString family(const QString& name) {
    return name.contains(u' ') ? u'\'' + name + u'\'' : name;
}

// Empty when no centre, justify or right flag is set; paragraph() then writes no fo:text-align and
// the parent style's alignment stands.
QString alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) {
        return QStringLiteral("center");
    }
    if (alignment & Qt::AlignJustify) {
        return QStringLiteral("justify");
    }
    if (alignment & Qt::AlignRight) {
        return QStringLiteral("end");
    }
    return {};
}

QString numberFormatOf(QTextListFormat::Style style) {
    switch (style) {
        case QTextListFormat::ListLowerAlpha:
            return QStringLiteral("a");
        case QTextListFormat::ListUpperAlpha:
            return QStringLiteral("A");
        case QTextListFormat::ListLowerRoman:
            return QStringLiteral("i");
        case QTextListFormat::ListUpperRoman:
            return QStringLiteral("I");
        // Decimal lists end up here. Bullet styles would too, but writeStyles sorts them out with
        // isBullet first.
        default:
            return QStringLiteral("1");
    }
}

bool isBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// List levels indent by a quarter inch each, the label hanging in the last quarter.
constexpr double levelIndent = 18;
// Levels are written for indexes 0 to 9, so an item's own numbering appears only if its level lies
// in that range.
constexpr int listLevels = 10;

}  // namespace

// Orders styles field by field so that they can be looked up by content. The property lists
// compare in sequence: the same attributes in another order make a different style, so the methods
// that build them must keep to a fixed order of appending.
bool OdtAutomaticStyles::Style::operator<(const Style& other) const {
    return std::tie(family, parent, masterPage, properties) <
           std::tie(other.family, other.parent, other.masterPage, other.properties);
}

// Returns the name of an equal style if there is one, otherwise registers this one. Numbers run
// separately for each stem and advance only for new styles, so after the prefix come P1, P2 for
// paragraphs and T1, T2 for runs, without gaps.
QString OdtAutomaticStyles::named(const char* stem, Style style) {
    const auto known = styles_.find(style);
    if (known != styles_.end()) {
        return known->second;
    }
    QString name =
        prefix_ + QString::fromLatin1(stem) + QString::number(++counts_[QString::fromLatin1(stem)]);
    // The map takes a copy as its key before the next line moves the style away; swapping the two
    // would store an emptied key. The second container is there because the map sorts by content
    // and loses the order of creation.
    styles_.emplace(style, name);
    ordered_.emplace_back(name, std::move(style));
    return name;
}

// Builds a style holding only what the paragraph states beyond its parent. Unlike run(), it
// returns a name even when nothing is stated, because the parent and the master page still have to
// be carried. The master page is part of the comparison, so paragraphs that look alike but name
// different pages get separate styles.
QString OdtAutomaticStyles::paragraph(const RichParagraph& paragraph, const QString& masterPage) {
    Attributes properties;
    const QString align = alignmentOf(paragraph.alignment);
    if (!align.isEmpty()) {
        properties.emplace_back(QStringLiteral("fo:text-align"), align);
    }
    // Zero is not written, so the parent style's margin applies in that case; the same goes for
    // the space after and the side indents.
    if (paragraph.spaceBeforeTwips > 0) {
        properties.emplace_back(QStringLiteral("fo:margin-top"),
                                pointsOfTwips(paragraph.spaceBeforeTwips));
    }
    if (paragraph.spaceAfterTwips > 0) {
        properties.emplace_back(QStringLiteral("fo:margin-bottom"),
                                pointsOfTwips(paragraph.spaceAfterTwips));
    }
    // A list item's indents are its list level's.
    if (!paragraph.list) {
        if (paragraph.leftIndentTwips > 0) {
            properties.emplace_back(QStringLiteral("fo:margin-left"),
                                    pointsOfTwips(paragraph.leftIndentTwips));
        }
        // Tested against zero rather than for being positive, since a hanging first line is
        // negative: -360 twips give "-18.00pt".
        if (paragraph.firstLineIndentTwips != 0) {
            properties.emplace_back(QStringLiteral("fo:text-indent"),
                                    pointsOfTwips(paragraph.firstLineIndentTwips));
        }
    }
    if (paragraph.rightIndentTwips > 0) {
        properties.emplace_back(QStringLiteral("fo:margin-right"),
                                pointsOfTwips(paragraph.rightIndentTwips));
    }
    // The unit of lineHeight depends on its type: a percentage for proportional heights, twips for
    // the other two. So 150 becomes "150%", while a fixed 480 becomes "24.00pt". Any other type
    // writes nothing and keeps the parent's line height.
    switch (paragraph.lineHeightType) {
        case QTextBlockFormat::ProportionalHeight:
            properties.emplace_back(QStringLiteral("fo:line-height"),
                                    QString::number(paragraph.lineHeight) + u'%');
            break;
        case QTextBlockFormat::FixedHeight:
            properties.emplace_back(QStringLiteral("fo:line-height"),
                                    pointsOfTwips(paragraph.lineHeight));
            break;
        case QTextBlockFormat::MinimumHeight:
            properties.emplace_back(QStringLiteral("style:line-height-at-least"),
                                    pointsOfTwips(paragraph.lineHeight));
            break;
        default:
            break;
    }
    if (paragraph.pageBreakBefore) {
        properties.emplace_back(QStringLiteral("fo:break-before"), QStringLiteral("page"));
    }
    if (paragraph.rightToLeft) {
        properties.emplace_back(QStringLiteral("style:writing-mode"), QStringLiteral("rl-tb"));
    }
    Style style;
    style.family = QStringLiteral("paragraph");
    // Levels above 6 share the sixth heading style, so level 8 gives Heading_20_6, and level 0 is
    // body text. The _20_ stands for a space in an ODF style name. writeStyles does not define
    // these parents, so the document's common styles have to.
    style.parent =
        paragraph.headingLevel > 0
            ? QStringLiteral("Heading_20_%1").arg(std::clamp(paragraph.headingLevel, 1, 6))
            : QStringLiteral("Standard");
    style.masterPage = masterPage;
    // Skipped when nothing was stated, so that no empty properties element is written.
    if (!properties.empty()) {
        style.properties.emplace_back(QStringLiteral("style:paragraph-properties"),
                                      std::move(properties));
    }
    return named("P", std::move(style));
}

// Gives the text style for a run, or an empty name when the run states nothing, in which case no
// style is registered. Callers must check for the empty name before referring to it.
QString OdtAutomaticStyles::run(const RichRun& run) {
    Attributes properties;
    QString face = run.family;
    // A run known only to be fixed pitch gets the default monospace family; a family the run names
    // itself takes precedence.
    if (face.isEmpty() && run.fixedPitch) {
        face = QString::fromLatin1(monospaceFamily);
    }
    if (!face.isEmpty()) {
        // ODF keeps separate font attributes for Western, Asian and complex scripts. Family, size,
        // weight and slant are each written three times, or text in the other scripts would not
        // take them on.
        properties.emplace_back(QStringLiteral("fo:font-family"), family(face));
        properties.emplace_back(QStringLiteral("style:font-family-asian"), family(face));
        properties.emplace_back(QStringLiteral("style:font-family-complex"), family(face));
    }
    if (run.fixedPitch) {
        properties.emplace_back(QStringLiteral("style:font-pitch"), QStringLiteral("fixed"));
    }
    if (run.pointSize > 0) {
        properties.emplace_back(QStringLiteral("fo:font-size"), points(run.pointSize));
        properties.emplace_back(QStringLiteral("style:font-size-asian"), points(run.pointSize));
        properties.emplace_back(QStringLiteral("style:font-size-complex"), points(run.pointSize));
    }
    if (run.bold) {
        for (const char* name :
             {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex"}) {
            properties.emplace_back(QString::fromLatin1(name), QStringLiteral("bold"));
        }
    }
    if (run.italic) {
        for (const char* name :
             {"fo:font-style", "style:font-style-asian", "style:font-style-complex"}) {
            properties.emplace_back(QString::fromLatin1(name), QStringLiteral("italic"));
        }
    }
    if (run.underline) {
        properties.emplace_back(QStringLiteral("style:text-underline-style"),
                                QStringLiteral("solid"));
        properties.emplace_back(QStringLiteral("style:text-underline-width"),
                                QStringLiteral("auto"));
        properties.emplace_back(QStringLiteral("style:text-underline-color"),
                                QStringLiteral("font-color"));
    }
    if (run.strikeOut) {
        properties.emplace_back(QStringLiteral("style:text-line-through-style"),
                                QStringLiteral("solid"));
    }
    // Superscript wins if both flags are set. The percentage is the size of the raised or lowered
    // text relative to the font.
    if (run.superscript || run.subscript) {
        properties.emplace_back(
            QStringLiteral("style:text-position"),
            run.superscript ? QStringLiteral("super 58%") : QStringLiteral("sub 58%"));
    }
    if (run.colour) {
        properties.emplace_back(QStringLiteral("fo:color"), run.colour->name(QColor::HexRgb));
    }
    // This check has to come before the style is built, as named() would register a style without
    // properties like any other.
    if (properties.empty()) {
        return {};
    }
    Style style;
    style.family = QStringLiteral("text");
    style.properties.emplace_back(QStringLiteral("style:text-properties"), std::move(properties));
    return named("T", std::move(style));
}

// The first item seen of a list settles the style for the whole list: its level, number style,
// prefix and suffix are the ones written. Later items of the same list get the same name back,
// whatever they state themselves.
QString OdtAutomaticStyles::list(const RichListItem& item) {
    const auto known = lists_.find(item.list);
    if (known != lists_.end()) {
        return known->second;
    }
    // The number is taken before the list is added, so the first list is L1. It is independent of
    // the counters in named(), which no caller uses with the stem L.
    QString name = prefix_ + QStringLiteral("L") + QString::number(lists_.size() + 1);
    lists_.emplace(item.list, name);
    listStyles_.emplace_back(name, item);
    return name;
}

QString OdtAutomaticStyles::table(double width) {
    Style style;
    style.family = QStringLiteral("table");
    style.properties.push_back({QStringLiteral("style:table-properties"),
                                {{QStringLiteral("style:width"), points(width)},
                                 {QStringLiteral("table:align"), QStringLiteral("left")}}});
    return named("Table", std::move(style));
}

// Columns of equal width share one style, also across tables, since the width is all that tells
// them apart.
QString OdtAutomaticStyles::column(double width) {
    Style style;
    style.family = QStringLiteral("table-column");
    style.properties.push_back({QStringLiteral("style:table-column-properties"),
                                {{QStringLiteral("style:column-width"), points(width)}}});
    return named("Column", std::move(style));
}

QString OdtAutomaticStyles::cell(double borderWidth, const QColor& borderColour,
                                 const std::optional<QColor>& background) {
    Attributes properties = {{QStringLiteral("fo:padding"), QStringLiteral("2.00pt")}};
    // A width of zero or less is written as an explicit "none" rather than left out. A black
    // border of half a point becomes "0.50pt solid #000000".
    properties.emplace_back(QStringLiteral("fo:border"),
                            borderWidth > 0 ? points(borderWidth) + QStringLiteral(" solid ") +
                                                  borderColour.name(QColor::HexRgb)
                                            : QStringLiteral("none"));
    // Without a background the attribute is left out, and the cell differs in style from one
    // filled with white.
    if (background) {
        properties.emplace_back(QStringLiteral("fo:background-color"),
                                background->name(QColor::HexRgb));
    }
    Style style;
    style.family = QStringLiteral("table-cell");
    style.properties.emplace_back(QStringLiteral("style:table-cell-properties"),
                                  std::move(properties));
    return named("Cell", std::move(style));
}

// Takes no arguments, so repeated calls find the same style and all pictures share one name. The
// frame stands on the text baseline, which places a picture in the line like a character.
QString OdtAutomaticStyles::pictureFrame() {
    Style style;
    style.family = QStringLiteral("graphic");
    style.properties.push_back({QStringLiteral("style:graphic-properties"),
                                {{QStringLiteral("style:vertical-pos"), QStringLiteral("top")},
                                 {QStringLiteral("style:vertical-rel"), QStringLiteral("baseline")},
                                 {QStringLiteral("fo:border"), QStringLiteral("none")}}});
    return named("Frame", std::move(style));
}

void OdtAutomaticStyles::write(QXmlStreamWriter& xml) const {
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    writeStyles(xml);
    xml.writeEndElement();
}

// Writes the styles without the enclosing element, for a caller that has opened one itself;
// write() adds it. Nothing is cleared, so a second call repeats what is registered at that time.
void OdtAutomaticStyles::writeStyles(QXmlStreamWriter& xml) const {
    for (const auto& [name, style] : ordered_) {
        xml.writeStartElement(QStringLiteral("style:style"));
        xml.writeAttribute(QStringLiteral("style:name"), name);
        xml.writeAttribute(QStringLiteral("style:family"), style.family);
        if (!style.parent.isEmpty()) {
            xml.writeAttribute(QStringLiteral("style:parent-style-name"), style.parent);
        }
        if (!style.masterPage.isEmpty()) {
            xml.writeAttribute(QStringLiteral("style:master-page-name"), style.masterPage);
        }
        for (const auto& [element, attributes] : style.properties) {
            // Attributes written after an empty element still belong to it until the next element
            // starts, and it needs no end call. The end call after this loop therefore closes
            // style:style.
            xml.writeEmptyElement(element);
            for (const auto& [attribute, value] : attributes) {
                xml.writeAttribute(attribute, value);
            }
        }
        xml.writeEndElement();
    }
    for (const auto& [name, item] : listStyles_) {
        xml.writeStartElement(QStringLiteral("text:list-style"));
        xml.writeAttribute(QStringLiteral("style:name"), name);
        for (int level = 0; level < listLevels; ++level) {
            // The list's own level looks as it does; the others, which its items never use,
            // count in decimals or show its bullet.
            const bool own = level == item.level;
            // Depends on the item's style alone, so a bullet list has the same mark at all its
            // levels, while a numbered list differs at its own level.
            const bool bullet = isBullet(item.style);
            if (bullet) {
                xml.writeStartElement(QStringLiteral("text:list-level-style-bullet"));
                const QString mark = item.style == QTextListFormat::ListCircle ? QStringLiteral("◦")
                                     : item.style == QTextListFormat::ListSquare
                                         ? QStringLiteral("▪")
                                         : QStringLiteral("•");
                xml.writeAttribute(QStringLiteral("text:level"), QString::number(level + 1));
                xml.writeAttribute(QStringLiteral("text:bullet-char"), mark);
            } else {
                xml.writeStartElement(QStringLiteral("text:list-level-style-number"));
                xml.writeAttribute(QStringLiteral("text:level"), QString::number(level + 1));
                // For lower-case letters with prefix "(" and suffix ")", the item's own level
                // reads "(a)" and the others "1.". The suffix is written even when empty, the
                // prefix only when there is one.
                if (own && !item.numberPrefix.isEmpty()) {
                    xml.writeAttribute(QStringLiteral("style:num-prefix"), item.numberPrefix);
                }
                xml.writeAttribute(QStringLiteral("style:num-suffix"),
                                   own ? item.numberSuffix : QStringLiteral("."));
                xml.writeAttribute(QStringLiteral("style:num-format"),
                                   own ? numberFormatOf(item.style) : QStringLiteral("1"));
            }
            xml.writeStartElement(QStringLiteral("style:list-level-properties"));
            xml.writeAttribute(QStringLiteral("text:list-level-position-and-space-mode"),
                               QStringLiteral("label-alignment"));
            xml.writeEmptyElement(QStringLiteral("style:list-level-label-alignment"));
            xml.writeAttribute(QStringLiteral("text:label-followed-by"), QStringLiteral("listtab"));
            // The tab stop equals the left margin, so text after the label lines up with the lines
            // below it. At level index 2 the margin is 54 points and the indent of -18 puts the
            // label at 36.
            xml.writeAttribute(QStringLiteral("text:list-tab-stop-position"),
                               points(levelIndent * (level + 1)));
            xml.writeAttribute(QStringLiteral("fo:text-indent"), points(-levelIndent));
            xml.writeAttribute(QStringLiteral("fo:margin-left"), points(levelIndent * (level + 1)));
            // Closes the level properties, not the label alignment, which was written as an empty
            // element.
            xml.writeEndElement();  // list-level-properties
            xml.writeEndElement();  // list-level-style
        }
        xml.writeEndElement();  // list-style
    }
}

}  // namespace kelvo
