#pragma once

#include <poppler.h>
#include <vips/vips8>

#include <optional>

namespace kelvo {

/// Device pixels per PDF point for every page image.
inline constexpr double pageImageScale = 2.0;

/// Compression quality of every page image.
inline constexpr double pageImageQuality = 0.9;

/// The largest page bitmap drawn: 100 million pixels, about 400 MB while drawing. Bigger pages
/// count as pages without a drawable area, so a damaged or absurd page box cannot exhaust memory.
inline constexpr double maxPagePixels = 100e6;

/// The most pages one conversion draws (as page images, or to read a scan's text): at a
/// second or so a page, more would run for hours.
inline constexpr int maxDrawnPages = 10000;

namespace ConvertEngine {

/// The page drawn upright (its rotation applied) on opaque white, as an sRGB image of 8-bit
/// RGB pixels, or of 8-bit grey ones (B_W) when no pixel has a colour; `scale` device pixels per
/// point; none when the page has no drawable area or no bitmap could be made.
std::optional<vips::VImage> pageImage(PopplerPage& page, double scale);

}  // namespace ConvertEngine

}  // namespace kelvo
