/*
 * Scores how alike two pictures are by turning both into luma, taking Gaussian-weighted local
 * means, variances and covariance, and averaging the score of each pixel. The steps form a libvips
 * pipeline, and avg() pulls the pixels through it.
 */
#include "Similarity.h"

namespace kelvo::test {

namespace {

// BT.601 luma of 8-bit pixels, as a float image.
vips::VImage luma(const vips::VImage& image) {
    // Going to sRGB first gives grey pictures three bands too, so bands 1 and 2 exist below.
    const vips::VImage pixels = image.colourspace(VIPS_INTERPRETATION_sRGB).cast(VIPS_FORMAT_FLOAT);
    return pixels[0] * 0.299 + pixels[1] * 0.587 + pixels[2] * 0.114;
}

vips::VImage windowMean(const vips::VImage& image) {
    return image.gaussblur(
        1.5, vips::VImage::option()->set("precision", VIPS_PRECISION_FLOAT)->set("min_ampl", 0.01));
}

}  // namespace

double lumaSsim(const vips::VImage& a, const vips::VImage& b) {
    // Both constants keep the division defined: two black pictures have zero means and variances,
    // leaving c1 * c2 / (c1 * c2) = 1.
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);
    const vips::VImage x = luma(a);
    const vips::VImage y = luma(b);
    const vips::VImage meanX = windowMean(x);
    const vips::VImage meanY = windowMean(y);
    const vips::VImage varianceX = windowMean(x * x) - meanX * meanX;
    const vips::VImage varianceY = windowMean(y * y) - meanY * meanY;
    const vips::VImage covariance = windowMean(x * y) - meanX * meanY;
    const vips::VImage similarity =
        ((meanX * meanY * 2 + c1) * (covariance * 2 + c2)) /
        ((meanX * meanX + meanY * meanY + c1) * (varianceX + varianceY + c2));
    return similarity.avg();
}

}  // namespace kelvo::test
