#include "GifMaker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "FrameSampler.h"
#include "GifWriter.h"
#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/media/DiskRoom.h"
#include "engine/media/MovieInput.h"

namespace kelvo {

namespace {

constexpr double longestSpanSeconds = 30;
constexpr double framesPerSecond = 10;
constexpr int maximumFrames = static_cast<int>(longestSpanSeconds * framesPerSecond);
constexpr double timeTolerance = 1.0 / 30;
constexpr int frameBox = 480;
constexpr int frameDelayHundredths = 10;

// Frames for a span: whole tenths of a second, cut toward zero, but never fewer than one.
int frameCountFor(double seconds) {
    return std::max(1, static_cast<int>(std::min(seconds, longestSpanSeconds) * framesPerSecond));
}

}  // namespace

std::filesystem::path GifMaker::make(AVFormatContext& movie, const std::filesystem::path& source,
                                     const VideoProgress& progress) {
    // A movie whose container gives no length is sampled to its end instead.
    av::refuseEmpty(movie);
    const std::optional<double> seconds = av::durationSeconds(movie);
    const std::optional<int> count =
        seconds ? std::optional<int>(frameCountFor(*seconds)) : std::nullopt;

    FrameSampler sampler(movie, {framesPerSecond, timeTolerance, frameBox});
    PendingOutput output(source, "gif");
    std::optional<GifWriter> writer;
    bool encoded = true;
    const int expected = count.value_or(maximumFrames);
    int written = 0;
    const int taken = sampler.sample(count, maximumFrames, [&](UprightPicture picture) {
        RunControl::current().throwIfCancelled();
        if (!writer) {
            writer.emplace(
                output.temporaryPath(),
                GifWriter::Settings{picture.width, picture.height, frameDelayHundredths});
        }
        encoded = writer->add(std::move(picture)) && encoded;
        ++written;
        if (progress) {
            progress(std::min(1.0, static_cast<double>(written) / expected));
        }
    });
    if (sampler.cutShort()) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video file is incomplete"));
    }
    const ConvertError unreadable("I couldn't read the frames of this video");
    if (taken == 0 || !writer) {
        throw unreadable;
    }
    // cgif gives no error code: a frame or the end it could not write on a full disk is named
    // as such.
    if (!writer->finish() || !encoded) {
        throw noRoomLeft(output.temporaryPath().parent_path()) ? noRoomFor(source) : unreadable;
    }
    return output.publish();
}

}  // namespace kelvo
