#include "VideoKind.h"

#include <algorithm>

#include "VideoConverter.h"

namespace kelvo {

namespace {

// The encoders thread by themselves; a video gets a few threads.
constexpr unsigned videoThreads = 4;
constexpr std::uint64_t videoMemory = 512ull << 20;

BatchWeight videoWeight(const std::filesystem::path& /*file*/, unsigned cores) {
    return {std::min(videoThreads, std::max(1u, cores)), videoMemory};
}

}  // namespace

const KindEntry& videoKind() {
    static const KindEntry entry{
        .kind = FileKind::video,
        .extensions = {"mov", "mp4", "m4v"},
        .formats = {"mp4", "mov", "gif", "m4a"},
        .actions = {compressAction},
        .weight = videoWeight,
        .thumbnail = ThumbnailStyle::videoFrame,
        .iconName = "video-x-generic",
        .convert = ConvertEngine::video,
    };
    return entry;
}

}  // namespace kelvo
