#pragma once

#include "StreamRecoder.h"

namespace kelvo {

/// Decodes one sound stream and encodes it again with `codec` (AAC or Opus at a fixed bit rate,
/// MP3 at a variable one of `quality`, FLAC or PCM), keeping the sample rate (or the nearest one
/// the codec has) and the channels; a lossless codec keeps samples of more than 16 bits whole.
class AudioRecoder : public StreamRecoder {
  public:
    AudioRecoder(const AVStream& input, AVFormatContext& output, AVCodecID codec, int bitRate,
                 int quality = -1);
    void feed(AVPacket& packet, const PacketWriter& write) override;
    void finish(const PacketWriter& write) override;

  private:
    void receiveFrames(const PacketWriter& write);
    void encodeWhole(bool flushing, const PacketWriter& write);

    const AVStream& input_;
    AVStream* output_ = nullptr;
    AVSampleFormat format_ = AV_SAMPLE_FMT_FLTP;  // what the encoder takes
    av::CodecHandle decoder_;
    av::CodecHandle encoder_;
    av::ResamplerHandle resampler_;
    av::AudioFifoHandle fifo_;
    av::FrameHandle decoded_;
    av::FrameHandle resampled_;
    int64_t nextStamp_ = AV_NOPTS_VALUE;  // in samples, the time of the next encoded frame
};

}  // namespace kelvo
