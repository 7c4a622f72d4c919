// The video kind's module: its converter and the first frames of its files, for the core.

#include "VideoConverter.h"
#include "engine/core/KindModule.h"
#include "engine/media/MediaThumbnail.h"

namespace kelvo {

namespace {

std::optional<Thumbnail> videoThumbnail(BoundedReader& reader, const std::filesystem::path&,
                                        int pixels) {
    return av::movieThumbnail(reader, pixels);
}

}  // namespace

}  // namespace kelvo

KELVO_MODULE_EXPORT const kelvo::KindConverters kelvo_kind_converters = {
    .convert = kelvo::ConvertEngine::video,
    .thumbnail = kelvo::videoThumbnail,
    .application = nullptr,
};
