#include "ImageSource.h"

#include <vips/vips8>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "ImageDecoding.h"
#include "ImageLimits.h"
#include "JpegCompleteness.h"
#include "PngIntegrity.h"
#include "engine/core/ConvertError.h"
#include "engine/vips/VipsStartup.h"

namespace kelvo {

namespace {

// Brands of the ISO base media file type box that name a still HEIF (or AVIF) image.
constexpr std::array<std::string_view, 10> heifBrands = {"heic", "heix", "hevc", "hevx", "heim",
                                                         "heis", "mif1", "msf1", "avif", "avis"};

bool looksLikeSvg(std::string_view head);

std::optional<SourceFormat> sniff(std::string_view head) {
    auto startsWith = [&](std::string_view magic) { return head.substr(0, magic.size()) == magic; };
    if (startsWith("\xFF\xD8\xFF")) {
        return SourceFormat::jpeg;
    }
    if (startsWith("\x89PNG\r\n\x1A\n")) {
        return SourceFormat::png;
    }
    if (startsWith("GIF87a") || startsWith("GIF89a")) {
        return SourceFormat::gif;
    }
    if (startsWith(std::string_view("II*\0", 4)) || startsWith(std::string_view("MM\0*", 4)) ||
        startsWith(std::string_view("II+\0", 4)) || startsWith(std::string_view("MM\0+", 4))) {
        return SourceFormat::tiff;
    }
    if (startsWith("RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP") {
        return SourceFormat::webp;
    }
    if (head.size() >= 12 && head.substr(4, 4) == "ftyp") {
        for (std::string_view brand : heifBrands) {
            if (head.substr(8, 4) == brand) {
                return SourceFormat::heif;
            }
        }
    }
    if (startsWith("BM")) {
        return SourceFormat::bmp;
    }
    if (startsWith("\xFF\x0A") || startsWith(std::string_view("\0\0\0\x0CJXL \r\n\x87\n", 12))) {
        return SourceFormat::jxl;
    }
    if (startsWith(std::string_view("\0\0\0\x0CjP  \r\n\x87\n", 12)) ||
        startsWith("\xFF\x4F\xFF\x51")) {
        return SourceFormat::jp2;
    }
    // Netpbm's bitmaps, grey maps and pixmaps, as text (P1 to P3) or binary (P4 to P6).
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
        std::isspace(static_cast<unsigned char>(head[2]))) {
        return SourceFormat::pnm;
    }
    if (looksLikeSvg(head) || startsWith("\x1F\x8B")) {  // SVG, or gzipped as SVGZ
        return SourceFormat::svg;
    }
    return std::nullopt;
}

// Markup whose root element is <svg>: after an optional byte-order mark, white space, an XML
// declaration, comments or a document type.
bool looksLikeSvg(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF")) {
        head.remove_prefix(3);
    }
    const auto first = head.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && head[first] == '<' &&
           head.find("<svg", first) != std::string_view::npos;
}

// The libvips loader each format must be read by.
std::string_view loaderOf(SourceFormat format) {
    switch (format) {
        case SourceFormat::jpeg:
            return "jpegload";
        case SourceFormat::png:
            return "pngload";
        case SourceFormat::gif:
            return "gifload";
        case SourceFormat::tiff:
            return "tiffload";
        case SourceFormat::webp:
            return "webpload";
        case SourceFormat::heif:
            return "heifload";
        case SourceFormat::bmp:
            return "magickload";
        case SourceFormat::jxl:
            return "jxlload";
        case SourceFormat::jp2:
            return "jp2kload";
        case SourceFormat::pnm:
            return "ppmload";
        case SourceFormat::svg:
            return "svgload";
    }
    return {};
}

bool readByOwnLoader(const vips::VImage& header, SourceFormat format) {
    return header.get_typeof("vips-loader") != 0 &&
           std::string_view(header.get_string("vips-loader")).starts_with(loaderOf(format));
}

// The formats whose checks read every byte of the file (a JPEG's completeness, a PNG's
// chunks): read once, in one go, and decoded from memory, so that the sniff, the header, the
// check and the decoder share one read of the file.
bool readWhole(SourceFormat format) {
    return format == SourceFormat::jpeg || format == SourceFormat::png;
}

// The first bytes of `in`, read from its start.
std::string headOf(std::ifstream& in) {
    std::string head(imageSignatureBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// The rest of `in` after `head`, appended to it: a photo is megabytes, read in one go.
std::string wholeOf(std::ifstream& in, std::string head) {
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
    if (static_cast<std::size_t>(size) <= head.size()) {
        return head;
    }
    const std::size_t known = head.size();
    head.resize(static_cast<std::size_t>(size));
    in.seekg(static_cast<std::streamoff>(known));
    in.read(head.data() + known, static_cast<std::streamsize>(head.size() - known));
    head.resize(known + static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

}  // namespace

std::string_view ConvertEngine::imageLoaderFor(std::string_view firstBytes) {
    const std::optional<SourceFormat> format = sniff(firstBytes);
    return format ? loaderOf(*format) : std::string_view();
}

ImageSource ConvertEngine::openImageSource(const std::filesystem::path& file) {
    startVips();
    const ConvertError unopenable(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"),
                                  {file.filename().string()});
    std::ifstream in(file, std::ios::binary);
    std::string head = headOf(in);
    const std::optional<SourceFormat> format = sniff(head);
    if (!format) {
        throw unopenable;
    }
    ImageSource source{file, *format};
    if (readWhole(source.format)) {
        source.bytes = std::make_shared<const std::string>(wholeOf(in, std::move(head)));
    }
    in.close();
    try {
        const vips::VImage header = openHeader(source);
        if (!readByOwnLoader(header, source.format)) {
            throw unopenable;
        }
        source.width = header.width();
        source.height = header.height();
        if (header.get_typeof(VIPS_META_ORIENTATION) != 0) {
            source.orientation = header.get_int(VIPS_META_ORIENTATION);
        }
    } catch (const vips::VError&) {
        vips_error_clear();
        throw unopenable;
    }
    const auto pixels =
        static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);
    if (pixels > maxImagePixels()) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "Not enough memory for this image"));
    }
    if (source.format == SourceFormat::heif) {
        checkHeicDecoderRoom(pixels);
    }
    if (source.format == SourceFormat::jpeg && !jpegLooksComplete(*source.bytes)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
    if (source.format == SourceFormat::png && !pngChunksIntact(*source.bytes)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this image"));
    }
    return source;
}

}  // namespace kelvo
