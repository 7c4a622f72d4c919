#include "MovieInput.h"

#include <cmath>
#include <string_view>

extern "C" {
#include <libavutil/display.h>
}

#include "DiskRoom.h"
#include "MediaFormats.h"
#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"

namespace kelvo::av {

namespace {

const int32_t* displayMatrixOf(const AVStream& stream) {
    return reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
}

}  // namespace

InputHandle openMovie(const std::filesystem::path& file) {
    const ConvertError unreadable(QT_TRANSLATE_NOOP("Kelvo", "I couldn't open %1"),
                                  {file.filename().string()});
    const ProbedFormat probed = probeFormat(file, movieFormats);
    if (!probed.format) {
        throw unreadable;
    }
    if (!probed.allowed) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this video"));
    }
    InputHandle movie = openProbed(file, *probed.format, movieFormats);
    if (!movie || avformat_find_stream_info(movie.get(), nullptr) < 0) {
        throw unreadable;
    }
    return movie;
}

CodecHandle openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        return {};
    }
    CodecHandle decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) {
        return {};
    }
    decoder->pkt_timebase = stream.time_base;
    // As many as the run may use (FFmpeg's 0 would take every core).
    decoder->thread_count = static_cast<int>(RunControl::current().threadsAllowed());
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return {};
    }
    return decoder;
}

int uprightRotation(const AVStream& stream) {
    const int32_t* matrix = displayMatrixOf(stream);
    if (!matrix) {
        return 0;
    }
    // av_display_rotation_get gives the counter-clockwise angle the matrix turns the picture.
    const double angle = av_display_rotation_get(matrix);
    if (std::isnan(angle)) {
        return 0;
    }
    const int quarter = static_cast<int>(std::lround(-angle / 90.0));
    return ((quarter % 4) + 4) % 4 * 90;
}

bool isFullDisk(int code) {
    return code == AVERROR(ENOSPC) || code == AVERROR(EDQUOT);
}

ConvertError writeFailure(int code, const std::filesystem::path& source) {
    if (isFullDisk(code)) {
        return ConvertError::fromErrno(ENOSPC, source.filename().string());
    }
    return ConvertError(exportFailed);
}

std::optional<double> durationSeconds(const AVFormatContext& movie) {
    if (movie.duration == AV_NOPTS_VALUE) {
        return std::nullopt;
    }
    return static_cast<double>(movie.duration) / AV_TIME_BASE;
}

void refuseEmpty(const AVFormatContext& movie) {
    const std::optional<double> seconds = durationSeconds(movie);
    if (seconds && !(*seconds > 0)) {
        throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video is empty"));
    }
}

bool cutShort(const AVFormatContext& movie, const AVStream& stream, int64_t packetsRead) {
    const bool indexed =
        std::string_view(movie.iformat->name).find("mp4") != std::string_view::npos;
    return indexed && movie.pb && avio_feof(movie.pb) && packetsRead < stream.nb_frames;
}

bool isMovingPicture(const AVStream& stream) {
    return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
           !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC);
}

}  // namespace kelvo::av
