#pragma once

// The units Office Open XML counts lengths in.

namespace kelvo::OfficeUnits {

/// Twentieths of a point ("twips"): page sizes, margins, indents, spacing, table widths.
inline constexpr double twipsPerPoint = 20;
/// English metric units: the sizes of drawings.
inline constexpr double emuPerPoint = 12700;
/// Border widths count eighths of a point.
inline constexpr double eighthsPerPoint = 8;
/// Word keeps no length above 22 inches.
inline constexpr int maxTwips = 31680;

}  // namespace kelvo::OfficeUnits
