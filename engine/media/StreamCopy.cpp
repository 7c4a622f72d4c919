#include "StreamCopy.h"

#include <algorithm>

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
    const AVCodecParameters& sound = *input_.codecpar;
    const AVRational sampleTime{1, std::max(sound.sample_rate, 1)};
    // Sound packets hold whole frames of samples (1024 for AAC). Times of a clock coarser than
    // the samples' (Matroska's milliseconds) rounded one by one would give each frame a length
    // a little off its samples, which an MP4's time table then keeps packet by packet; carried
    // from packet to packet instead, the rounding leaves every frame its own length.
    const bool coarseSoundClock = sound.codec_type == AVMEDIA_TYPE_AUDIO && sound.sample_rate > 0 &&
                                  av_cmp_q(input_.time_base, sampleTime) > 0;
    int samples = coarseSoundClock ? av_get_audio_frame_duration2(input_.codecpar, packet.size) : 0;
    if (coarseSoundClock && samples <= 0) {
        samples = sound.frame_size;
    }
    if (samples > 0 && packet.dts != AV_NOPTS_VALUE) {
        packet.dts = av_rescale_delta(input_.time_base, packet.dts, sampleTime, samples,
                                      &lastSoundTime_, output_->time_base);
        packet.pts = packet.dts;
        packet.duration = av_rescale_q(packet.duration, input_.time_base, output_->time_base);
    } else {
        av_packet_rescale_ts(&packet, input_.time_base, output_->time_base);
    }
    packet.stream_index = output_->index;
    packet.pos = -1;
    write(packet);
}

}  // namespace kelvo
