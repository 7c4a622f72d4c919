#include "VideoConverter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "GifMaker.h"
#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/core/TextCase.h"
#include "engine/media/MediaFormats.h"
#include "engine/media/MovieExport.h"
#include "engine/media/MovieInput.h"

namespace kelvo {

namespace {

struct VideoTarget {
    std::string_view id;
    std::string_view extension;
    std::string_view suffix;
    ExportPlan plan;
};

using Streams = ExportPlan::Streams;

// The export targets in the order they are tested; "gif" goes to the GIF maker instead.
// "mp4" is visually lossless (x264 quality 18), "compress" a good sharing quality within
// 1280 x 720 (quality 23); their sound is AAC. "webm" is AV1 by SVT-AV1 with Opus: at crf 24,
// preset 8 it comes within 0.0025 of the MP4's SSIM on camera footage and drawn pictures, in
// 0.4 to 0.9 of its time (bench/webm_choice.sh); lower crfs and slower presets gain under
// 0.002 more, and VP9 is no closer in twice the time. "mp3" is the sound track alone.
const std::array<VideoTarget, 6> targets = {{
    {"mp4", "mp4", "", {Streams::reencode, "mp4", 18, "medium", 0, 0, 256000}},
    {"mov", "mov", "", {Streams::passthrough, "mov", 0, nullptr, 0, 0, 0}},
    {"webm",
     "webm",
     "",
     {.streams = Streams::reencode,
      .muxer = "webm",
      .videoQuality = 24,
      .videoPreset = "8",
      .audioBitRate = 128000,
      .soundCodec = AV_CODEC_ID_OPUS,
      .videoEncoder = "libsvtav1"}},
    {"m4a", "m4a", "", {Streams::soundOnly, "ipod", 0, nullptr, 0, 0, 192000}},
    {"mp3",
     "mp3",
     "",
     {.streams = Streams::soundOnly,
      .muxer = "mp3",
      .soundCodec = AV_CODEC_ID_MP3,
      .soundQuality = 2}},
    {"compress", "mp4", "-small", {Streams::reencode, "mp4", 23, "medium", 1280, 720, 128000}},
}};

// Matroska and WebM files whose pictures are H.264 and whose sound is AAC already hold what an
// MP4 holds: their streams are copied into one rather than encoded again.
const ExportPlan copyIntoMp4 = {Streams::passthrough, "mp4"};

bool holdsMp4Streams(const AVFormatContext& movie) {
    if (std::string_view(movie.iformat->name).find("matroska") == std::string_view::npos) {
        return false;
    }
    bool picture = false;
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        const AVStream& stream = *movie.streams[i];
        const AVCodecID codec = stream.codecpar->codec_id;
        if (av::isMovingPicture(stream)) {
            picture = true;
            if (codec != AV_CODEC_ID_H264) {
                return false;
            }
        } else if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO && codec != AV_CODEC_ID_AAC) {
            return false;
        }
    }
    return picture;
}

// Codecs QuickTime players take as they are; a movie with others (VP9, AV1, Theora, WMV,
// Vorbis, Opus) is encoded again into the MOV, as H.264 and AAC.
bool copiesIntoQuickTime(const AVFormatContext& movie) {
    constexpr AVCodecID pictures[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4,
                                      AV_CODEC_ID_PRORES, AV_CODEC_ID_MJPEG};
    constexpr AVCodecID sounds[] = {
        AV_CODEC_ID_AAC,       AV_CODEC_ID_ALAC,      AV_CODEC_ID_MP3,       AV_CODEC_ID_AC3,
        AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S16BE, AV_CODEC_ID_PCM_S24LE, AV_CODEC_ID_PCM_S24BE};
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        const AVStream& stream = *movie.streams[i];
        const AVCodecID codec = stream.codecpar->codec_id;
        if (av::isMovingPicture(stream) &&
            std::ranges::find(pictures, codec) == std::end(pictures)) {
            return false;
        }
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO &&
            std::ranges::find(sounds, codec) == std::end(sounds)) {
            return false;
        }
    }
    return true;
}

const ExportPlan encodeIntoMov = {Streams::reencode, "mov", 18, "medium", 0, 0, 256000};

// The plan for `target` on this movie: streams copied where they fit the new container as
// they are, encoded again where the copy of a MOV would not play.
const ExportPlan& planFor(const VideoTarget& target, const AVFormatContext& movie) {
    if (target.id == "mp4" && holdsMp4Streams(movie)) {
        return copyIntoMp4;
    }
    if (target.id == "mov" && !copiesIntoQuickTime(movie)) {
        return encodeIntoMov;
    }
    return target.plan;
}

// What reads each output again before it is published.
const char* demuxerOf(std::string_view extension) {
    if (extension == "webm") {
        return "matroska";
    }
    if (extension == "mp3") {
        return "mp3";
    }
    return "mov";
}

const VideoTarget* targetFor(const std::string& optionId) {
    for (const VideoTarget& target : targets) {
        if (target.id == optionId) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace

ConvertOutcome ConvertEngine::video(const std::string& optionId,
                                    const std::filesystem::path& file) {
    return video(optionId, file,
                 [&control = RunControl::current()](double fraction) { control.report(fraction); });
}

ConvertOutcome ConvertEngine::video(const std::string& optionId, const std::filesystem::path& file,
                                    const VideoProgress& progress) {
    const VideoTarget* target = optionId == "gif" ? nullptr : targetFor(optionId);
    if (optionId != "gif" && !target) {
        throw ConvertError::refusal(QT_TRANSLATE_NOOP("Kelvo", "I can't turn a video into %1"),
                                    {upperCased(optionId)});
    }
    av::InputHandle movie = av::openMovie(file);
    if (!target) {
        return MadeFiles{{GifMaker::make(*movie, file, progress)}};
    }
    if (target->plan.streams == Streams::soundOnly &&
        av_find_best_stream(movie.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) < 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video has no sound"));
    }
    av::refuseEmpty(*movie);
    PendingOutput output(file, target->extension, target->suffix);
    exportMovie(*movie, planFor(*target, *movie), output.temporaryPath(), file, progress);
    // Every export must open again before it is published.
    if (!av::writtenMediaReadable(output.temporaryPath(), demuxerOf(target->extension))) {
        throw ConvertError(av::exportFailed);
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
