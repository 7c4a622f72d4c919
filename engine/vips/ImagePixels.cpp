/*
 * Brings libvips pictures to 8-bit sRGB or grey and lays transparent ones over white; a picture
 * that already qualifies is returned as it came.
 */
#include "ImagePixels.h"

namespace kelvo {

vips::VImage srgb8(const vips::VImage& image) {
    const VipsInterpretation kind = image.interpretation();
    const bool plain = kind == VIPS_INTERPRETATION_sRGB || kind == VIPS_INTERPRETATION_B_W;
    if (image.format() == VIPS_FORMAT_UCHAR && plain) {
        return image;
    }
    vips::VImage out = image.colourspace(VIPS_INTERPRETATION_sRGB);
    return out.format() == VIPS_FORMAT_UCHAR ? out : out.cast(VIPS_FORMAT_UCHAR);
}

vips::VImage ontoWhite(const vips::VImage& image) {
    if (!image.has_alpha()) {
        return image;
    }
    // The single background value is applied to each colour band, and flattening drops the alpha
    // band.
    return image.flatten(vips::VImage::option()->set("background", std::vector<double>{255}))
        .cast(VIPS_FORMAT_UCHAR);
}

}  // namespace kelvo
