/*
 * Turns a decoded image into a one-page PDF through cairo. The pixels are decoded once into memory
 * and copied into a cairo image surface; for an opaque image with a JPEG quality given, an encoded
 * JPEG is attached to that surface too. The surface is then painted onto a PDF surface, whose
 * status is read only after it is finished. Errors from libvips on the way are rethrown as
 * ConvertError.
 */
#include "ImagePdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "SaverQuality.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"
#include "engine/vips/ImagePixels.h"

namespace kelvo {

namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

// libvips counts references on the area inside a blob, hence the cast.
void unrefBlob(VipsBlob* blob) {
    vips_area_unref(VIPS_AREA(blob));
}
using Blob = Owned<VipsBlob, unrefBlob>;

// Cairo's largest image side.
constexpr int maxCairoSide = 32767;

// The pixels as a cairo image: premultiplied native-endian ARGB when the image has alpha (the
// PDF gets a soft mask), plain RGB otherwise.
Surface cairoImageOf(const vips::VImage& image) {
    vips::VImage rgb = srgb8(image);
    // Grey images have one band, or two with alpha, while the copying loop reads three colours and
    // takes alpha from the fourth.
    if (rgb.bands() < 3) {
        rgb = rgb.colourspace(VIPS_INTERPRETATION_sRGB);
    }
    const bool alpha = rgb.has_alpha();
    // Premultiplying yields floats, so they are cast back to bytes: red 200 at alpha 128 becomes
    // about 100.
    if (alpha) {
        rgb = rgb.premultiply().cast(VIPS_FORMAT_UCHAR);
    }
    // Puts the pixels in one block without gaps between rows, which the offsets in the loop rely
    // on.
    rgb = rgb.copy_memory();
    const int width = rgb.width();
    const int height = rgb.height();
    Surface surface(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                               width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't create the PDF"));
    }
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards.
    cairo_surface_flush(surface.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgb.data());
    const int bands = rgb.bands();
    // Cairo may pad its rows, so target rows advance by stride, source rows by width times bands.
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uint8_t* rows = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = pixels + static_cast<std::size_t>(y) * width * bands;
        auto* to = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x, from += bands) {
            const std::uint32_t a = alpha ? from[3] : 0xFF;
            // Packed as a number, not as bytes, so the order suits either endianness: opaque red
            // is 0xFFFF0000.
            to[x] = (a << 24) | (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) |
                    from[2];
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Lets the PDF carry the picture as JPEG data instead of its pixels; cairo keeps a reference
// to the encoded bytes for as long as the surface lives.
void attachJpeg(cairo_surface_t* surface, const vips::VImage& image, double quality) {
    const Blob jpeg(image.jpegsave_buffer(
        vips::VImage::option()->set("Q", saverQuality(quality))->set("strip", true)));
    std::size_t length = 0;
    const void* bytes = vips_blob_get(jpeg.get(), &length);
    // A second reference for cairo, dropped by `release`; the one in `jpeg` ends with this
    // function.
    VipsArea* kept = vips_area_copy(VIPS_AREA(jpeg.get()));
    const auto release = [](void* area) { vips_area_unref(static_cast<VipsArea*>(area)); };
    if (cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG,
                                    static_cast<const unsigned char*>(bytes), length, release,
                                    kept) != CAIRO_STATUS_SUCCESS) {
        // Cairo does not call `release` when it refuses the data, so its reference is dropped
        // here.
        vips_area_unref(kept);
    }
}

}  // namespace

void writeImagePdf(const vips::VImage& image, const std::filesystem::path& file,
                   std::optional<double> jpegQuality) {
    const ConvertError failed("I couldn't create the PDF");
    // Checked before any pixel is decoded: a side of 32767 passes, 32768 is refused.
    if (image.width() > maxCairoSide || image.height() > maxCairoSide) {
        throw ConvertError(Sentence::counted(
            QT_TRANSLATE_N_NOOP(
                "Kelvo",
                "This image is too large for a PDF page: it may be at most %n pixels a side"),
            maxCairoSide));
    }
    Surface picture;
    try {
        // Decoded once: the source streams top to bottom and cannot be read twice.
        const vips::VImage pixels = srgb8(image).copy_memory();
        picture = cairoImageOf(pixels);
        if (jpegQuality && !pixels.has_alpha()) {
            attachJpeg(picture.get(), pixels, *jpegQuality);
        }
    } catch (const vips::VError&) {
        // The error buffer of libvips accumulates text, which would otherwise show up in a later
        // failure.
        vips_error_clear();
        throw failed;
    }
    // One pixel becomes one point (1/72 inch): 1440 by 720 pixels make a page of 20 by 10 inches.
    Surface pdf(cairo_pdf_surface_create(file.c_str(), image.width(), image.height()));
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
        throw failed;
    }
    {
        Cairo cairo(cairo_create(pdf.get()));
        cairo_set_source_surface(cairo.get(), picture.get(), 0, 0);
        cairo_paint(cairo.get());
        if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) {
            throw failed;
        }
    }
    // Finishing writes out what is left of the document, so a failed write, such as on a full
    // disk, may show only in the status after it.
    cairo_surface_finish(pdf.get());
    if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) {
        throw failed;
    }
}

}  // namespace kelvo
