#include "PageImage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "PopplerHandles.h"

namespace kelvo {

namespace {

struct Free {
    void operator()(unsigned char* memory) const { std::free(memory); }
};

// Truncated toward zero; anything that is not a finite, positive size gives 0.
int pixelsFor(double points, double scale) {
    const double pixels = std::trunc(points * scale);
    if (!std::isfinite(pixels) || pixels < 1 || pixels > 1e9) {
        return 0;
    }
    return static_cast<int>(pixels);
}

// Cairo's opaque pixels are native-endian 0xffRRGGBB words; the image writer takes RGB bytes.
std::optional<vips::VImage> rgbImageOf(cairo_surface_t* surface, int width, int height) {
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    std::unique_ptr<unsigned char, Free> rgb(static_cast<unsigned char*>(std::malloc(size)));
    if (!rgb) {
        return std::nullopt;
    }
    unsigned char* out = rgb.get();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
        }
    }
    try {
        vips::VImage image = vips::VImage::new_from_memory_steal(rgb.get(), size, width, height, 3,
                                                                 VIPS_FORMAT_UCHAR);
        rgb.release();  // the image frees it now
        return image.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    } catch (const vips::VError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<vips::VImage> ConvertEngine::pageImage(PopplerPage& page, double scale) {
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
    return rgbImageOf(surface.get(), width, height);
}

}  // namespace kelvo
