#pragma once

// Lengths as OpenDocument writes them ("2.54cm", "0.5in", "12pt", "3mm").

#include <QStringView>
#include <optional>

namespace kelvo::OdtLength {

/// `length` in points; nullopt when it has no known unit or is not a finite number below
/// a few metres (a percentage has no length of its own).
std::optional<double> points(QStringView length);

}  // namespace kelvo::OdtLength
