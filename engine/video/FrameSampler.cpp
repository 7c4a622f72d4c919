#include "FrameSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"
#include "engine/media/MovieInput.h"

namespace kelvo {

namespace {

const char* const unreadableFrames = "I couldn't read the frames of this video";

// swscale's vector code may write a little past a row and past the last one, so the scaled
// picture gets aligned rows and a spare one.
constexpr int rowAlignment = 64;

// Copies an RGBA picture turned clockwise by `rotation` degrees, fully opaque.
UprightPicture turned(const uint8_t* rgba, int stride, int width, int height, int rotation) {
    const bool sideways = rotation == 90 || rotation == 270;
    UprightPicture picture;
    picture.width = sideways ? height : width;
    picture.height = sideways ? width : height;
    picture.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int tx = x, ty = y;
            switch (rotation) {
                case 90:
                    tx = height - 1 - y;
                    ty = x;
                    break;
                case 180:
                    tx = width - 1 - x;
                    ty = height - 1 - y;
                    break;
                case 270:
                    tx = y;
                    ty = width - 1 - x;
                    break;
                default:
                    break;
            }
            const uint8_t* from =
                rgba + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
            uint8_t* to = picture.rgba.data() + (static_cast<size_t>(ty) * picture.width + tx) * 4;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;  // GIF frames carry no partial transparency; alpha is dropped
        }
    }
    return picture;
}

}  // namespace

FrameSampler::FrameSampler(AVFormatContext& movie, Settings settings)
    : movie_(movie), settings_(settings) {
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        if (av::isMovingPicture(*movie.streams[i])) {
            streamIndex_ = static_cast<int>(i);
            break;
        }
    }
    if (streamIndex_ < 0) {
        throw ConvertError(unreadableFrames);
    }
    const AVStream& stream = *movie.streams[streamIndex_];
    decoder_ = av::openDecoder(stream);
    if (!decoder_) {
        throw ConvertError(unreadableFrames);
    }
    rotation_ = av::uprightRotation(stream);
    if (stream.start_time != AV_NOPTS_VALUE) {
        start_ = static_cast<double>(stream.start_time) * av_q2d(stream.time_base);
    }
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        movie.streams[i]->discard =
            static_cast<int>(i) == streamIndex_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
}

bool FrameSampler::shownAtASample(const AVPacket& packet, int wanted) const {
    if (packet.pts == AV_NOPTS_VALUE || packet.duration <= 0) {
        return true;
    }
    const double timeBase = av_q2d(movie_.streams[streamIndex_]->time_base);
    const double start = static_cast<double>(packet.pts) * timeBase - start_;
    const double end = start + static_cast<double>(packet.duration) * timeBase;
    // The first sample at or after the picture's start (a millisecond of slack for rounding).
    const int sample = static_cast<int>(std::ceil((start - 0.001) * settings_.rate));
    return sample < wanted && sample / settings_.rate < end + 0.001;
}

double FrameSampler::secondsOf(const AVFrame& frame) const {
    const AVStream& stream = *movie_.streams[streamIndex_];
    const int64_t stamp =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    if (stamp == AV_NOPTS_VALUE) {
        return NAN;
    }
    return static_cast<double>(stamp) * av_q2d(stream.time_base) - start_;
}

