#include "StreamCopy.h"

#include "engine/core/ConvertError.h"

namespace kelvo {

StreamCopy::StreamCopy(const AVStream& input, AVFormatContext& output) : input_(input) {
    output_ = avformat_new_stream(&output, nullptr);
    if (!output_ || avcodec_parameters_copy(output_->codecpar, input.codecpar) < 0) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I can't export this video"));
    }
    // The new container chooses its own tag for the codec.
    output_->codecpar->codec_tag = 0;
    output_->time_base = input.time_base;
    copyStreamFacts(input, *output_);
}

void StreamCopy::feed(AVPacket& packet, const PacketWriter& write) {
    av_packet_rescale_ts(&packet, input_.time_base, output_->time_base);
    packet.stream_index = output_->index;
    packet.pos = -1;
    write(packet);
}

}  // namespace kelvo
