/*
 * Turns the bytes behind a BoundedReader into a small RGBA thumbnail. The caller names a loader
 * from the first bytes, the reader is rewound, and the loader libvips picks for the content must
 * match that name before the picture is opened. Content streams through a custom source whose
 * callbacks call the reader, unless the name is ImageMagick's: then it is first read whole into
 * memory. The pixels are finally copied out, so the thumbnail depends on neither the reader nor
 * libvips.
 */
#include "PictureThumbnail.h"

#include <vips/vips8>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "VipsStartup.h"
#include "engine/core/FreeWith.h"

namespace kelvo {

namespace {

gint64 readSome(VipsSourceCustom*, void* into, gint64 length, void* reader) {
    return static_cast<BoundedReader*>(reader)->read(into, length);
}

gint64 seekTo(VipsSourceCustom*, gint64 offset, int whence, void* reader) {
    return static_cast<BoundedReader*>(reader)->seek(offset, whence);
}

// ImageMagick has no loader of sources, so what it must read is read from memory.
constexpr std::string_view magickLoader = "magickload";

// The nickname of the loader class libvips chose ("jpegload_source"); empty for none.
std::string_view nicknameOf(const char* loaderClass) {
    if (!loaderClass) {
        return {};
    }
    const char* nickname = vips_nickname_find(g_type_from_name(loaderClass));
    return nickname ? std::string_view(nickname) : std::string_view();
}

// The thumbnail calls take `pixels` as the width, so setting the same height bounds both sides.
// VIPS_SIZE_DOWN never enlarges: with 256, a 4000 x 3000 picture becomes 256 x 192, while 100 x 80
// keeps its size.
vips::VOption* shrinking(int pixels) {
    // Shrink-on-load, the orientation applied, the first page of a PDF.
    return vips::VImage::option()->set("height", pixels)->set("size", VIPS_SIZE_DOWN);
}

// The whole file through the reader, within its budget; empty when that fails.
std::string allBytes(BoundedReader& reader) {
    // A negative size counts as zero and gives an empty string, which the caller treats as no
    // picture.
    std::string bytes(static_cast<size_t>(std::max<std::int64_t>(reader.size(), 0)), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const std::int64_t count =
            reader.read(bytes.data() + done, static_cast<std::int64_t>(bytes.size() - done));
        // A short read just continues from `done`; an end or error before the full size discards
        // what was read.
        if (count <= 0) {
            return {};
        }
        done += static_cast<size_t>(count);
    }
    return bytes;
}

void unrefBlob(VipsBlob* blob) {
    vips_area_unref(VIPS_AREA(blob));
}

std::optional<vips::VImage> bufferPicture(BoundedReader& reader, int pixels,
                                          std::string_view loader) {
    const std::string bytes = allBytes(reader);
    // Only the stem is compared, so "magickload" accepts "magickload_buffer"; an empty nickname
    // matches no loader name.
    if (bytes.empty() || !nicknameOf(vips_foreign_find_load_buffer(bytes.data(), bytes.size()))
                              .starts_with(loader)) {
        return std::nullopt;
    }
    // libvips decodes lazily, after `bytes` is destroyed on return, so the blob carries its own
    // copy.
    const Owned<VipsBlob, unrefBlob> blob(vips_blob_copy(bytes.data(), bytes.size()));
    return vips::VImage::thumbnail_buffer(blob.get(), pixels, shrinking(pixels));
}

std::optional<vips::VImage> sourcePicture(BoundedReader& reader, int pixels,
                                          std::string_view loader) {
    VipsSourceCustom* custom = vips_source_custom_new();
    // The callbacks hold a bare pointer to the reader and may run as late as write_to_memory, so
    // the reader must outlive the returned picture.
    g_signal_connect(custom, "read", G_CALLBACK(readSome), &reader);
    g_signal_connect(custom, "seek", G_CALLBACK(seekTo), &reader);
    const vips::VSource source(VIPS_SOURCE(custom));
    if (!nicknameOf(vips_foreign_find_load_source(source.get_source())).starts_with(loader)) {
        return std::nullopt;
    }
    return vips::VImage::thumbnail_source(source, pixels, shrinking(pixels));
}

}  // namespace

std::optional<Thumbnail> pictureThumbnail(BoundedReader& reader, int pixels,
                                          const LoaderChoice& loaderFor,
                                          std::size_t signatureBytes) {
    ConvertEngine::startVips();
    try {
        std::string head(signatureBytes, '\0');
        const std::int64_t got = reader.read(head.data(), static_cast<std::int64_t>(head.size()));
        if (got <= 0 || reader.seek(0, SEEK_SET) != 0) {
            return std::nullopt;
        }
        // Content shorter than `signatureBytes` leaves zero padding, cut here so that `loaderFor`
        // sees only bytes really read.
        head.resize(static_cast<size_t>(got));
        const std::string_view loader = loaderFor(head);
        if (loader.empty()) {
            return std::nullopt;
        }
        std::optional<vips::VImage> decoded = loader == magickLoader
                                                  ? bufferPicture(reader, pixels, loader)
                                                  : sourcePicture(reader, pixels, loader);
        if (!decoded) {
            return std::nullopt;
        }
        vips::VImage picture = *decoded;
        if (picture.interpretation() != VIPS_INTERPRETATION_sRGB) {
            picture = picture.colourspace(VIPS_INTERPRETATION_sRGB);
        }
        if (!picture.has_alpha()) {
            picture = picture.bandjoin_const({255});
        }
        picture = picture.cast(VIPS_FORMAT_UCHAR);
        size_t length = 0;
        const Owned<void, g_free> bytes(picture.write_to_memory(&length));
        Thumbnail thumbnail{picture.width(), picture.height(), {}};
        // Only four bytes a pixel are accepted: 256 x 192 must give 196608.
        if (length != static_cast<size_t>(thumbnail.width) * thumbnail.height * 4) {
            return std::nullopt;
        }
        const auto* first = static_cast<const unsigned char*>(bytes.get());
        thumbnail.rgba.assign(first, first + length);
        return thumbnail;
    } catch (const vips::VError&) {
        return std::nullopt;
    }
}

}  // namespace kelvo
