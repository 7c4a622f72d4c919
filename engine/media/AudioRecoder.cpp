/*
 * Re-encodes one audio stream: packets go to the decoder, decoded frames through the resampler
 * into a sample FIFO, and from there in encoder-sized pieces to the encoder, whose packets go to
 * the writer. The FIFO is there because decoded and encoded frame sizes can differ. The
 * constructor opens the whole chain and adds the output stream; feed() then takes the packets, and
 * finish() comes last, since it puts both codecs into draining. The start time is taken from the
 * source once, and later timestamps are counted in samples.
 */
#include "AudioRecoder.h"

#include <algorithm>
#include <cstdlib>

#include "MovieInput.h"
#include "engine/core/ConvertError.h"

namespace kelvo {

namespace {

int nearestRate(const AVCodec& codec, int rate) {
    // A null list means the codec states no restriction, so the rate is kept.
    if (!codec.supported_samplerates) {
        return rate;
    }
    int best = codec.supported_samplerates[0];
    for (const int* candidate = codec.supported_samplerates; *candidate; ++candidate) {
        // Strictly less keeps the earlier entry on a tie. With 48000, 32000 and 24000 listed,
        // 44100 is 3900 away from 48000 and becomes 48000.
        if (std::abs(*candidate - rate) < std::abs(best - rate)) {
            best = *candidate;
        }
    }
    return best;
}

bool supportsLayout(const AVCodec& codec, const AVChannelLayout& layout) {
    if (!codec.ch_layouts) {
        return true;
    }
    // The list ends with an all-zero layout, recognised by its channel count of 0.
    for (const AVChannelLayout* candidate = codec.ch_layouts; candidate->nb_channels; ++candidate) {
        if (av_channel_layout_compare(candidate, &layout) == 0) {
            return true;
        }
    }
    return false;
}

// The input's layout when AAC can carry it, else the usual one of that many channels, else
// stereo.
void chooseLayout(const AVCodec& codec, const AVChannelLayout& input, AVChannelLayout& chosen) {
    // An unspecified order gives only a channel count, with no positions to compare with the
    // codec's list.
    if (input.order != AV_CHANNEL_ORDER_UNSPEC && supportsLayout(codec, input)) {
        av_channel_layout_copy(&chosen, &input);
        return;
    }
    AVChannelLayout usual{};
    av_channel_layout_default(&usual, input.nb_channels);
    if (supportsLayout(codec, usual)) {
        av_channel_layout_copy(&chosen, &usual);
    } else {
        const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        av_channel_layout_copy(&chosen, &stereo);
    }
    av_channel_layout_uninit(&usual);
}

// The libraries' encoders where FFmpeg has its own as well: LAME for MP3 (FFmpeg encodes none)
// and libopus, whose quality FFmpeg's experimental Opus encoder does not reach.
const AVCodec* encoderOf(AVCodecID codecId) {
    if (codecId == AV_CODEC_ID_OPUS) {
        return avcodec_find_encoder_by_name("libopus");
    }
    return avcodec_find_encoder(codecId);
}

bool offers(const AVCodec& codec, AVSampleFormat format) {
    // The list ends at -1, and a codec without a list offers nothing here.
    for (const AVSampleFormat* candidate = codec.sample_fmts; candidate && *candidate != -1;
         ++candidate) {
        if (*candidate == format) {
            return true;
        }
    }
    return false;
}

// The encoder's first sample format, but 32-bit integers for samples of more than 16 bits when
// the codec is FLAC, so that 24-bit sound stays whole.
AVSampleFormat sampleFormatFor(const AVCodec& codec, const AVCodecContext& decoder) {
    // The packed form is compared so that planar 32-bit samples count as deep as well.
    const bool deep = decoder.bits_per_raw_sample > 16 ||
                      av_get_packed_sample_fmt(decoder.sample_fmt) == AV_SAMPLE_FMT_S32;
    if (deep && codec.id == AV_CODEC_ID_FLAC && offers(codec, AV_SAMPLE_FMT_S32)) {
        return AV_SAMPLE_FMT_S32;
    }
    return codec.sample_fmts ? codec.sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
}

}  // namespace

AudioRecoder::AudioRecoder(const AVStream& input, AVFormatContext& output, AVCodecID codecId,
                           int bitRate, int quality)
    : input_(input), decoded_(av::newFrame()), resampled_(av::newFrame()) {
    const ConvertError cannotExport("I can't export this video");
    decoder_ = av::openDecoder(input);
    const AVCodec* codec = encoderOf(codecId);
    if (!decoder_ || !codec || decoder_->sample_rate <= 0 || decoder_->ch_layout.nb_channels <= 0) {
        throw cannotExport;
    }
    format_ = sampleFormatFor(*codec, *decoder_);
    // The resampler is set up from this layout, so a bare channel count is turned into the default
    // layout of that many channels. The count is read first because uninit clears it.
    if (decoder_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        const int channels = decoder_->ch_layout.nb_channels;
        av_channel_layout_uninit(&decoder_->ch_layout);
        av_channel_layout_default(&decoder_->ch_layout, channels);
    }
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_) {
        throw cannotExport;
    }
    encoder_->sample_fmt = format_;
    encoder_->sample_rate = nearestRate(*codec, decoder_->sample_rate);
    chooseLayout(*codec, decoder_->ch_layout, encoder_->ch_layout);
    // A quality of 0 or more wins over bitRate; with neither, the encoder's default rate stands.
    // FF_QP2LAMBDA is 118, so quality 2 sets global_quality to 236.
    if (quality >= 0) {
        encoder_->flags |= AV_CODEC_FLAG_QSCALE;
        encoder_->global_quality = FF_QP2LAMBDA * quality;
    } else if (bitRate > 0) {
        encoder_->bit_rate = bitRate;
    }
    // Tells the encoder how many of the 32 bits carry sound, for example 24.
    if (format_ == AV_SAMPLE_FMT_S32 && decoder_->bits_per_raw_sample > 0) {
        encoder_->bits_per_raw_sample = decoder_->bits_per_raw_sample;
    }
    // One tick per sample lets encodeWhole() advance the time by adding sample counts.
    encoder_->time_base = AVRational{1, encoder_->sample_rate};
    // Such containers keep codec headers in the stream parameters instead of the packets; the
    // encoder must know this before it opens.
    if (output.oformat->flags & AVFMT_GLOBALHEADER) {
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    // Opening also settles frame_size, which sizes the FIFO below, and the header data copied into
    // the stream's parameters.
    if (avcodec_open2(encoder_.get(), codec, nullptr) < 0) {
        throw cannotExport;
    }
    SwrContext* resampler = nullptr;
    if (swr_alloc_set_opts2(&resampler, &encoder_->ch_layout, format_, encoder_->sample_rate,
                            &decoder_->ch_layout, decoder_->sample_fmt, decoder_->sample_rate, 0,
                            nullptr) < 0) {
        throw cannotExport;
    }
    resampler_.reset(resampler);
    if (swr_init(resampler_.get()) < 0) {
        throw cannotExport;
    }
    // A frame_size of 0 means the encoder takes any number of samples, as PCM does; 1024 is then
    // the piece size, here and in encodeWhole(). The FIFO grows when more is written than it was
    // allocated for.
    fifo_.reset(av_audio_fifo_alloc(format_, encoder_->ch_layout.nb_channels,
                                    encoder_->frame_size > 0 ? encoder_->frame_size : 1024));
    output_ = avformat_new_stream(&output, nullptr);
    if (!fifo_ || !output_ ||
        avcodec_parameters_from_context(output_->codecpar, encoder_.get()) < 0) {
        throw cannotExport;
    }
    output_->time_base = encoder_->time_base;
    copyStreamFacts(input, *output_);
}

void AudioRecoder::feed(AVPacket& packet, const PacketWriter& write) {
    // receiveFrames() empties the decoder after each packet, so it has room for the next.
    avcodec_send_packet(decoder_.get(), &packet);
    receiveFrames(write);
}

void AudioRecoder::finish(const PacketWriter& write) {
    // The null packet starts draining, so frames the decoder still holds reach the FIFO before its
    // remainder is encoded.
    avcodec_send_packet(decoder_.get(), nullptr);
    receiveFrames(write);
    encodeWhole(true, write);
    if (avcodec_send_frame(encoder_.get(), nullptr) < 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "The export failed"));
    }
    drainEncoder(*encoder_, *output_, write);
}

