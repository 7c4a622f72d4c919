// The wheel's pictures of files, read as carefully as the conversions read them.

#include "ConvertEngine.h"
#include "engine/core/BoundedReader.h"
#include "engine/document/DocumentKind.h"
#include "engine/document/epub/EpubCover.h"
#include "engine/image/ImageSource.h"
#include "engine/media/MediaThumbnail.h"
#include "engine/vips/PictureThumbnail.h"

namespace kelvo {

namespace {

// Enough for the photos and PDF files people keep; a first frame or a cover comes from far
// fewer bytes.
constexpr std::uint64_t pictureByteLimit = 256ull << 20;
constexpr std::uint64_t mediaByteLimit = 64ull << 20;

/// Every byte `reader` gives, nullopt when it fails or its budget ends first.
std::optional<std::string> allOf(BoundedReader& reader) {
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const std::int64_t got = reader.read(chunk, sizeof chunk);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// A PDF is read by Poppler's loader alone, whatever its first bytes.
std::string_view pdfLoader(std::string_view) {
    return "pdfload";
}

}  // namespace

std::optional<Thumbnail> ConvertEngine::thumbnail(const std::filesystem::path& file, int pixels,
                                                  std::chrono::steady_clock::time_point deadline) {
    const ThumbnailStyle style = thumbnailStyle(file);
    // Of the documents, only EPUB books name a cover.
    if (style == ThumbnailStyle::none ||
        (style == ThumbnailStyle::bookCover && documentKind().formatOf(file) != "epub")) {
        return std::nullopt;
    }
    const std::unique_ptr<BoundedReader> reader = BoundedReader::open(
        file,
        style == ThumbnailStyle::picture || style == ThumbnailStyle::bookCover ? pictureByteLimit
                                                                               : mediaByteLimit,
        deadline);
    if (!reader) {
        return std::nullopt;
    }
    std::optional<Thumbnail> made;
    try {
        switch (style) {
            case ThumbnailStyle::picture:
                // The first bytes decide the loader, as they do for the image converter.
                made = fileKindOf(file) == FileKind::pdf
                           ? pictureThumbnail(*reader, pixels, pdfLoader, imageSignatureBytes)
                           : pictureThumbnail(*reader, pixels, ConvertEngine::imageLoaderFor,
                                              imageSignatureBytes);
                break;
            case ThumbnailStyle::videoFrame:
                made = av::movieThumbnail(*reader, pixels);
                break;
            case ThumbnailStyle::cover:
                made = av::coverThumbnail(*reader, pixels);
                break;
            case ThumbnailStyle::bookCover:
                if (std::optional<std::string> book = allOf(*reader)) {
                    made = EpubCover::thumbnail(std::move(*book), pixels);
                }
                break;
            case ThumbnailStyle::none:
                break;
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // A picture that came too late is given up like one that never came.
    if (std::chrono::steady_clock::now() > deadline) {
        return std::nullopt;
    }
    return made;
}

}  // namespace kelvo
