#include "PageImage.h"

#include <cmath>
#include <cstdint>

#include "engine/document/pdf/PopplerHandles.h"
#include "engine/image/ImageWriter.h"
#include "engine/vips/VipsStartup.h"

namespace kelvo {

namespace {

// Truncated toward zero; anything that is not a finite, positive size gives 0.
int pixelsFor(double points, double scale) {
    const double pixels = std::trunc(points * scale);
    if (!std::isfinite(pixels) || pixels < 1 || pixels > 1e9) {
        return 0;
    }
    return static_cast<int>(pixels);
}

// A page is a photo's when fewer than this share of its pixels repeat their left neighbour:
// text, rules and flat colour repeat most of theirs, a photo's grain few. Photos pack best
// after PNG's "up" filter (a rendered photo page 0.62 of its unfiltered size, at the same
// time), drawn pages unfiltered (a text page 1.2 to 1.4 times larger filtered).
constexpr double photoRepeatShare = 0.5;

// What the pixels of a drawn page are like, read before they are copied.
struct PageLook {
    bool grey = true;  // every pixel has equal red, green and blue
    bool photo = false;
};

PageLook lookOf(const unsigned char* rows, int stride, int width, int height) {
    std::uint64_t repeats = 0;
    std::uint32_t colour = 0;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = in[x];
            repeats += x > 0 && pixel == in[x - 1] ? 1 : 0;
            // Zero in both bytes where red, green and blue agree.
            colour |= ((pixel >> 16) ^ pixel) & 0xff;
            colour |= ((pixel >> 8) ^ pixel) & 0xff;
        }
    }
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    return {colour == 0, static_cast<double>(repeats) < photoRepeatShare * pixels};
}

// Cairo's opaque pixels are native-endian 0xffRRGGBB words; the image writer takes RGB bytes,
// or one grey byte a pixel for a page without colour (text, scans in grey): a third of the
// memory and of the work of the encoder, and a smaller file. The image is a plain memory image
// of libvips's own, made without any operation, so nothing but the caller holds a page's
// pixels. Marked as a rendered page (`renderedPageField`), and as a photo's
// (`photoPixelsField`) when it looks like one.
std::optional<vips::VImage> imageOf(cairo_surface_t* surface, int width, int height) {
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const PageLook look = lookOf(rows, stride, width, height);
    vips::VImage image(vips_image_new_memory());
    vips_image_init_fields(
        image.get_image(), width, height, look.grey ? 1 : 3, VIPS_FORMAT_UCHAR, VIPS_CODING_NONE,
        look.grey ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB, 1.0, 1.0);
    if (vips_image_write_prepare(image.get_image()) != 0) {
        vips_error_clear();
        return std::nullopt;
    }
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
        unsigned char* out = VIPS_IMAGE_ADDR(image.get_image(), 0, y);
        if (look.grey) {
            for (int x = 0; x < width; ++x) {
                *out++ = static_cast<unsigned char>(in[x]);
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = in[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    image.set(ConvertEngine::photoPixelsField, look.photo ? 1 : 0);
    image.set(ConvertEngine::renderedPageField, 1);
    return image;
}

}  // namespace

std::optional<vips::VImage> ConvertEngine::pageImage(PopplerPage& page, double scale) {
    // Pages may be drawn on several threads at once; libvips must be started before either.
    startVips();
    // Poppler gives the size of the page as it is shown, its rotation already applied.
    double drawnWidth = 0;
    double drawnHeight = 0;
    poppler_page_get_size(&page, &drawnWidth, &drawnHeight);
    const int width = pixelsFor(drawnWidth, scale);
    if (width <= 0) {
        return std::nullopt;
    }
    const int height = pixelsFor(drawnHeight, scale);
    if (height <= 0) {
        return std::nullopt;
    }
    if (static_cast<double>(width) * height > maxPagePixels) {
        return std::nullopt;
    }
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    {
        const CairoContext context(cairo_create(surface.get()));
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        cairo_paint(context.get());
        cairo_scale(context.get(), scale, scale);
        poppler_page_render(&page, context.get());
        if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
            return std::nullopt;
        }
    }
    cairo_surface_flush(surface.get());
    return imageOf(surface.get(), width, height);
}

}  // namespace kelvo
