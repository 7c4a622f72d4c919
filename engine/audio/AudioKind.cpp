#include "AudioKind.h"

#include "AudioConverter.h"

namespace kelvo {

namespace {

constexpr std::uint64_t audioMemory = 64ull << 20;

BatchWeight audioWeight(const std::filesystem::path& /*file*/, unsigned /*cores*/) {
    return {1, audioMemory};
}

}  // namespace

const KindEntry& audioKind() {
    static const KindEntry entry{
        .kind = FileKind::audio,
        .extensions = {"m4a", "mp3", "wav", "aiff", "aif", "caf"},
        .synonyms = {{"aif", "aiff"}},
        .formats = {"m4a", "wav", "aiff"},
        .weight = audioWeight,
        .thumbnail = ThumbnailStyle::none,
        .iconName = "audio-x-generic",
        .convert = ConvertEngine::audio,
    };
    return entry;
}

}  // namespace kelvo
