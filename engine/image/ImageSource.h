#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

/// How many first bytes tell the formats apart: enough for the signatures, and for an SVG's
/// root element after its XML prologue.
inline constexpr std::size_t imageSignatureBytes = 1024;

/// The container formats this converter decodes, told apart by their first bytes.
enum class SourceFormat { jpeg, png, gif, tiff, webp, heif, bmp, jxl, jp2, pnm, svg };

/// An image file whose first bytes name one of our formats and whose header decoded.
/// Only the first image of the file is ever used.
struct ImageSource {
    std::filesystem::path file;
    SourceFormat format;
    int width = 0;
    int height = 0;
    /// The Exif orientation the decoder applies to stand the picture upright (1 to 8); 1 when
    /// the file stores none.
    int orientation = 1;
    /// The file's bytes as they were read and checked, which the decoder then reads (JPEG,
    /// PNG); empty for the formats decoded straight from the file.
    std::shared_ptr<const std::string> bytes;
};

namespace ConvertEngine {

/// Opens `file` as an image source and reads its header. Refuses content that is none of
/// our formats, whatever its name says, so that no other decoder ever sees it, and content
/// that libvips would hand to another loader than that format's own (never ImageMagick's for
/// the formats libvips reads itself). Throws
/// ConvertError "I couldn't open " + name, "Not enough memory for this image" when the
/// header claims more pixels than the memory budget holds, or "I couldn't read this image" for
/// a JPEG cut short or a damaged PNG.
ImageSource openImageSource(const std::filesystem::path& file);

/// The libvips loader that must read an image starting with `firstBytes` (its nickname's
/// stem, such as "jpegload"); empty when they name none of our formats.
std::string_view imageLoaderFor(std::string_view firstBytes);

}  // namespace ConvertEngine

}  // namespace kelvo
