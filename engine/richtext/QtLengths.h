#pragma once

// The units of lengths in styled text. Qt sizes pictures, tables, their cells and borders in
// CSS pixels, 96 to the inch, and scales them to the device it draws on; paragraph margins
// and indents are kept in points, as every reader and writer here counts them.

namespace kelvo::QtLengths {

inline constexpr double pixelsPerPoint = 96.0 / 72.0;

}  // namespace kelvo::QtLengths
