#include "Redraw.h"

#include "engine/core/ConvertError.h"
#include "engine/vips/ImagePixels.h"

namespace kelvo {

vips::VImage ConvertEngine::redraw(const vips::VImage& image, bool white, bool quarterTurn) {
    try {
        vips::VImage out = srgb8(image);
        if (white) {
            out = ontoWhite(out);
        }
        if (quarterTurn) {
            // A turn reads the source out of order; the decoder streams top to bottom.
            out = out.copy_memory().rot90();
        }
        return out;
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't redraw this image"));
    }
}

}  // namespace kelvo
