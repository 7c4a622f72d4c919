#include "ImageKind.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "GifAnimation.h"
#include "ImageLimits.h"

namespace kelvo {

namespace {

constexpr std::uint64_t mebibyte = 1ull << 20;

// The decoded picture, a repaint and the encoder's copy (as the image limits count it).
constexpr std::uint64_t imageBytesPerPixel = 16;
// Pixels a byte of the file may stand for: lossy formats pack a photo's pixel into well under
// a byte (a 12 MP JPEG is 3 to 6 MB, a HEIC half that), lossless ones into one or more.
constexpr std::uint64_t lossyPixelsPerByte = 8;
constexpr std::uint64_t losslessPixelsPerByte = 1;
// A drawing's few bytes of markup may cover any area: SVG counts as more pixels a byte.
constexpr std::uint64_t drawingPixelsPerByte = 64;
constexpr std::uint64_t smallestImageMemory = 16 * mebibyte;

bool isLossy(const std::string& extension) {
    static const std::set<std::string> lossy = {"jpg", "jpeg", "heic", "heif", "webp",
                                                "gif", "avif", "jxl",  "jp2",  "j2k"};
    return lossy.contains(extension);
}

std::uint64_t pixelsPerByte(const std::string& extension) {
    if (extension == "svg" || extension == "svgz") {
        return drawingPixelsPerByte;
    }
    return isLossy(extension) ? lossyPixelsPerByte : losslessPixelsPerByte;
}

// A photo takes one thread and the memory of the pixels its size suggests.
BatchWeight imageWeight(const std::filesystem::path& file, unsigned /*cores*/) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) {
        return {1, smallestImageMemory};
    }
    const std::uint64_t pixels =
        std::min<std::uint64_t>(bytes * pixelsPerByte(lowerExtension(file)), maxImagePixels());
    return {1, std::max(pixels * imageBytesPerPixel, smallestImageMemory)};
}

// The everyday formats first, the web's next, then those of cameras, print and paper.
const std::vector<std::string>& pictureFormats() {
    static const std::vector<std::string> formats = {"png",  "jpg",  "webp", "avif",
                                                     "heic", "tiff", "pdf"};
    return formats;
}

// An animated GIF: the movies first, then its first picture; the inner ring holds seven, so
// the camera's and the printer's formats give way, the least wanted for an animation.
const std::vector<std::string>& animatedGifFormats() {
    static const std::vector<std::string> formats = [] {
        std::vector<std::string> all = animationFormats();
        std::ranges::copy_if(pictureFormats(), std::back_inserter(all),
                             [](const std::string& f) { return f != "heic" && f != "tiff"; });
        return all;
    }();
    return formats;
}

std::vector<std::string> imageFormatsFor(const std::filesystem::path& file) {
    return isAnimatedGif(file) ? animatedGifFormats() : pictureFormats();
}

}  // namespace

const std::vector<std::string>& animationFormats() {
    static const std::vector<std::string> movies = {"mp4", "webm"};
    return movies;
}

bool isAnimatedGif(const std::filesystem::path& file) {
    return imageKind().formatOf(file) == "gif" && gifFileIsAnimated(file);
}

const KindEntry& imageKind() {
    static const KindEntry entry{
        .kind = FileKind::image,
        .extensions = {"png",  "jpg", "jpeg", "heic", "heif", "tiff", "tif", "gif", "bmp", "webp",
                       "avif", "jxl", "svg",  "svgz", "jp2",  "j2k",  "ppm", "pgm", "pbm", "pnm"},
        .synonyms = {{"jpeg", "jpg"}, {"tif", "tiff"}, {"heif", "heic"}},
        .contentTypes = {{"image/png", "png"},
                         {"image/jpeg", "jpg"},
                         {"image/heif", "heic"},
                         {"image/heic", "heic"},
                         {"image/avif", "avif"},
                         {"image/tiff", "tiff"},
                         {"image/gif", "gif"},
                         {"image/bmp", "bmp"},
                         {"image/webp", "webp"},
                         {"image/jxl", "jxl"},
                         {"image/svg+xml", "svg"},
                         {"image/jp2", "jp2"},
                         {"image/x-jp2-codestream", "j2k"},
                         {"image/x-portable-pixmap", "ppm"},
                         {"image/x-portable-graymap", "pgm"},
                         {"image/x-portable-bitmap", "pbm"},
                         {"image/x-portable-anymap", "pnm"}},
        .formats = pictureFormats(),
        .actions =
            {
                compressAction,
                {"half", QT_TRANSLATE_NOOP("Kelvo", "Half size"),
                 "arrow.up.left.and.arrow.down.right", 1},
                {"rotate", QT_TRANSLATE_NOOP("Kelvo", "Rotate 90°"), "rotate.right", 1},
                {"strip", QT_TRANSLATE_NOOP("Kelvo", "Strip metadata"), "eye.slash", 1},
                {"ocr", QT_TRANSLATE_NOOP("Kelvo", "Extract text"), "text.viewfinder", 1},
                {"qr", QT_TRANSLATE_NOOP("Kelvo", "Read QR code"), "qrcode.viewfinder", 1},
            },
        .weight = imageWeight,
        .thumbnail = ThumbnailStyle::picture,
        .iconName = "image-x-generic",
        .module = "image",
        .formatsFor = imageFormatsFor,
    };
    return entry;
}

}  // namespace kelvo
