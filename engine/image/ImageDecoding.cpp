#include "ImageDecoding.h"

#include <algorithm>

#include "engine/core/ConvertError.h"
#include "engine/vips/VipsStartup.h"

namespace kelvo {

namespace {

// ImageMagick picks a coder from a "name:" prefix or from the content; the prefix pins BMP.
std::string bmpFileName(const ImageSource& source) {
    return "BMP:" + std::filesystem::absolute(source.file).string();
}

// Opened from a source rather than a file name, so that libvips never reads options out of a
// name like "photo[page=2].png".
vips::VSource sourceOf(const ImageSource& source) {
    return vips::VSource::new_from_file(source.file.c_str());
}

vips::VOption* strictLoading() {
    return vips::VImage::option()
        ->set("access", VIPS_ACCESS_SEQUENTIAL)
        ->set("fail_on", VIPS_FAIL_ON_ERROR);
}

}  // namespace

vips::VImage openHeader(const ImageSource& source) {
    ConvertEngine::startVips();
    if (source.format == SourceFormat::bmp) {
        return vips::VImage::magickload(bmpFileName(source).c_str(), strictLoading());
    }
    return vips::VImage::new_from_source(sourceOf(source), "", strictLoading());
}

vips::VImage ConvertEngine::upright(const ImageSource& source, std::optional<int> maxSide) {
    const int cap = maxSide.value_or(std::max({source.width, source.height, 1}));
    try {
        auto sizing = [&] {
            return vips::VImage::option()->set("height", cap)->set("size", VIPS_SIZE_DOWN);
        };
        if (source.format == SourceFormat::bmp) {
            // No shrink-on-load for BMP: decode through ImageMagick, then scale.
            return openHeader(source).thumbnail_image(cap, sizing());
        }
        // The loader takes its strictness from the option string only: a damaged file fails
        // instead of yielding grey where its pixels are missing.
        return vips::VImage::thumbnail_source(sourceOf(source), cap,
                                              sizing()->set("option_string", "fail_on=error"));
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError("I couldn't read this image");
    }
}

bool ConvertEngine::decodesCompletely(const ImageSource& source) {
    try {
        (void)upright(source).avg();
        return true;
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    } catch (const ConvertError&) {
        return false;
    }
}

}  // namespace kelvo
