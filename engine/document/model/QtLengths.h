#pragma once

// The unit of every length in styled text: CSS pixels, 96 to the inch, as Qt's HTML reader
// makes them. Paragraph margins, indents, spacing, fixed and minimum line heights, tab
// stops, pictures, tables, their cells and borders are all kept in it; the readers convert
// what a document states into it, and the writers convert back from it.

namespace kelvo::QtLengths {

inline constexpr double pixelsPerInch = 96;
inline constexpr double pixelsPerPoint = pixelsPerInch / 72;
/// Office documents count twips, twentieths of a point: 1440 to the inch, 15 to the pixel.
inline constexpr double twipsPerPixel = 1440 / pixelsPerInch;

/// A length in twips, in pixels.
constexpr double pixelsOfTwips(double twips) {
    return twips / twipsPerPixel;
}

/// A length in pixels, in twips (unrounded).
constexpr double twipsOfPixels(double pixels) {
    return pixels * twipsPerPixel;
}

}  // namespace kelvo::QtLengths
