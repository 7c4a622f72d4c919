#pragma once

// Qt lays out pictures, margins, indents and table borders in units of 1/96 inch, scaled to
// the page's resolution; documents state their lengths in points.

namespace kelvo {

inline constexpr double layoutUnitsPerPoint = 96.0 / 72.0;

}  // namespace kelvo
