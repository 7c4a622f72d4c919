#include "PageImage.h"

#include <cstdint>
#include <new>

#include "PageDrawing.h"
#include "engine/image/ImageWriter.h"
#include "engine/vips/VipsStartup.h"

namespace kelvo {

namespace {

// The image writer takes RGB bytes, or one grey byte a pixel for a page without colour (text,
// scans in grey): a third of the memory and of the work of the encoder, and a smaller file.
// The image is a plain memory image of libvips's own, made without any operation, so nothing
// but the caller holds a page's pixels. Marked as a rendered page (`renderedPageField`), and
// as a photo's (`photoPixelsField`) when it looks like one.
std::optional<vips::VImage> imageOf(const DrawnPage& drawn) {
    vips::VImage image(vips_image_new_memory());
    vips_image_init_fields(image.get_image(), drawn.width, drawn.height, drawn.grey ? 1 : 3,
                           VIPS_FORMAT_UCHAR, VIPS_CODING_NONE,
                           drawn.grey ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB, 1.0,
                           1.0);
    if (vips_image_write_prepare(image.get_image()) != 0) {
        // It only allocates the pixels, checked against the page limit before.
        vips_error_clear();
        throw std::bad_alloc();
    }
    for (int y = 0; y < drawn.height; ++y) {
        const std::uint32_t* in = drawn.row(y);
        unsigned char* out = VIPS_IMAGE_ADDR(image.get_image(), 0, y);
        if (drawn.grey) {
            for (int x = 0; x < drawn.width; ++x) {
                *out++ = static_cast<unsigned char>(in[x]);
            }
            continue;
        }
        for (int x = 0; x < drawn.width; ++x) {
            const std::uint32_t pixel = in[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    image.set(ConvertEngine::photoPixelsField, drawn.photo ? 1 : 0);
    image.set(ConvertEngine::renderedPageField, 1);
    return image;
}

}  // namespace

std::optional<vips::VImage> ConvertEngine::pageImage(PopplerPage& page, double scale) {
    // Pages may be drawn on several threads at once; libvips must be started before either.
    startVips();
    const std::optional<DrawnPage> drawn = drawPage(page, scale);
    return drawn ? imageOf(*drawn) : std::nullopt;
}

}  // namespace kelvo
