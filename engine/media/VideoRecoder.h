#pragma once

#include "StreamRecoder.h"

namespace kelvo {

/// Decodes one picture stream and encodes it again, 4:2:0, as H.264 (libx264) or AV1
/// (SVT-AV1), keeping the frame times, the display matrix and, unless it must shrink to fit a
/// box, the size.
class VideoRecoder : public StreamRecoder {
  public:
    struct Settings {
        int quality;         // the encoder's constant rate factor: lower is better
        const char* preset;  // the encoder's speed preset
        int boxWidth;        // the stored picture fits within this box; 0 keeps its size
        int boxHeight;
        const char* encoder = "libx264";  // FFmpeg's name of the encoder
    };

    VideoRecoder(const AVStream& input, AVFormatContext& output, Settings settings);
    void feed(AVPacket& packet, const PacketWriter& write) override;
    void finish(const PacketWriter& write) override;

  private:
    void receiveFrames(const PacketWriter& write);
    void encode(AVFrame* frame, const PacketWriter& write);

    const AVStream& input_;
    AVStream* output_ = nullptr;
    av::CodecHandle decoder_;
    av::CodecHandle encoder_;
    av::ScalerHandle scaler_;
    av::FrameHandle decoded_;
    av::FrameHandle converted_;
    int64_t lastStamp_ = AV_NOPTS_VALUE;
};

}  // namespace kelvo
