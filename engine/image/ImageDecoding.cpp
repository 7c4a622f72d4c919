#include "ImageDecoding.h"

#include <algorithm>

#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"
#include "engine/core/RunControl.h"
#include "engine/vips/OwnMetadata.h"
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
    if (source.bytes) {
        return vips::VSource::new_from_memory(source.bytes->data(), source.bytes->size());
    }
    return vips::VSource::new_from_file(source.file.c_str());
}

vips::VOption* strictLoading() {
    return vips::VImage::option()
        ->set("access", VIPS_ACCESS_SEQUENTIAL)
        ->set("fail_on", VIPS_FAIL_ON_ERROR);
}

// Rows asked of the decoder at a time.
constexpr int decodedStrip = 64;

// Every pixel of `lazy` decoded into memory on the calling thread, with its metadata. A PNG's
// damage then always fails the decode: when libvips' worker threads pull the rows of a damaged
// file, one of them may meet the error while another goes on with rows of grey and the save
// succeeds. PNG rows decode one after another anyway, so one thread loses no speed.
vips::VImage decodedOnThisThread(const vips::VImage& lazy) {
    VipsImage* in = lazy.get_image();
    vips::VImage whole(vips_image_new_memory());
    if (vips_image_pipelinev(whole.get_image(), VIPS_DEMAND_STYLE_THINSTRIP, in, nullptr) != 0) {
        throw vips::VError();
    }
    const Owned<VipsRegion, g_object_unref> rows(vips_region_new(in));
    for (int top = 0; top < in->Ysize; top += decodedStrip) {
        RunControl::current().throwIfCancelled();
        VipsRect strip{0, top, in->Xsize, std::min(decodedStrip, in->Ysize - top)};
        if (vips_region_prepare(rows.get(), &strip) != 0) {
            throw vips::VError();
        }
        for (int y = top; y < top + strip.height; ++y) {
            if (vips_image_write_line(whole.get_image(), y, VIPS_REGION_ADDR(rows.get(), 0, y)) !=
                0) {
                throw vips::VError();
            }
        }
    }
    return whole;
}

}  // namespace

vips::VImage openHeader(const ImageSource& source) {
    ConvertEngine::startVips();
    if (source.format == SourceFormat::bmp) {
        return vips::VImage::magickload(bmpFileName(source).c_str(), strictLoading());
    }
    return vips::VImage::new_from_source(sourceOf(source), "", strictLoading());
}

namespace {

// The source decoded upright, its metadata as the loader gave it.
vips::VImage decodedUpright(const ImageSource& source, std::optional<int> maxSide) {
    const int cap = maxSide.value_or(std::max({source.width, source.height, 1}));
    try {
        auto sizing = [&] {
            return vips::VImage::option()->set("height", cap)->set("size", VIPS_SIZE_DOWN);
        };
        if (source.format == SourceFormat::bmp || source.format == SourceFormat::jp2) {
            // No shrink-on-load for BMP (decoded through ImageMagick) or JPEG 2000 (whose
            // shrink-on-load picks a resolution level smaller than asked): decode, then scale.
            return openHeader(source).thumbnail_image(cap, sizing());
        }
        if (source.format == SourceFormat::png) {
            // PNG has no shrink-on-load either; its rows are decoded once, here.
            return decodedOnThisThread(openHeader(source)).thumbnail_image(cap, sizing());
        }
        // The loader takes its strictness from the option string only: a damaged file fails
        // instead of yielding grey where its pixels are missing.
        return vips::VImage::thumbnail_source(sourceOf(source), cap,
                                              sizing()->set("option_string", "fail_on=error"));
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
}

}  // namespace

vips::VImage ConvertEngine::upright(const ImageSource& source, std::optional<int> maxSide) {
    try {
        // The decoded image outlives its loader (a quarter turn copies the pixels and lets the
        // loader go): its metadata must not point into the loader.
        return withOwnMetadata(decodedUpright(source, maxSide));
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
}

bool ConvertEngine::decodesCompletely(const ImageSource& source) {
    try {
        (void)upright(source).avg();
        return true;
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    } catch (const ConvertError& failure) {
        if (failure.isCancellation()) {
            throw;
        }
        return false;
    }
}

}  // namespace kelvo
