/*
 * Wraps FFmpeg's allocators in owning handles and turns a null result into std::bad_alloc, so
 * callers need no check.
 */
#include "FfmpegHandles.h"

#include <new>

namespace kelvo::av {

FrameHandle newFrame() {
    FrameHandle frame(av_frame_alloc());
    if (!frame) {
        throw std::bad_alloc();
    }
    return frame;
}

PacketHandle newPacket() {
    PacketHandle packet(av_packet_alloc());
    if (!packet) {
        throw std::bad_alloc();
    }
    return packet;
}

}  // namespace kelvo::av
