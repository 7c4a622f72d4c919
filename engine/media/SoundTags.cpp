#include "SoundTags.h"

#include <array>

namespace kelvo::av {

namespace {

// FFmpeg's generic names of the tags a song is known by.
constexpr std::array<const char*, 12> songTags = {
    "title", "artist", "album",    "album_artist", "track",   "disc",
    "date",  "genre",  "composer", "performer",    "comment", "copyright"};

}  // namespace

int coverStream(const AVFormatContext& input) {
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream& stream = *input.streams[i];
        const AVCodecID codec = stream.codecpar->codec_id;
        if ((stream.disposition & AV_DISPOSITION_ATTACHED_PIC) &&
            (codec == AV_CODEC_ID_MJPEG || codec == AV_CODEC_ID_PNG) &&
            stream.attached_pic.size > 0 && stream.attached_pic.size <= maxCoverBytes) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void carrySoundTags(const AVStream& sound, AVFormatContext& output, AVStream& outputSound) {
    for (const char* name : songTags) {
        const AVDictionaryEntry* tag = av_dict_get(output.metadata, name, nullptr, 0);
        if (!tag) {
            tag = av_dict_get(sound.metadata, name, nullptr, 0);
        }
        if (!tag) {
            continue;
        }
        av_dict_set(&output.metadata, name, tag->value, AV_DICT_DONT_OVERWRITE);
        av_dict_set(&outputSound.metadata, name, tag->value, AV_DICT_DONT_OVERWRITE);
    }
}

}  // namespace kelvo::av
