/*
 * Turns the packets of one picture stream into newly encoded ones. The constructor opens the
 * decoder, then the encoder, and only then adds the output stream, whose parameters come from the
 * opened encoder. Each packet fed is decoded, its pictures are scaled or converted where their
 * shape differs, given rising times, encoded, and the finished packets written at once. The last
 * stamp is kept across calls, and also tells the final flush whether any picture arrived. That
 * flush must come last, since it ends both decoder and encoder.
 */
#include "VideoRecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

extern "C" {
#include <libavutil/opt.h>
}

#include "EncoderThreads.h"
#include "MovieInput.h"
#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"

namespace kelvo {

namespace {

constexpr AVPixelFormat encodedFormat = AV_PIX_FMT_YUV420P;

// 4:2:0 pictures need even sides; odd ones are rounded up by one pixel.
int evenSide(double side) {
    // A side of 404.6 rounds to 405 and becomes 406; one of 0.4 becomes 2, so a very narrow
    // picture keeps a side.
    const int whole = std::max(2, static_cast<int>(std::lround(side)));
    return whole + whole % 2;
}

// SVT-AV1 takes pictures of 64 to 16384 by 8704 pixels; WebM holds VP9 of any size instead.
const char* encoderFor(const VideoRecoder::Settings& settings, const AVCodecContext& decoder) {
    constexpr int svtLeast = 64;
    constexpr int svtWidest = 16384;
    constexpr int svtTallest = 8704;
    // Both sides must pass: 320 by 48 fails on its height and goes to libvpx-vp9.
    const bool svtTakes = decoder.width >= svtLeast && decoder.height >= svtLeast &&
                          decoder.width <= svtWidest && decoder.height <= svtTallest;
    if (std::string_view(settings.encoder) == "libsvtav1" && !svtTakes) {
        return "libvpx-vp9";
    }
    return settings.encoder;
}

}  // namespace

VideoRecoder::VideoRecoder(const AVStream& input, AVFormatContext& output, Settings settings)
    : input_(input), decoded_(av::newFrame()), converted_(av::newFrame()) {
    const ConvertError cannotExport("I can't export this video");
    decoder_ = av::openDecoder(input);
    if (!decoder_ || decoder_->width <= 0 || decoder_->height <= 0) {
        throw cannotExport;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderFor(settings, *decoder_));
    if (!codec) {
        throw cannotExport;
    }
    double width = decoder_->width;
    double height = decoder_->height;
    if (settings.boxWidth > 0) {
        // The tighter side decides and 1.0 forbids enlarging: 1920 by 1440 in a box of 1280 by 720
        // gives min(1, 0.667, 0.5), so 960 by 720.
        const double scale =
            std::min({1.0, settings.boxWidth / width, settings.boxHeight / height});
        width *= scale;
        height *= scale;
    }
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) {
        throw cannotExport;
    }
    encoder_->width = evenSide(width);
    encoder_->height = evenSide(height);
    encoder_->pix_fmt = encodedFormat;
    // The stream's own pixel shape wins over the decoder's when it is set.
    encoder_->sample_aspect_ratio = input.sample_aspect_ratio.num > 0
                                        ? input.sample_aspect_ratio
                                        : decoder_->sample_aspect_ratio;
    // Decoded frames carry times in the input's time base, so sharing it lets their stamps pass to
    // the encoder unscaled.
    encoder_->time_base = input.time_base;
    encoder_->framerate = av_guess_frame_rate(nullptr, const_cast<AVStream*>(&input), nullptr);
    encoder_->color_range = decoder_->color_range;
    encoder_->color_primaries = decoder_->color_primaries;
    encoder_->color_trc = decoder_->color_trc;
    encoder_->colorspace = decoder_->colorspace;
    encoder_->thread_count = x264Threads(RunControl::current().threadBudget(), usableCores());
    // Such containers keep the codec's headers once, outside the packets; the encoder must know
    // this before it is opened.
    if (output.oformat->flags & AVFMT_GLOBALHEADER) {
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVDictionary* rawOptions = nullptr;
    av_dict_set(&rawOptions, "preset", settings.preset, 0);
    av_dict_set(&rawOptions, "crf", std::to_string(settings.quality).c_str(), 0);
    av_dict_set(&rawOptions, "b", "0", 0);  // VP9's constant quality has no bit-rate cap
    av_dict_set(&rawOptions, "row-mt", "1", 0);
    const int opened = avcodec_open2(encoder_.get(), codec, &rawOptions);
    // avcodec_open2 leaves the options it didn't recognise in the dictionary; the handle takes
    // them before the check, so the throw doesn't leak them.
    const av::DictionaryHandle unusedOptions(rawOptions);
    if (opened < 0) {
        throw cannotExport;
    }
    output_ = avformat_new_stream(&output, nullptr);
    if (!output_ || avcodec_parameters_from_context(output_->codecpar, encoder_.get()) < 0) {
        throw cannotExport;
    }
    output_->time_base = encoder_->time_base;
    output_->avg_frame_rate = encoder_->framerate;
    copyStreamFacts(input, *output_);
}

void VideoRecoder::feed(AVPacket& packet, const PacketWriter& write) {
    // A damaged packet costs only its own picture.
    avcodec_send_packet(decoder_.get(), &packet);
    receiveFrames(write);
}

void VideoRecoder::finish(const PacketWriter& write) {
    // A null packet starts the decoder's flush, which releases the pictures it held back for
    // reordering.
    avcodec_send_packet(decoder_.get(), nullptr);
    receiveFrames(write);
    if (lastStamp_ == AV_NOPTS_VALUE) {
        // No picture decoded. SVT-AV1 waits for ever when an encoder that never had a frame is
        // flushed or even closed: it is given one grey frame, whose packets are dropped.
        av::FrameHandle grey = av::newFrame();
        grey->width = encoder_->width;
        grey->height = encoder_->height;
        grey->format = encodedFormat;
        if (av_frame_get_buffer(grey.get(), 0) < 0) {
            throw std::bad_alloc();
        }
        for (int plane = 0; plane < 3; ++plane) {
            // The two colour planes of 4:2:0 have half the rows: for a height of 1080, 1080 rows
            // of brightness and 540 of each colour.
            const int rows = plane == 0 ? grey->height : (grey->height + 1) / 2;
            std::memset(grey->data[plane], 128,
                        static_cast<size_t>(grey->linesize[plane]) * static_cast<size_t>(rows));
        }
        grey->pts = 0;
        const PacketWriter dropped = [](AVPacket&) {};
        encode(grey.get(), dropped);
        encode(nullptr, dropped);
        throw ConvertError("I couldn't read the frames of this video");
    }
    encode(nullptr, write);
}

// Any negative status ends the loop: more input wanted, the end of the flush, or a decoding error,
// which therefore doesn't stop the export.
void VideoRecoder::receiveFrames(const PacketWriter& write) {
    while (avcodec_receive_frame(decoder_.get(), decoded_.get()) >= 0) {
        AVFrame* frame = decoded_.get();
        const bool sameShape = frame->width == encoder_->width &&
                               frame->height == encoder_->height && frame->format == encodedFormat;
        if (!sameShape) {
            // The old context is handed over and comes back if it still fits, or is freed and
            // replaced, so a picture size that changes midway is followed.
            scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height,
                                               static_cast<AVPixelFormat>(frame->format),
                                               encoder_->width, encoder_->height, encodedFormat,
                                               SWS_BICUBIC, nullptr, nullptr, nullptr));
            if (!converted_->data[0]) {
                converted_->width = encoder_->width;
                converted_->height = encoder_->height;
                converted_->format = encodedFormat;
                if (av_frame_get_buffer(converted_.get(), 0) < 0) {
                    throw std::bad_alloc();
                }
            }
            // The encoder may still hold the previous picture's buffer; this gives the frame a
            // fresh one in that case, rather than overwriting it.
            if (!scaler_ || av_frame_make_writable(converted_.get()) < 0) {
                throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "The export failed"));
            }
            sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height,
                      converted_->data, converted_->linesize);
            // Brings the time stamp over too, which is read from the converted frame below.
            av_frame_copy_props(converted_.get(), frame);
            frame = converted_.get();
        }
        // The encoder needs rising times; a missing or repeated one follows the last.
        int64_t stamp = frame->best_effort_timestamp;
        // Stamps 0, 40, 40, none, 80 become 0, 40, 41, 42, 80.
        if (stamp == AV_NOPTS_VALUE || (lastStamp_ != AV_NOPTS_VALUE && stamp <= lastStamp_)) {
            stamp = lastStamp_ == AV_NOPTS_VALUE ? 0 : lastStamp_ + 1;
        }
        lastStamp_ = stamp;
        frame->pts = stamp;
        // Clears the type the decoder noted, so that the encoder chooses its own key frames.
        frame->pict_type = AV_PICTURE_TYPE_NONE;
        encode(frame, write);
        av_frame_unref(decoded_.get());
    }
}

// A null frame starts the encoder's flush. Draining after each send makes room for the next frame.
void VideoRecoder::encode(AVFrame* frame, const PacketWriter& write) {
    const int status = avcodec_send_frame(encoder_.get(), frame);
    if (status < 0 && status != AVERROR_EOF) {
        throw ConvertError(av::exportFailed);
    }
    drainEncoder(*encoder_, *output_, write);
}

}  // namespace kelvo
