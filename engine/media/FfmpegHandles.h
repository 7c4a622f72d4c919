#pragma once

// Owners for the FFmpeg handles the video converter and the GIF maker use.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/FreeWith.h"

namespace kelvo::av {

inline void closeInput(AVFormatContext* context) {
    avformat_close_input(&context);
}
using InputHandle = Owned<AVFormatContext, closeInput>;

/// Closes the output's file (when one was opened) and frees the muxer.
inline void closeOutput(AVFormatContext* context) {
    if (context->pb && !(context->oformat->flags & AVFMT_NOFILE)) {
        avio_closep(&context->pb);
    }
    avformat_free_context(context);
}
using OutputHandle = Owned<AVFormatContext, closeOutput>;

inline void freeCodec(AVCodecContext* context) {
    avcodec_free_context(&context);
}
using CodecHandle = Owned<AVCodecContext, freeCodec>;

inline void freeFrame(AVFrame* frame) {
    av_frame_free(&frame);
}
using FrameHandle = Owned<AVFrame, freeFrame>;

inline void freePacket(AVPacket* packet) {
    av_packet_free(&packet);
}
using PacketHandle = Owned<AVPacket, freePacket>;

using ScalerHandle = Owned<SwsContext, sws_freeContext>;

inline void freeResampler(SwrContext* resampler) {
    swr_free(&resampler);
}
using ResamplerHandle = Owned<SwrContext, freeResampler>;

using AudioFifoHandle = Owned<AVAudioFifo, av_audio_fifo_free>;

inline void freeDictionary(AVDictionary* dictionary) {
    av_dict_free(&dictionary);
}
using DictionaryHandle = Owned<AVDictionary, freeDictionary>;

/// A new empty frame; throws std::bad_alloc when there is no memory.
FrameHandle newFrame();

/// A new empty packet; throws std::bad_alloc when there is no memory.
PacketHandle newPacket();

}  // namespace kelvo::av
