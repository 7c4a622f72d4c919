// The wheel's pictures of files, read as carefully as the conversions read them, by the
// module of the file's kind.

#include "ConvertEngine.h"
#include "Kinds.h"
#include "engine/core/BoundedReader.h"
#include "engine/document/DocumentKind.h"

namespace kelvo {

namespace {

// Enough for the photos and PDF files people keep; a first frame or a cover comes from far
// fewer bytes.
constexpr std::uint64_t pictureByteLimit = 256ull << 20;
constexpr std::uint64_t mediaByteLimit = 64ull << 20;

}  // namespace

std::optional<Thumbnail> ConvertEngine::thumbnail(const std::filesystem::path& file, int pixels,
                                                  std::chrono::steady_clock::time_point deadline) {
    const KindEntry* entry = kindEntryOf(file);
    const ThumbnailStyle style = entry ? entry->thumbnail : ThumbnailStyle::none;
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
        const KindConverters& converters = convertersOf(*entry);
        if (converters.thumbnail) {
            made = converters.thumbnail(*reader, file, pixels);
        }
    } catch (const ConvertError&) {
        // A module that cannot be loaded gives no picture; the conversion says why.
        return std::nullopt;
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