UprightPicture FrameSampler::upright(const AVFrame& frame) {
    const bool sideways = rotation_ == 90 || rotation_ == 270;
    if (outputWidth_ == 0) {
        // The shown size: square pixels, then turned upright, then fitted into the box.
        double width = frame.width;
        const double height = frame.height;
        if (frame.sample_aspect_ratio.num > 0 && frame.sample_aspect_ratio.den > 0) {
            width *= av_q2d(frame.sample_aspect_ratio);
        }
        const double shownWidth = sideways ? height : width;
        const double shownHeight = sideways ? width : height;
        const double scale =
            std::min({1.0, settings_.boxSize / shownWidth, settings_.boxSize / shownHeight});
        outputWidth_ = std::max(1, static_cast<int>(std::lround(shownWidth * scale)));
        outputHeight_ = std::max(1, static_cast<int>(std::lround(shownHeight * scale)));
    }
    const int storedWidth = sideways ? outputHeight_ : outputWidth_;
    const int storedHeight = sideways ? outputWidth_ : outputHeight_;
    scaler_.reset(sws_getCachedContext(
        scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        storedWidth, storedHeight, AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler_) {
        throw ConvertError(unreadableFrames);
    }
    const int stride = (storedWidth * 4 + rowAlignment - 1) / rowAlignment * rowAlignment;
    scaled_.resize(static_cast<size_t>(stride) * (storedHeight + 1) + rowAlignment);
    uint8_t* planes[4] = {scaled_.data(), nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return turned(scaled_.data(), stride, storedWidth, storedHeight, rotation_);
}

int FrameSampler::sample(std::optional<int> count, int limit,
                         const std::function<void(UprightPicture)>& take) {
    const int wanted = count ? std::min(*count, limit) : limit;
    const auto timeOf = [&](int i) { return i / settings_.rate; };
    int taken = 0;
    av::FrameHandle previous;  // the latest decoded frame, still on screen
    double previousTime = 0;
    double previousLength = 0;

    // Hands on every sample that falls before `time`, the start of the frame `next`.
    const auto samplesUpTo = [&](const AVFrame* next, double time) {
        while (taken < wanted && time > timeOf(taken)) {
            const double target = timeOf(taken);
            const bool nextIsNearer = next && time - target <= settings_.tolerance &&
                                      (!previous || time - target < target - previousTime);
            if (!previous && !next) {
                return;
            }
            take(upright(nextIsNearer || !previous ? *next : *previous));
            ++taken;
        }
    };

    const auto received = [&](av::FrameHandle frame) {
        double time = secondsOf(*frame);
        if (std::isnan(time)) {
            time = previous ? previousTime + previousLength : 0;
        }
        samplesUpTo(frame.get(), time);
        previousLength = frame->pkt_duration > 0
                             ? static_cast<double>(frame->pkt_duration) *
                                   av_q2d(movie_.streams[streamIndex_]->time_base)
                             : 1 / settings_.rate;
        previousTime = time;
        previous = std::move(frame);
    };

    const auto drain = [&] {
        while (taken < wanted) {
            av::FrameHandle frame = av::newFrame();
            if (avcodec_receive_frame(decoder_.get(), frame.get()) < 0) {
                return;
            }
            received(std::move(frame));
        }
    };

    av::PacketHandle packet = av::newPacket();
    int64_t packetsRead = 0;
    const RunControl& control = RunControl::current();
    while (taken < wanted && av_read_frame(&movie_, packet.get()) >= 0) {
        // A cancelled run stops at its next packet; frames between samples are many.
        control.throwIfCancelled();
        if (packet->stream_index == streamIndex_) {
            ++packetsRead;
            // A picture that no other depends on is not even decoded unless it is sampled.
            decoder_->skip_frame =
                shownAtASample(*packet, wanted) ? AVDISCARD_DEFAULT : AVDISCARD_NONREF;
            // A damaged packet only costs its own frames; later ones may decode.
            avcodec_send_packet(decoder_.get(), packet.get());
            drain();
        }
        av_packet_unref(packet.get());
    }
    if (taken < wanted) {
        avcodec_send_packet(decoder_.get(), nullptr);
        drain();
    }
    // Samples past the end of a file that was cut short are left out, not filled.
    cutShort_ = av::cutShort(movie_, *movie_.streams[streamIndex_], packetsRead);
    if (!previous || cutShort_) {
        return taken;
    }
    // The last frame stays on screen to the end: it serves the remaining samples, up to the
    // count, or (length unknown) those that start before it ends.
    const double end = count ? INFINITY : previousTime + previousLength;
    while (taken < wanted && (taken == 0 || timeOf(taken) < end)) {
        take(upright(*previous));
        ++taken;
    }
    return taken;
}

}  // namespace kelvo
