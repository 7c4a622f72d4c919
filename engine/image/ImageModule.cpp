// The image kind's module: its converter and the pictures of its files, for the core.

#include "ImageConverter.h"
#include "ImageSource.h"
#include "engine/core/KindModule.h"
#include "engine/vips/PictureThumbnail.h"

namespace kelvo {

namespace {

// The first bytes decide the loader, as they do for the image converter.
std::optional<Thumbnail> imageThumbnail(BoundedReader& reader, const std::filesystem::path&,
                                        int pixels) {
    return pictureThumbnail(reader, pixels, ConvertEngine::imageLoaderFor, imageSignatureBytes);
}

}  // namespace

}  // namespace kelvo

KELVO_MODULE_EXPORT const kelvo::KindConverters kelvo_kind_converters = {
    .convert = kelvo::ConvertEngine::image,
    .thumbnail = kelvo::imageThumbnail,
    .application = nullptr,
};
