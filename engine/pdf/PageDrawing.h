#pragma once

#include <poppler.h>

#include <cstdint>
#include <optional>

#include "engine/document/pdf/PopplerHandles.h"

namespace kelvo {

/// A page drawn by cairo on opaque white: native-endian 0xffRRGGBB words, row by row, and what
/// its pixels are like, read once while they are fresh.
struct DrawnPage {
    CairoSurface surface;
    int width = 0;
    int height = 0;
    bool grey = true;    ///< every pixel has equal red, green and blue
    bool photo = false;  ///< few pixels repeat their left neighbour, as in a photo's grain

    const std::uint32_t* row(int y) const;
};

/// The page drawn upright (its rotation applied), `scale` device pixels per point; none when
/// the page has no drawable area or no bitmap could be made.
std::optional<DrawnPage> drawPage(PopplerPage& page, double scale);

}  // namespace kelvo
