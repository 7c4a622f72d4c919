#include "ImageWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "../core/ConvertError.h"
#include "../core/FreeWith.h"
#include "ImageLimits.h"
#include "ImagePixels.h"
#include "PngExifChunks.h"
#include "SaverQuality.h"
#include "TiffMetadata.h"
#include "VipsStartup.h"

namespace kelvo {

namespace {

using Strings = Owned<char*, g_strfreev>;

bool keptForPhotos(std::string_view field) {
    return field.rfind("exif-", 0) == 0 || field == "iptc-data";
}

// A copy that carries only the Exif and IPTC data, upright, for savers that write what the
// image holds.
vips::VImage withPhotoMetadataOnly(const vips::VImage& image) {
    vips::VImage out = image.copy();
    const Strings fields(vips_image_get_fields(out.get_image()));
    for (char** field = fields.get(); *field != nullptr; ++field) {
        if (!keptForPhotos(*field)) {
            vips_image_remove(out.get_image(), *field);
        }
    }
    out.set(VIPS_META_ORIENTATION, 1);
    return out;
}

void save(const vips::VImage& image, const std::filesystem::path& file, ImageType type,
          double quality, bool strip) {
    const char* path = file.c_str();
    auto options = [&] { return vips::VImage::option()->set("strip", strip); };
    switch (type) {
        case ImageType::png:
            image.pngsave(path, options());
            return;
        case ImageType::jpeg:
            // JPEG has no alpha: transparent parts go onto white rather than black.
            ontoWhite(image).jpegsave(path, options()->set("Q", saverQuality(quality)));
            return;
        case ImageType::heic:
            image.heifsave(path, options()
                                     ->set("Q", saverQuality(quality))
                                     ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_HEVC)
                                     // 4:2:0, the Main profile that every HEIC decoder reads
                                     ->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON));
            return;
        case ImageType::tiff:
            image.tiffsave(path, options()->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW));
            return;
        case ImageType::gif:
            image.gifsave(path, options());
            return;
        case ImageType::bmp:
            image.magicksave(path, options()->set("format", "bmp"));
            return;
    }
}

std::string_view blobOf(const vips::VImage& image, const char* field) {
    if (image.get_typeof(field) == 0) {
        return {};
    }
    size_t size = 0;
    const void* data = image.get_blob(field, &size);
    return {static_cast<const char*>(data), size};
}

// The TIFF saver writes no Exif, and IPTC in a form that readers refuse; both are added to the
// written file instead.
void saveTiffWithPhotoMetadata(const vips::VImage& image, const std::filesystem::path& file,
                               double quality) {
    vips::VImage pixelsOnly = image.copy();
    vips_image_remove(pixelsOnly.get_image(), VIPS_META_EXIF_NAME);
    vips_image_remove(pixelsOnly.get_image(), VIPS_META_IPTC_NAME);
    save(pixelsOnly, file, ImageType::tiff, quality, false);
    addToTiff(file, {blobOf(image, VIPS_META_EXIF_NAME), blobOf(image, VIPS_META_IPTC_NAME),
                     image.width(), image.height()});
}

// Refuses what the target format cannot hold, or what its encoder cannot make within the
// memory budget, before any pixel is encoded. HEIC is refused rather than scaled down: a
// conversion keeps every pixel, and the other formats take the image whole.
void checkFits(const vips::VImage& image, ImageType type) {
    if (type != ImageType::heic) {
        return;
    }
    if (image.width() > maxHeicSide || image.height() > maxHeicSide) {
        throw ConvertError("This image is too large for HEIC: it may be at most " +
                           std::to_string(maxHeicSide) + " pixels a side");
    }
    if (std::uint64_t(image.width()) * std::uint64_t(image.height()) >
        maxHeicPixels(memoryBudget())) {
        throw ConvertError("Not enough memory for this image");
    }
}

// Reads the written file's header back, as a viewer would: a file that no reader opens, or
// opens at another size, was not made.
bool readsBack(const std::filesystem::path& file, ImageType type, const vips::VImage& image) {
    const auto strict = [] { return vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_ERROR); };
    try {
        // BMP is read by ImageMagick, which takes no source and picks its coder by prefix.
        const vips::VImage written =
            type == ImageType::bmp
                ? vips::VImage::magickload(("BMP:" + file.string()).c_str(), strict())
                : vips::VImage::new_from_source(vips::VSource::new_from_file(file.c_str()), "",
                                                strict());
        return written.width() == image.width() && written.height() == image.height();
    } catch (const vips::VError&) {
        vips_error_clear();
        return false;
    }
}

}  // namespace

void ConvertEngine::write(const vips::VImage& image, const std::filesystem::path& file,
                          ImageType type, double quality) {
    write(image, file, type, quality, KeptMetadata::none, file.filename().string());
}

void ConvertEngine::write(const vips::VImage& image, const std::filesystem::path& file,
                          ImageType type, double quality, KeptMetadata metadata,
                          const std::string& shownName) {
    startVips();
    checkFits(image, type);
    try {
        const vips::VImage pixels = srgb8(image);
        if (metadata == KeptMetadata::photo) {
            const vips::VImage photo = withPhotoMetadataOnly(pixels);
            if (type == ImageType::tiff) {
                saveTiffWithPhotoMetadata(photo, file, quality);
            } else {
                save(photo, file, type, quality, false);
            }
            if (type == ImageType::png && !dropRepeatedExif(file)) {
                throw ConvertError("I couldn't write " + shownName);
            }
        } else {
            save(pixels, file, type, quality, true);
        }
        if (!readsBack(file, type, pixels)) {
            throw ConvertError("I couldn't write " + shownName);
        }
    } catch (const vips::VError&) {
        vips_error_clear();
        throw ConvertError("I couldn't write " + shownName);
    }
}

}  // namespace kelvo
