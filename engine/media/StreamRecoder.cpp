/*
 * Serves the recoders that encode: one function empties an encoder into the packet writer, the
 * other carries metadata, disposition and display matrix over to a new output stream.
 */
#include "StreamRecoder.h"

#include <cstring>

#include "MovieInput.h"
#include "engine/core/ConvertError.h"

namespace kelvo {

void drainEncoder(AVCodecContext& encoder, AVStream& output, const PacketWriter& write) {
    av::PacketHandle packet = av::newPacket();
    while (true) {
        const int status = avcodec_receive_packet(&encoder, packet.get());
        // EAGAIN means the encoder wants another frame first, AVERROR_EOF that a flush has given
        // its last packet; both end the loop normally.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) {
            return;
        }
        if (status < 0) {
            throw ConvertError(av::exportFailed);
        }
        av_packet_rescale_ts(packet.get(), encoder.time_base, output.time_base);
        packet->stream_index = output.index;
        write(*packet);
        av_packet_unref(packet.get());
    }
}

void copyStreamFacts(const AVStream& input, AVStream& output) {
    av_dict_copy(&output.metadata, input.metadata, 0);
    output.disposition = input.disposition;
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(&input, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (matrix && size > 0) {
        // The output stream owns this new buffer, so the matrix doesn't depend on the input's
        // life.
        uint8_t* copy = av_stream_new_side_data(&output, AV_PKT_DATA_DISPLAYMATRIX, size);
        if (!copy) {
            throw std::bad_alloc();
        }
        std::memcpy(copy, matrix, size);
    }
}

}  // namespace kelvo
