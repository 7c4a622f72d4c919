/*
 * Maps an extension to the image type to write by exact, case-sensitive comparison, so callers
 * must pass it normalized and without its dot: "tiff" is found, "tif" and ".png" are not.
 */
#include "ImageType.h"

namespace kelvo {

std::optional<ImageType> imageTypeOf(std::string_view extension) {
    if (extension == "png")
        return ImageType::png;
    if (extension == "jpg")
        return ImageType::jpeg;
    if (extension == "heic")
        return ImageType::heic;
    if (extension == "tiff")
        return ImageType::tiff;
    if (extension == "gif")
        return ImageType::gif;
    if (extension == "bmp")
        return ImageType::bmp;
    if (extension == "webp")
        return ImageType::webp;
    if (extension == "avif")
        return ImageType::avif;
    return std::nullopt;
}

}  // namespace kelvo
