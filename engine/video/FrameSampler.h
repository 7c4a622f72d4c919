#pragma once

#include <functional>
#include <optional>

#include "UprightPicture.h"
#include "engine/media/FfmpegHandles.h"

namespace kelvo {

/// Decodes the movie's picture stream once, from the start, and hands on the frame shown at
/// each sampling time i / rate: the frame on screen then, or the next one when it starts
/// within the tolerance and is nearer. Each picture is upright (display matrix applied, pixel
/// aspect made square) and scaled down to fit the box; frames between samples are dropped as
/// they come, so memory stays bounded whatever the movie's size or length.
class FrameSampler {
  public:
    struct Settings {
        double rate;       // samples per second
        double tolerance;  // seconds a later frame may be off and still serve
        int boxSize;       // the pictures fit within boxSize x boxSize
    };

    /// Throws ConvertError "I couldn't read the frames of this video" when the movie has no
    /// picture stream that FFmpeg can decode.
    FrameSampler(AVFormatContext& movie, Settings settings);

    /// Calls `take` for samples 0 .. count - 1, in order. With no count (the length is
    /// unknown), samples run until the stream ends, at most `limit`. Returns how many were
    /// taken; 0 when no frame could be decoded.
    int sample(std::optional<int> count, int limit,
               const std::function<void(UprightPicture)>& take);

    /// True when the last sample() reached the end of a file cut short before all the
    /// pictures its index lists.
    bool cutShort() const { return cutShort_; }

  private:
    double secondsOf(const AVFrame& frame) const;
    bool shownAtASample(const AVPacket& packet, int wanted) const;
    UprightPicture upright(const AVFrame& frame);

    AVFormatContext& movie_;
    Settings settings_;
    int streamIndex_ = -1;
    int rotation_ = 0;
    double start_ = 0;
    av::CodecHandle decoder_;
    av::ScalerHandle scaler_;
    int outputWidth_ = 0;  // upright size of every picture, fixed by the first frame
    int outputHeight_ = 0;
    std::vector<uint8_t> scaled_;
    bool cutShort_ = false;
};

}  // namespace kelvo
