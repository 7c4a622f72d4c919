#include "PageDrawing.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "PageImage.h"

namespace kelvo {

namespace {

// Cairo keeps a refused allocation as the surface's or the context's state, where a page that
// cannot be drawn would look like a damaged one: it is the want of memory, which the engine's
// boundary tells as such.
void throwIfOutOfMemory(cairo_status_t status) {
    if (status == CAIRO_STATUS_NO_MEMORY) {
        throw std::bad_alloc();
    }
}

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

void look(DrawnPage& drawn) {
    std::uint64_t repeats = 0;
    std::uint32_t colour = 0;
    for (int y = 0; y < drawn.height; ++y) {
        const std::uint32_t* in = drawn.row(y);
        for (int x = 0; x < drawn.width; ++x) {
            const std::uint32_t pixel = in[x];
            repeats += x > 0 && pixel == in[x - 1] ? 1 : 0;
            // Zero in both bytes where red, green and blue agree.
            colour |= ((pixel >> 16) ^ pixel) & 0xff;
            colour |= ((pixel >> 8) ^ pixel) & 0xff;
        }
    }
    const double pixels = static_cast<double>(drawn.width) * static_cast<double>(drawn.height);
    drawn.grey = colour == 0;
    drawn.photo = static_cast<double>(repeats) < photoRepeatShare * pixels;
}

}  // namespace

const std::uint32_t* DrawnPage::row(int y) const {
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
    return reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
}

std::optional<DrawnPage> drawPage(PopplerPage& page, double scale) {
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
    DrawnPage drawn{CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
                    width, height};
    throwIfOutOfMemory(cairo_surface_status(drawn.surface.get()));
    if (cairo_surface_status(drawn.surface.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    {
        const CairoContext context(cairo_create(drawn.surface.get()));
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        cairo_paint(context.get());
        cairo_scale(context.get(), scale, scale);
        poppler_page_render(&page, context.get());
        throwIfOutOfMemory(cairo_status(context.get()));
        if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
            return std::nullopt;
        }
    }
    cairo_surface_flush(drawn.surface.get());
    look(drawn);
    return drawn;
}

}  // namespace kelvo
