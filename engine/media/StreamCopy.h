#pragma once

#include "StreamRecoder.h"

namespace kelvo {

/// Copies the samples of one stream unchanged into the new container.
class StreamCopy : public StreamRecoder {
  public:
    StreamCopy(const AVStream& input, AVFormatContext& output);
    void feed(AVPacket& packet, const PacketWriter& write) override;
    void finish(const PacketWriter&) override {}

  private:
    const AVStream& input_;
    AVStream* output_;
    // The rounding carried from one sound packet's time to the next (av_rescale_delta).
    int64_t lastSoundTime_ = AV_NOPTS_VALUE;
};

}  // namespace kelvo
