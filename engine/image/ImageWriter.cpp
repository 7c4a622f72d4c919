#include "ImageWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "ImageLimits.h"
#include "PngExifChunks.h"
#include "SaverQuality.h"
#include "TiffMetadata.h"
#include "WebQuality.h"
#include "engine/core/ConvertError.h"
#include "engine/core/FreeWith.h"
#include "engine/vips/ImagePixels.h"
#include "engine/vips/VipsStartup.h"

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

// The libvips saver of `type` (its file form; the memory form adds "_buffer") with the options
// it is called with and the image it takes.
struct Saver {
    std::string operation;
    vips::VImage image;
    vips::VOption* options;
};

// Whether the pixels come from a camera's kind of file (JPEG, HEIC): grain and gradients rather
// than flat colours and sharp edges.
bool photographic(const vips::VImage& image) {
    if (image.get_typeof(ConvertEngine::photoPixelsField) != 0) {
        return image.get_int(ConvertEngine::photoPixelsField) != 0;
    }
    if (image.get_typeof("vips-loader") == 0) {
        return false;
    }
    const std::string_view loader = image.get_string("vips-loader");
    return loader.starts_with("jpegload") || loader.starts_with("heifload");
}

// Photos pack best after libpng's "up" filter, a third smaller than unfiltered. zlib's level 3,
// the last of its fast levels, then takes phone photos to 0.96-1.03 of ImageMagick's size
// (adaptive filters, level 7) in three quarters of the time of libvips' default (unfiltered,
// level 6); levels 4 to 6 cost two to three times as long for files no smaller. Drawn pictures
// (screenshots, pages, few colours) pack best unfiltered, at the default level.
constexpr int photoPngCompression = 3;

// Rendered pages that are not photos: zlib's last fast level.
constexpr int drawnPagePngCompression = 3;

bool isRenderedPage(const vips::VImage& image) {
    return image.get_typeof(ConvertEngine::renderedPageField) != 0 &&
           image.get_int(ConvertEngine::renderedPageField) != 0;
}

constexpr const char* couldNotWrite = QT_TRANSLATE_NOOP("Kelvo", "I couldn't write %1");

// The largest side a WebP holds (14 bits of width and height).
constexpr int maxWebpSide = 16383;

Saver saverFor(const vips::VImage& image, ImageType type, double quality, bool strip, bool photo) {
    vips::VOption* options = vips::VImage::option()->set("strip", strip);
    switch (type) {
        case ImageType::png:
            if (photo) {
                options->set("filter", VIPS_FOREIGN_PNG_FILTER_UP)
                    ->set("compression", photoPngCompression);
            } else if (isRenderedPage(image)) {
                options->set("compression", drawnPagePngCompression);
            }
            return {"pngsave", image, options};
        case ImageType::jpeg:
            // JPEG has no alpha: transparent parts go onto white rather than black.
            return {"jpegsave", ontoWhite(image), options->set("Q", saverQuality(quality))};
        case ImageType::heic:
            return {"heifsave", image,
                    options->set("Q", heicSaverQuality(quality))
                        ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_HEVC)
                        // 4:2:0, the Main profile that every HEIC decoder reads
                        ->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON)};
        case ImageType::tiff:
            return {"tiffsave", image,
                    options->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_LZW)};
        case ImageType::gif:
            return {"gifsave", image, options};
        case ImageType::bmp:
            return {"magicksave", image, options->set("format", "bmp")};
        case ImageType::webp:
            return {"webpsave", image, options->set("Q", webpSaverQuality(quality))};
        case ImageType::avif:
            return {"heifsave", image,
                    options->set("Q", avifSaverQuality(quality))
                        ->set("compression", VIPS_FOREIGN_HEIF_COMPRESSION_AV1)
                        ->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON)};
    }
    throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I can't write this kind of image"));
}

void save(const vips::VImage& image, const std::filesystem::path& file, ImageType type,
          double quality, bool strip, bool photo) {
    const Saver saver = saverFor(image, type, quality, strip, photo);
    vips::VImage::call(saver.operation.c_str(),
                       saver.options->set("in", saver.image)->set("filename", file.c_str()));
}

using Blob = Owned<VipsArea, vips_area_unref>;

// Whether libvips failed for want of memory, which is no fault of the file: an allocation
// refused ("out of memory"), or a worker thread that could not be made, its stack refused under
// an address-space or control-group limit ("Error creating thread").
bool outOfMemory(const vips::VError& failure) {
    const std::string_view message = failure.what();
    return message.find("out of memory") != std::string_view::npos ||
           message.find("Error creating thread") != std::string_view::npos;
}

// A saver's failure in the user's words. Into memory (`toMemory`), a saver fails to write its
// target only where the growing buffer cannot be had; and a failure without words there is one
// whose words another thread cleared from libvips's shared error buffer, as pages drawn side
// by side do, which happens where their threads run short of memory.
ConvertError writeFailure(const vips::VError& failure, const std::string& shownName,
                          bool toMemory) {
    const std::string_view message = failure.what();
    const bool bufferRefused =
        toMemory &&
        (message.empty() || message.find("unable to write to target") != std::string_view::npos);
    if (outOfMemory(failure) || bufferRefused) {
        return ConvertError(notEnoughMemory);
    }
    return ConvertError(couldNotWrite, {shownName});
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
    save(pixelsOnly, file, ImageType::tiff, quality, false, false);
    addToTiff(file, {blobOf(image, VIPS_META_EXIF_NAME), blobOf(image, VIPS_META_IPTC_NAME),
                     image.width(), image.height()});
}

