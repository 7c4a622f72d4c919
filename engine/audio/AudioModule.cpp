// The sound kind's module: its converter and the covers its files carry, for the core.

#include "AudioConverter.h"
#include "engine/core/KindModule.h"
#include "engine/media/MediaThumbnail.h"

namespace kelvo {

namespace {

std::optional<Thumbnail> soundCover(BoundedReader& reader, const std::filesystem::path&,
                                    int pixels) {
    return av::coverThumbnail(reader, pixels);
}

}  // namespace

}  // namespace kelvo

KELVO_MODULE_EXPORT const kelvo::KindConverters kelvo_kind_converters = {
    .convert = kelvo::ConvertEngine::audio,
    .thumbnail = kelvo::soundCover,
    .application = nullptr,
};
