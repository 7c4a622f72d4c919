#include "MediaThumbnail.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "MediaFormats.h"
#include "MovieInput.h"

namespace kelvo::av {

namespace {

constexpr int readerBufferBytes = 64 * 1024;
// A first frame comes within a few packets; a file that gives none in this many has none.
constexpr int packetLimit = 2000;

int readPacket(void* reader, uint8_t* into, int length) {
    const std::int64_t count = static_cast<BoundedReader*>(reader)->read(into, length);
    if (count == 0) {
        return AVERROR_EOF;
    }
    return count < 0 ? AVERROR(EIO) : static_cast<int>(count);
}

int64_t seekReader(void* reader, int64_t offset, int whence) {
    auto& bounded = *static_cast<BoundedReader*>(reader);
    if (whence & AVSEEK_SIZE) {
        return bounded.size();
    }
    return bounded.seek(offset, whence & ~AVSEEK_FORCE);
}

int interrupted(void* reader) {
    return static_cast<BoundedReader*>(reader)->expired() ? 1 : 0;
}

void freeReaderContext(AVIOContext* context) {
    av_freep(&context->buffer);
    avio_context_free(&context);
}
using ReaderContext = Owned<AVIOContext, freeReaderContext>;

ReaderContext readerContext(BoundedReader& reader) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(readerBufferBytes));
    if (!buffer) {
        return {};
    }
    ReaderContext context(
        avio_alloc_context(buffer, readerBufferBytes, 0, &reader, readPacket, nullptr, seekReader));
    if (!context) {
        av_free(buffer);
    }
    return context;
}

// The picture turned clockwise by `rotation` degrees (0, 90, 180 or 270).
Thumbnail turned(const Thumbnail& picture, int rotation) {
    if (rotation == 0) {
        return picture;
    }
    const bool sideways = rotation != 180;
    Thumbnail out{sideways ? picture.height : picture.width,
                  sideways ? picture.width : picture.height,
                  std::vector<unsigned char>(picture.rgba.size())};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int toX = x;
            int toY = y;
            if (rotation == 90) {
                toX = picture.height - 1 - y;
                toY = x;
            } else if (rotation == 180) {
                toX = picture.width - 1 - x;
                toY = picture.height - 1 - y;
            } else {
                toX = y;
                toY = picture.width - 1 - x;
            }
            std::copy_n(&picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4], 4,
                        &out.rgba[(static_cast<size_t>(toY) * out.width + toX) * 4]);
        }
    }
    return out;
}

std::optional<Thumbnail> scaledFrame(const AVFrame& frame, int pixels) {
    if (frame.width <= 0 || frame.height <= 0) {
        return std::nullopt;
    }
    const double scale = std::min(static_cast<double>(pixels) / frame.width,
                                  static_cast<double>(pixels) / frame.height);
    const int width = std::max(1, static_cast<int>(std::lround(frame.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height * scale)));
    const ScalerHandle scaler(
        sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width,
                       height, AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) {
        return std::nullopt;
    }
    Thumbnail thumbnail{width, height,
                        std::vector<unsigned char>(static_cast<size_t>(width) * height * 4)};
    uint8_t* planes[1] = {thumbnail.rgba.data()};
    const int strides[1] = {width * 4};
    if (sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) !=
        height) {
        return std::nullopt;
    }
    return thumbnail;
}

// The first picture decoded from the stream `choose` picks among the media's, within the
// reader's budget.
std::optional<Thumbnail> firstPicture(BoundedReader& reader, int pixels, const char* formats,
                                      const std::function<bool(const AVStream&)>& choose) {
    const ReaderContext context = readerContext(reader);
    if (!context) {
        return std::nullopt;
    }
    const ProbedFormat probed = probeReader(*context, formats);
    if (!probed.format || !probed.allowed) {
        return std::nullopt;
    }
    const InputHandle media =
        openProbedReader(*context, *probed.format, formats, {interrupted, &reader});
    if (!media) {
        return std::nullopt;
    }
    const AVStream* chosen = nullptr;
    for (unsigned i = 0; i < media->nb_streams && !chosen; ++i) {
        if (choose(*media->streams[i])) {
            chosen = media->streams[i];
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    const AVCodec* codec = avcodec_find_decoder(chosen->codecpar->codec_id);
    const CodecHandle decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), chosen->codecpar) < 0) {
        return std::nullopt;
    }
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return std::nullopt;
    }
    const PacketHandle packet = newPacket();
    const FrameHandle frame = newFrame();
    for (int read = 0; read < packetLimit && !reader.expired(); ++read) {
        const int got = av_read_frame(media.get(), packet.get());
        const bool ended = got < 0;
        if (!ended && packet->stream_index != chosen->index) {
            av_packet_unref(packet.get());
            continue;
        }
        // At the end, an empty packet drains what the decoder still holds.
        const int sent = avcodec_send_packet(decoder.get(), ended ? nullptr : packet.get());
        av_packet_unref(packet.get());
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            return std::nullopt;
        }
        if (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            const std::optional<Thumbnail> picture = scaledFrame(*frame, pixels);
            if (!picture) {
                return std::nullopt;
            }
            return turned(*picture, uprightRotation(*chosen));
        }
        if (ended) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Thumbnail> movieThumbnail(BoundedReader& reader, int pixels) {
    return firstPicture(reader, pixels, movieFormats, isMovingPicture);
}

std::optional<Thumbnail> coverThumbnail(BoundedReader& reader, int pixels) {
    return firstPicture(reader, pixels, soundFormats, [](const AVStream& stream) {
        return (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    });
}

}  // namespace kelvo::av