void AudioRecoder::receiveFrames(const PacketWriter& write) {
    while (avcodec_receive_frame(decoder_.get(), decoded_.get()) >= 0) {
        if (nextStamp_ == AV_NOPTS_VALUE) {
            // The sound starts where the source's does, so it stays in step with the pictures.
            const int64_t first = decoded_->best_effort_timestamp;
            // For example, a first stamp of 500 in milliseconds becomes 24000 at 48000 Hz.
            nextStamp_ = first == AV_NOPTS_VALUE
                             ? 0
                             : av_rescale_q(first, input_.time_base, encoder_->time_base);
        }
        // Unref drops the previous buffer and resets the fields, so format, rate and layout are
        // set again for each frame.
        av_frame_unref(resampled_.get());
        resampled_->format = format_;
        resampled_->sample_rate = encoder_->sample_rate;
        // This is an upper bound that counts samples the resampler still holds; only the number
        // really converted goes into the FIFO.
        resampled_->nb_samples = swr_get_out_samples(resampler_.get(), decoded_->nb_samples);
        if (resampled_->nb_samples < 0 ||
            av_channel_layout_copy(&resampled_->ch_layout, &encoder_->ch_layout) < 0 ||
            av_frame_get_buffer(resampled_.get(), 0) < 0) {
            throw std::bad_alloc();
        }
        const int converted =
            swr_convert(resampler_.get(), resampled_->extended_data, resampled_->nb_samples,
                        const_cast<const uint8_t**>(decoded_->extended_data), decoded_->nb_samples);
        av_frame_unref(decoded_.get());
        if (converted > 0 &&
            av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(resampled_->extended_data),
                                converted) < converted) {
            throw std::bad_alloc();
        }
        encodeWhole(false, write);
    }
}

