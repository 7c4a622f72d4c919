#include "VideoConverter.h"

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
// 1280 x 720 (quality 23); sound is AAC throughout.
const std::array<VideoTarget, 4> targets = {{
    {"mp4", "mp4", "", {Streams::reencode, "mp4", 18, "medium", 0, 0, 256000}},
    {"mov", "mov", "", {Streams::passthrough, "mov", 0, nullptr, 0, 0, 0}},
    {"m4a", "m4a", "", {Streams::soundOnly, "ipod", 0, nullptr, 0, 0, 192000}},
    {"compress", "mp4", "-small", {Streams::reencode, "mp4", 23, "medium", 1280, 720, 128000}},
}};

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
        throw ConvertError::refusal("I can't turn a video into " + upperCased(optionId));
    }
    av::InputHandle movie = av::openMovie(file);
    if (!target) {
        return MadeFiles{{GifMaker::make(*movie, file, progress)}};
    }
    if (target->plan.streams == Streams::soundOnly &&
        av_find_best_stream(movie.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) < 0) {
        throw ConvertError("This video has no sound");
    }
    av::refuseEmpty(*movie);
    PendingOutput output(file, target->extension, target->suffix);
    exportMovie(*movie, target->plan, output.temporaryPath(), file, progress);
    // Every export is an MPEG-4 or QuickTime file: it must open again before it is published.
    if (!av::writtenMediaReadable(output.temporaryPath(), "mov")) {
        throw ConvertError(av::exportFailed);
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
