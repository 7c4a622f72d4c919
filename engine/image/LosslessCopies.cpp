#include "LosslessCopies.h"

#include <vips/vips8>

#include "ImageDecoding.h"
#include "JpegSegments.h"
#include "JpegTransform.h"
#include "PngMetadata.h"
#include "engine/core/FileBytes.h"

namespace kelvo {

namespace {

// The Exif orientation the decoder applies to stand the picture upright; 1 when there is none.
int storedOrientation(const ImageSource& source) {
    try {
        const vips::VImage header = openHeader(source);
        return header.get_typeof(VIPS_META_ORIENTATION) != 0 ? header.get_int(VIPS_META_ORIENTATION)
                                                             : 1;
    } catch (const vips::VError&) {
        vips_error_clear();
        return 0;  // unknown: no lossless road
    }
}

std::optional<std::string> losslessJpeg(const std::string& bytes, PictureTurn turn) {
    if (turn == PictureTurn::none) {
        // The scans are copied as they are, as whole as the source's structure showed them
        // (they run to the end of the image); the copy shows what the source shows.
        return jpegWithoutMetadata(bytes);
    }
    const std::optional<std::string> turned = turnedJpeg(bytes, turn);
    return turned ? jpegWithoutMetadata(*turned) : std::nullopt;
}

}  // namespace

std::optional<std::string> losslessCopy(const ImageSource& source, bool quarterTurn) {
    if (source.format != SourceFormat::jpeg && source.format != SourceFormat::png) {
        return std::nullopt;
    }
    const int orientation = storedOrientation(source);
    if (orientation < 1 || orientation > 8) {
        return std::nullopt;
    }
    const std::string bytes = readFileBytes(source.file);
    if (source.format == SourceFormat::png) {
        // PNG pixels cannot be turned without decoding them.
        return quarterTurn || orientation != 1 ? std::nullopt : pngWithoutMetadata(bytes);
    }
    const PictureTurn upright = uprightTurnFor(orientation);
    return losslessJpeg(bytes, quarterTurn ? thenQuarterTurn(upright) : upright);
}

}  // namespace kelvo
