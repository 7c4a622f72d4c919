#pragma once

#include <functional>

#include "FfmpegHandles.h"

namespace kelvo {

/// Hands an encoded packet, already in its output stream's time base, to the muxer.
using PacketWriter = std::function<void(AVPacket& packet)>;

/// One input stream on its way into one output stream: copied as it is, or decoded and
/// encoded again. Set-up failures throw ConvertError("I can't export this video").
class StreamRecoder {
  public:
    virtual ~StreamRecoder() = default;

    /// Takes one packet of the input stream.
    virtual void feed(AVPacket& packet, const PacketWriter& write) = 0;

    /// Flushes what the decoder and encoder still hold.
    virtual void finish(const PacketWriter& write) = 0;
};

/// The common ending of the encoding recoders: everything the encoder has ready, out.
void drainEncoder(AVCodecContext& encoder, AVStream& output, const PacketWriter& write);

/// Copies the display matrix, language and other stream facts from input to output.
void copyStreamFacts(const AVStream& input, AVStream& output);

}  // namespace kelvo
