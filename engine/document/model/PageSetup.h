#pragma once

// The page set-up of document PDFs that state no page of their own, in points (72 per inch).

namespace kelvo::PageSetup {

inline constexpr double paperWidth = 595;                         // A4
inline constexpr double paperHeight = 842;                        // A4
inline constexpr double margin = 56;                              // on all four sides
inline constexpr double columnWidth = paperWidth - 2 * margin;    // 483
inline constexpr double columnHeight = paperHeight - 2 * margin;  // 730

}  // namespace kelvo::PageSetup
