/*
 * Turns a number with a unit suffix into points by a table of factors, and gives nullopt for what
 * it can't read or finds too large.
 */
#include "OdtLength.h"

#include <QString>
#include <cmath>

namespace kelvo {

namespace {

struct Unit {
    const char16_t* name;
    double points;
};

// No name here is the ending of another, so their order does not matter.
constexpr Unit units[] = {{u"pt", 1.0},  {u"cm", 72.0 / 2.54}, {u"mm", 72.0 / 25.4}, {u"in", 72.0},
                          {u"pc", 12.0}, {u"px", 72.0 / 96.0}, {u"inch", 72.0}};

// Longer than any page a printer takes: larger lengths are damage, not layout.
constexpr double largestPoints = 14400;

}  // namespace

std::optional<double> OdtLength::points(QStringView length) {
    const QStringView trimmed = length.trimmed();
    for (const Unit& unit : units) {
        const QStringView name(unit.name);
        if (trimmed.endsWith(name)) {
            bool ok = false;
            // "2.54cm" leaves 2.54, which times 72 / 2.54 is 72 points; a bare "cm" fails here.
            const double value = trimmed.chopped(name.size()).toDouble(&ok);
            if (ok && std::isfinite(value) && std::abs(value * unit.points) <= largestPoints) {
                return value * unit.points;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace kelvo