// Refuses what the target format cannot hold, or what its encoder cannot make within the
// memory budget, before any pixel is encoded. HEIC is refused rather than scaled down: a
// conversion keeps every pixel, and the other formats take the image whole.
void checkFits(const vips::VImage& image, ImageType type) {
    struct SideLimit {
        ImageType type;
        const char* name;
        int side;
    };
    // AVIF is encoded by libheif as HEIC is, within the same limits.
    constexpr SideLimit limits[] = {{ImageType::heic, "HEIC", maxHeicSide},
                                    {ImageType::avif, "AVIF", maxHeicSide},
                                    {ImageType::webp, "WebP", maxWebpSide}};
    for (const SideLimit& limit : limits) {
        if (limit.type == type && (image.width() > limit.side || image.height() > limit.side)) {
            throw ConvertError(Sentence::counted(
                QT_TRANSLATE_N_NOOP(
                    "Kelvo", "This image is too large for %1: it may be at most %n pixels a side"),
                limit.side, {limit.name}));
        }
    }
    if ((type == ImageType::heic || type == ImageType::avif) &&
        std::uint64_t(image.width()) * std::uint64_t(image.height()) >
            maxHeicPixels(memoryBudget())) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "Not enough memory for this image"));
    }
    if (type == ImageType::heic || type == ImageType::avif) {
        checkHeicEncoderRoom(std::uint64_t(image.width()) * std::uint64_t(image.height()));
    }
}

// Reads the written image's header back, as a viewer would: an image that no reader opens, or
// opens at another size, was not made. `load` opens it with the options given.
template <typename Load>
bool readsBack(const Load& load, const vips::VImage& image) {
    try {
        const vips::VImage written =
            load(vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_ERROR));
        return written.width() == image.width() && written.height() == image.height();
    } catch (const vips::VError& failure) {
        if (outOfMemory(failure)) {
            throw;  // the image may well be whole: it could not be read for want of memory
        }
        vips_error_clear();
        return false;
    }
}

bool fileReadsBack(const std::filesystem::path& file, ImageType type, const vips::VImage& image) {
    return readsBack(
        [&](vips::VOption* strict) {
            // BMP is read by ImageMagick, which takes no source and picks its coder by prefix.
            return type == ImageType::bmp
                       ? vips::VImage::magickload(("BMP:" + file.string()).c_str(), strict)
                       : vips::VImage::new_from_source(vips::VSource::new_from_file(file.c_str()),
                                                       "", strict);
        },
        image);
}

bool bytesReadBack(const std::string& bytes, const vips::VImage& image) {
    return readsBack(
        [&](vips::VOption* strict) {
            return vips::VImage::new_from_source(
                vips::VSource::new_from_memory(bytes.data(), bytes.size()), "", strict);
        },
        image);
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
        const bool fromCamera = photographic(image);
        const vips::VImage pixels = srgb8(image);
        if (metadata == KeptMetadata::photo) {
            const vips::VImage photo = withPhotoMetadataOnly(pixels);
            if (type == ImageType::tiff) {
                saveTiffWithPhotoMetadata(photo, file, quality);
            } else {
                save(photo, file, type, quality, false, fromCamera);
            }
            if (type == ImageType::png && !dropRepeatedExif(file)) {
                throw ConvertError(couldNotWrite, {shownName});
            }
        } else {
            save(pixels, file, type, quality, true, fromCamera);
        }
        if (!fileReadsBack(file, type, pixels)) {
            throw ConvertError(couldNotWrite, {shownName});
        }
    } catch (const vips::VError& failure) {
        vips_error_clear();
        throw writeFailure(failure, shownName, false);
    }
}

std::string ConvertEngine::encode(const vips::VImage& image, ImageType type, double quality,
                                  const std::string& shownName) {
    startVips();
    checkFits(image, type);
    try {
        const vips::VImage pixels = srgb8(image);
        const Saver saver = saverFor(pixels, type, quality, true, photographic(image));
        VipsBlob* made = nullptr;
        vips::VImage::call((saver.operation + "_buffer").c_str(),
                           saver.options->set("in", saver.image)->set("buffer", &made));
        const Blob blob(made != nullptr ? &made->area : nullptr);
        if (!blob) {
            throw ConvertError(couldNotWrite, {shownName});
        }
        std::string bytes(static_cast<const char*>(blob->data), blob->length);
        if (!bytesReadBack(bytes, pixels)) {
            throw ConvertError(couldNotWrite, {shownName});
        }
        return bytes;
    } catch (const vips::VError& failure) {
        vips_error_clear();
        throw writeFailure(failure, shownName, true);
    }
}

}  // namespace kelvo
