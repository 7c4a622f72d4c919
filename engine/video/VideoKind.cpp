#include "VideoKind.h"

#include <algorithm>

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
        .extensions = {"mov", "mp4", "m4v", "mkv", "webm", "avi", "ts", "m2ts", "mts", "flv", "wmv",
                       "asf", "ogv", "mpg", "mpeg", "3gp"},
        .synonyms = {{"mpeg", "mpg"}},
        .contentTypes = {{"video/mp4", "mp4"},
                         {"video/quicktime", "mov"},
                         {"video/x-m4v", "m4v"},
                         {"video/x-matroska", "mkv"},
                         {"application/x-matroska", "mkv"},
                         {"video/webm", "webm"},
                         {"video/x-msvideo", "avi"},
                         {"video/mp2t", "ts"},
                         {"video/x-flv", "flv"},
                         {"video/x-ms-wmv", "wmv"},
                         {"application/vnd.ms-asf", "asf"},
                         {"video/x-theora+ogg", "ogv"},
                         {"video/ogg", "ogv"},
                         {"video/mpeg", "mpg"},
                         {"video/3gpp", "3gp"}},
        // Movies first (the everyday one, Apple's, the web's), then a moving picture, then the
        // sound track for players and for everything else.
        .formats = {"mp4", "mov", "webm", "gif", "m4a", "mp3"},
        .actions = {compressAction},
        .weight = videoWeight,
        .thumbnail = ThumbnailStyle::videoFrame,
        .iconName = "video-x-generic",
        .module = "video",
    };
    return entry;
}

}  // namespace kelvo
