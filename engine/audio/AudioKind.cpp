/*
 * Describes sound files to the engine as one constant entry: the names and content types that lead
 * to this kind, the formats offered, and what a conversion weighs in a batch. The converter is
 * reached only through the module's name, so nothing here refers to its code.
 */
#include "AudioKind.h"

namespace kelvo {

namespace {

constexpr std::uint64_t audioMemory = 64ull << 20;

// A flat estimate, the same for every file: one thread and 64 MiB, whatever the file's size or the
// number of cores.
BatchWeight audioWeight(const std::filesystem::path& /*file*/, unsigned /*cores*/) {
    return {1, audioMemory};
}

}  // namespace

const KindEntry& audioKind() {
    // Static, because kinds() keeps the entry's address. The converter's targets table has a key
    // for each of these formats and refuses other options, so a format added here needs a target
    // there.
    static const KindEntry entry{
        .kind = FileKind::audio,
        .extensions = {"m4a", "mp3", "wav", "aiff", "aif", "caf", "flac", "ogg", "oga", "opus",
                       "aac", "wma", "wv", "mka"},
        .synonyms = {{"aif", "aiff"}, {"oga", "ogg"}},
        .contentTypes = {{"audio/mp4", "m4a"},
                         {"audio/x-m4a", "m4a"},
                         {"audio/mpeg", "mp3"},
                         {"audio/x-wav", "wav"},
                         {"audio/wav", "wav"},
                         {"audio/x-aiff", "aiff"},
                         {"audio/x-aifc", "aiff"},
                         {"audio/x-caf", "caf"},
                         {"audio/flac", "flac"},
                         {"audio/x-flac", "flac"},
                         {"audio/x-flac+ogg", "ogg"},
                         {"audio/x-vorbis+ogg", "ogg"},
                         {"audio/ogg", "ogg"},
                         {"audio/x-opus+ogg", "opus"},
                         {"audio/aac", "aac"},
                         {"audio/x-ms-wma", "wma"},
                         {"audio/x-wavpack", "wv"},
                         {"audio/x-matroska", "mka"}},
        // The lossy formats players take first, then the lossless ones from small to plain.
        .formats = {"mp3", "m4a", "opus", "flac", "wav", "aiff"},
        .weight = audioWeight,
        .thumbnail = ThumbnailStyle::cover,
        .iconName = "audio-x-generic",
        .module = "audio",
    };
    return entry;
}

}  // namespace kelvo
