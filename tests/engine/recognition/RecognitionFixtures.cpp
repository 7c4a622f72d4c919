/*
 * Draws the pictures the recognition tests read: QR codes, rows of codes, printed lines and empty
 * pages. Each drawing function starts libvips itself, so a test can call any of them first;
 * sideBySide only joins images that already exist. The drawn images are 8-bit, single-band and
 * marked as grey, with 0 for black and 255 for white, and the tests rely on this when they invert
 * them or turn them into an alpha band.
 */
#include "RecognitionFixtures.h"

// ZXing's headers look at this macro, so it has to stand above their includes.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "engine/vips/VipsStartup.h"

namespace kelvo::test {

namespace {

// White around each code, as printed codes have it, so that codes side by side stay apart.
constexpr int quietZone = 32;

}  // namespace

vips::VImage qrCode(const std::string& payload, int size) {
    ConvertEngine::startVips();
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(4)
                                        .encode(payload, size, size);
    // The buffer follows the matrix's own width and height rather than `size`, so the loops below
    // fit whatever the writer returned.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(matrix.width()) * matrix.height());
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            pixels[static_cast<std::size_t>(y) * matrix.width() + x] = matrix.get(x, y) ? 0 : 255;
        }
    }
    // Rendered into memory of its own before `pixels` goes away (copy_memory alone would
    // keep pointing at a buffer that is already in memory).
    const vips::VImage borrowed = vips::VImage::new_from_memory(
        pixels.data(), pixels.size(), matrix.width(), matrix.height(), 1, VIPS_FORMAT_UCHAR);
    // Adding 0 yields float pixels, hence the cast back to 8 bits. The border then widens a 240
    // pixel matrix to 240 + 2 * 32 = 304 pixels each way.
    return (borrowed + 0)
        .cast(VIPS_FORMAT_UCHAR)
        .copy_memory()
        .embed(quietZone, quietZone, matrix.width() + 2 * quietZone,
               matrix.height() + 2 * quietZone,
               vips::VImage::option()->set("extend", VIPS_EXTEND_WHITE))
        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W));
}

// Needs at least one image, as front() on an empty vector is undefined. `expand` keeps the full
// height when the images differ in height, and the background fills the gap with white.
vips::VImage sideBySide(const std::vector<vips::VImage>& images) {
    vips::VImage row = images.front();
    for (std::size_t i = 1; i < images.size(); ++i) {
        row = row.join(images[i], VIPS_DIRECTION_HORIZONTAL,
                       vips::VImage::option()->set("expand", true)->set("background", 255.0));
    }
    return row;
}

vips::VImage printedLines(const std::vector<std::string>& lines) {
    ConvertEngine::startVips();
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    // libvips reads the string as Pango markup, so a `<` or `&` in a line would not be printed as
    // it stands. At 200 dpi a 12 point font is about 33 pixels high.
    const vips::VImage ink = vips::VImage::text(
        text.c_str(), vips::VImage::option()->set("font", "DejaVu Sans 12")->set("dpi", 200));
    // The text comes as a mask with 255 where there is ink, so it is flipped to dark on white. The
    // 80 extra pixels are a margin of 40 on each side.
    return (255 - ink)
        .cast(VIPS_FORMAT_UCHAR)
        .embed(40, 40, ink.width() + 80, ink.height() + 80,
               vips::VImage::option()->set("extend", VIPS_EXTEND_WHITE))
        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W));
}

vips::VImage blank(int width, int height) {
    ConvertEngine::startVips();
    return (vips::VImage::black(width, height) + 255)
        .cast(VIPS_FORMAT_UCHAR)
        .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W));
}

}  // namespace kelvo::test
