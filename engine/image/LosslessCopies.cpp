#include "LosslessCopies.h"

#include "JpegSegments.h"
#include "JpegTransform.h"
#include "PngMetadata.h"

namespace kelvo {

namespace {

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
    const int orientation = source.orientation;
    if (orientation < 1 || orientation > 8) {
        return std::nullopt;
    }
    // Both formats are read whole when opened.
    const std::string& bytes = *source.bytes;
    if (source.format == SourceFormat::png) {
        // PNG pixels cannot be turned without decoding them.
        return quarterTurn || orientation != 1 ? std::nullopt : pngWithoutMetadata(bytes);
    }
    const PictureTurn upright = uprightTurnFor(orientation);
    return losslessJpeg(bytes, quarterTurn ? thenQuarterTurn(upright) : upright);
}

}  // namespace kelvo