void AudioRecoder::encodeWhole(bool flushing, const PacketWriter& write) {
    const int frameSize = encoder_->frame_size > 0 ? encoder_->frame_size : 1024;
    // With a frame size of 1024 and 2500 samples waiting, two frames go out and 452 samples stay;
    // flushing sends those as a shorter last frame.
    while (av_audio_fifo_size(fifo_.get()) >= frameSize ||
           (flushing && av_audio_fifo_size(fifo_.get()) > 0)) {
        const int count = std::min(frameSize, av_audio_fifo_size(fifo_.get()));
        // A new frame is made for each piece, because the encoder may keep a reference to the one
        // it was sent.
        av::FrameHandle frame = av::newFrame();
        frame->nb_samples = count;
        frame->format = format_;
        frame->sample_rate = encoder_->sample_rate;
        if (av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout) < 0 ||
            av_frame_get_buffer(frame.get(), 0) < 0) {
            throw std::bad_alloc();
        }
        av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(frame->data), count);
        frame->pts = nextStamp_ == AV_NOPTS_VALUE ? 0 : nextStamp_;
        nextStamp_ = frame->pts + count;
        const int status = avcodec_send_frame(encoder_.get(), frame.get());
        if (status < 0) {
            throw ConvertError(av::exportFailed);
        }
        drainEncoder(*encoder_, *output_, write);
    }
}

}  // namespace kelvo
