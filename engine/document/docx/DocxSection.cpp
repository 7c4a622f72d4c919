/*
 * Turns a section's properties into page measures in points and works out the text width from
 * them. readSection makes one forward pass over the element and holds what it reads within fixed
 * bounds. It weighs the margins against the paper after the pass, when both are known. Paper or
 * margins left empty make columnWidth return the caller's fallback.
 */
#include "DocxSection.h"

#include <algorithm>
#include <cmath>

#include "engine/document/model/OfficeUnits.h"
#include "engine/document/model/RunLook.h"

namespace kelvo {

namespace {

using OfficeUnits::twipsPerPoint;
// From a business card to a poster: anything else is taken for a fault.
constexpr double smallestPaper = 72;
constexpr double largestPaper = 4 * 1584;

// A twip is a twentieth of a point, so 12240 twips give 612 points. Text that is not a number
// gives nothing, which leaves the default to the caller.
std::optional<double> pointsOf(const SafeXmlReader& reader, QStringView name) {
    bool ok = false;
    const double twips = reader.attribute(name).toDouble(&ok);
    return ok ? std::optional(twips / twipsPerPoint) : std::nullopt;
}

}  // namespace

double DocxSection::columnWidth(double fallback) const {
    if (!paper || !margins) {
        return fallback;
    }
    // Paper of 612 points with side margins of 72 leaves 468. The floor of 36 matters for sections
    // not filled by readSection, which already drops margins that leave less.
    return std::max(paper->width() - margins->left() - margins->right(), smallestPaper / 2);
}

DocxSection readSection(SafeXmlReader& reader) {
    DocxSection section;
    const int depth = reader.depth();
    while (reader.next() && reader.depth() >= depth) {
        if (!reader.isStart()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"w:pgSz") {
            const auto width = pointsOf(reader, u"w:w");
            const auto height = pointsOf(reader, u"w:h");
            if (width && height) {
                section.paper = QSizeF(std::clamp(*width, smallestPaper, largestPaper),
                                       std::clamp(*height, smallestPaper, largestPaper));
            }
        } else if (name == u"w:pgMar") {
            // A negative top or bottom margin lets the header grow into the text; its size
            // is still the margin's.
            const auto side = [&](QStringView attribute) {
                // A side that is missing or unreadable counts as 72 points, one inch.
                return std::clamp(std::abs(pointsOf(reader, attribute).value_or(72)), 0.0,
                                  largestPaper / 4);
            };
            section.margins =
                QMarginsF(side(u"w:left"), side(u"w:top"), side(u"w:right"), side(u"w:bottom"));
        } else if (name == u"w:headerReference" || name == u"w:footerReference") {
            const QString type = reader.attribute(u"w:type");
            const bool header = name == u"w:headerReference";
            if (type == u"first") {
                (header ? section.firstHeaderId : section.firstFooterId) =
                    reader.attribute(u"r:id");
            } else if (type == u"even") {
                (header ? section.evenHeaderId : section.evenFooterId) = reader.attribute(u"r:id");
            } else {
                (header ? section.headerId : section.footerId) = reader.attribute(u"r:id");
            }
        } else if (name == u"w:titlePg") {
            section.ownFirstPage = switchedOn(reader.attribute(u"w:val"));
        } else if (name == u"w:cols") {
            // Columns of unequal widths are set as equal ones.
            bool ok = false;
            const int count = reader.attribute(u"w:num").toInt(&ok);
            // A count that cannot be read means a single column.
            section.columns.count = ok ? std::clamp(count, 1, SectionColumns::maxCount) : 1;
            section.columns.gap =
                std::clamp(pointsOf(reader, u"w:space").value_or(SectionColumns::defaultGap), 0.0,
                           largestPaper / 4);
        } else if (name == u"w:type") {
            // Any other kind of break starts a new page, and a section without this element keeps
            // the default of true.
            section.startsNewPage = reader.attribute(u"w:val") != u"continuous";
        }
    }
    if (section.paper && section.margins) {
        // Margins that leave no room for text are not kept.
        const QMarginsF& m = *section.margins;
        // On paper 200 points wide, side margins of 90 and 90 come to more than the 164 allowed,
        // so all four margins go and columnWidth uses its fallback.
        if (m.left() + m.right() > section.paper->width() - smallestPaper / 2 ||
            m.top() + m.bottom() > section.paper->height() - smallestPaper / 2) {
            section.margins.reset();
        }
    }
    return section;
}

}  // namespace kelvo
