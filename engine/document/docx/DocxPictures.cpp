/*
 * Reads a picture's size and description from the attributes of the element the reader stands on,
 * without moving the reader. DrawingML lengths are divided by emuPerPoint, while VML lengths are
 * parsed from a CSS-like style and converted by unit. Both pass through bounded(), which turns
 * negative sides into 0 and caps large ones at largestSide.
 */
#include "DocxPictures.h"

#include <algorithm>

#include "engine/document/model/OfficeUnits.h"

namespace kelvo::DocxPictures {

namespace {

using OfficeUnits::emuPerPoint;
// No page is larger than a poster; a larger picture is scaled to its column anyway.
constexpr double largestSide = 14400;

double bounded(double points) {
    return std::clamp(points, 0.0, largestSide);
}

/// A VML length ("72pt", "1in", "2.5cm", "96px", "3mm"), in points; 0 when unknown.
double vmlPoints(QStringView length) {
    static constexpr struct {
        const char16_t* unit;
        double points;
    } units[] = {{u"pt", 1},         {u"in", 72},   {u"cm", 72 / 2.54},
                 {u"mm", 72 / 25.4}, {u"px", 0.75}, {u"pc", 12}};
    for (const auto& [unit, points] : units) {
        if (length.endsWith(unit)) {
            bool ok = false;
            // Dropping two characters relies on every unit in the table being two long: "2.5cm"
            // leaves 2.5, about 70.9 points.
            const double value = length.chopped(2).trimmed().toDouble(&ok);
            return ok ? bounded(value * points) : 0;
        }
    }
    // An unlisted unit such as "50%" also lands here, fails to parse and gives 0.
    bool ok = false;
    const double value = length.trimmed().toDouble(&ok);  // no unit: pixels
    return ok ? bounded(value * 0.75) : 0;
}

}  // namespace

QSizeF extentOf(const SafeXmlReader& reader) {
    bool wide = false;
    bool high = false;
    const double width = reader.attribute(u"cx").toDouble(&wide);
    const double height = reader.attribute(u"cy").toDouble(&high);
    if (!wide || !high) {
        return {};
    }
    return {bounded(width / emuPerPoint), bounded(height / emuPerPoint)};
}

QString descriptionOf(const SafeXmlReader& reader) {
    QString description = reader.attribute(u"descr").simplified();
    // A description of only white space is empty once simplified, so the title replaces it.
    if (description.isEmpty()) {
        description = reader.attribute(u"title").simplified();
    }
    return description;
}

QSizeF shapeSizeOf(const SafeXmlReader& reader) {
    QSizeF size;
    const QString style = reader.attribute(u"style");
    for (QStringView declaration : QStringView(style).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0) {
            continue;
        }
        const QStringView property = declaration.left(colon).trimmed();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        if (property == u"width") {
            size.setWidth(vmlPoints(value));
        } else if (property == u"height") {
            size.setHeight(vmlPoints(value));
        }
    }
    // QSizeF starts at -1 by -1, so a style stating just one side gives no size.
    return size.isEmpty() ? QSizeF() : size;
}

}  // namespace kelvo::DocxPictures
