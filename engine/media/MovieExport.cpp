#include "MovieExport.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AudioRecoder.h"
#include "MovieInput.h"
#include "SoundTags.h"
#include "StreamCopy.h"
#include "VideoRecoder.h"
#include "engine/core/ConvertError.h"
#include "engine/core/RunControl.h"

namespace kelvo {

namespace {

const char* const cannotExport = "I can't export this video";

// The most picture and sound streams one export encodes again.
constexpr unsigned maxEncodedStreams = 32;

using Recoders = std::vector<std::unique_ptr<StreamRecoder>>;  // indexed by input stream

bool isSound(const AVStream& stream) {
    return stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
}

// Stream copy takes pictures, sound and subtitles the container can hold; an unusual picture
// or sound codec stops the export rather than being dropped, subtitles the container can't
// hold are left out, and data streams (time codes, chapters) are not samples of the movie.
void planPassthrough(AVFormatContext& movie, AVFormatContext& output, Recoders& recoders) {
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        const AVStream& stream = *movie.streams[i];
        const AVMediaType type = stream.codecpar->codec_type;
        const bool holdable = avformat_query_codec(output.oformat, stream.codecpar->codec_id,
                                                   FF_COMPLIANCE_NORMAL) == 1;
        if (av::isMovingPicture(stream) || type == AVMEDIA_TYPE_AUDIO) {
            if (!holdable) {
                throw ConvertError(cannotExport);
            }
            recoders[i] = std::make_unique<StreamCopy>(stream, output);
        } else if (type == AVMEDIA_TYPE_SUBTITLE && holdable) {
            recoders[i] = std::make_unique<StreamCopy>(stream, output);
        }
    }
}

void planRecoding(AVFormatContext& movie, const ExportPlan& plan, AVFormatContext& output,
                  Recoders& recoders) {
    if (plan.streams == ExportPlan::Streams::soundOnly) {
        const int best = av_find_best_stream(&movie, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (best < 0) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video has no sound"));
        }
        recoders[best] = std::make_unique<AudioRecoder>(
            *movie.streams[best], output, plan.soundCodec, plan.audioBitRate, plan.soundQuality);
        if (const int cover = av::coverStream(movie); plan.keepsCover && cover >= 0) {
            recoders[static_cast<size_t>(cover)] =
                std::make_unique<StreamCopy>(*movie.streams[cover], output);
        }
        return;
    }
    unsigned encoded = 0;
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        const AVStream& stream = *movie.streams[i];
        encoded += av::isMovingPicture(stream) || isSound(stream) ? 1 : 0;
    }
    // Each encoder holds its own buffers: a file of a thousand tracks would take gigabytes.
    if (encoded > maxEncodedStreams) {
        throw ConvertError(Sentence::counted(
            QT_TRANSLATE_N_NOOP("Kelvo",
                                "This video has more tracks than I can convert: at most %n"),
            maxEncodedStreams));
    }
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        const AVStream& stream = *movie.streams[i];
        if (av::isMovingPicture(stream)) {
            recoders[i] = std::make_unique<VideoRecoder>(
                stream, output,
                VideoRecoder::Settings{plan.videoQuality, plan.videoPreset, plan.boxWidth,
                                       plan.boxHeight, plan.videoEncoder});
        } else if (isSound(stream)) {
            recoders[i] = std::make_unique<AudioRecoder>(stream, output, plan.soundCodec,
                                                         plan.audioBitRate, plan.soundQuality);
        }
    }
}

av::OutputHandle openOutput(const ExportPlan& plan, const std::filesystem::path& file) {
    // The "file:" protocol keeps the name a plain path; faststart reopens it by this name.
    const std::string url = "file:" + std::filesystem::absolute(file).string();
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, plan.muxer, url.c_str()) < 0 || !raw) {
        throw ConvertError(cannotExport);
    }
    return av::OutputHandle(raw);
}

// How far the export has come, judged by the time of the packets read so far.
double fractionDone(const AVFormatContext& movie, const AVPacket& packet) {
    const std::optional<double> length = av::durationSeconds(movie);
    if (!length || *length <= 0 || packet.dts == AV_NOPTS_VALUE) {
        return 0;
    }
    const double at =
        static_cast<double>(packet.dts) * av_q2d(movie.streams[packet.stream_index]->time_base);
    return std::clamp(at / *length, 0.0, 1.0);
}

// Transport and program streams start at the clock their recorder had (often a second or
// more); the export starts at zero, so that players show no empty lead-in.
void startAtZero(const AVFormatContext& movie, AVPacket& packet) {
    if (movie.start_time == AV_NOPTS_VALUE || movie.start_time <= 0 || packet.stream_index < 0 ||
        static_cast<unsigned>(packet.stream_index) >= movie.nb_streams) {
        return;
    }
    const int64_t offset = av_rescale_q(movie.start_time, AV_TIME_BASE_Q,
                                        movie.streams[packet.stream_index]->time_base);
    if (packet.pts != AV_NOPTS_VALUE) {
        packet.pts -= offset;
    }
    if (packet.dts != AV_NOPTS_VALUE) {
        packet.dts -= offset;
    }
}

}  // namespace

void exportMovie(AVFormatContext& movie, const ExportPlan& plan, const std::filesystem::path& file,
                 const std::filesystem::path& source, const VideoProgress& progress) {
    av::OutputHandle output = openOutput(plan, file);
    Recoders recoders(movie.nb_streams);
    if (plan.streams == ExportPlan::Streams::passthrough) {
        planPassthrough(movie, *output, recoders);
    } else {
        planRecoding(movie, plan, *output, recoders);
    }
    const bool anyPictureOrSound = [&] {
        for (unsigned i = 0; i < movie.nb_streams; ++i) {
            if (recoders[i] &&
                (av::isMovingPicture(*movie.streams[i]) || isSound(*movie.streams[i]))) {
                return true;
            }
        }
        return false;
    }();
    if (!anyPictureOrSound) {
        throw ConvertError(cannotExport);
    }
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        movie.streams[i]->discard = recoders[i] ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    av_dict_copy(&output->metadata, movie.metadata, 0);
    if (plan.streams == ExportPlan::Streams::soundOnly) {
        const int best = av_find_best_stream(&movie, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        for (unsigned i = 0; i < output->nb_streams; ++i) {
            if (output->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                av::carrySoundTags(*movie.streams[best], *output, *output->streams[i]);
            }
        }
    }

    const auto check = [&](int status) {
        if (status < 0) {
            throw av::writeFailure(status, source);
        }
    };
    // The output is a new, empty file made for this export: opened without truncating it,
    // since ext4 flushes a truncated file at its next close, which came in the middle of the
    // faststart pass (that pass's read handle) and held up the rest of it.
    AVDictionary* fileOptions = nullptr;
    av_dict_set(&fileOptions, "truncate", "0", 0);
    const int openStatus =
        avio_open2(&output->pb, output->url, AVIO_FLAG_WRITE, nullptr, &fileOptions);
    const av::DictionaryHandle unusedFileOptions(fileOptions);
    check(openStatus);
    AVDictionary* rawOptions = nullptr;
    av_dict_set(&rawOptions, "movflags", "+faststart", 0);
    // AIFF holds its tags and cover in an ID3 chunk, written only when asked for.
    av_dict_set(&rawOptions, "write_id3v2", "1", 0);
    const int headerStatus = avformat_write_header(output.get(), &rawOptions);
    const av::DictionaryHandle unusedOptions(rawOptions);
    // The muxer refuses here what it can't hold after all (AV1 or VP9 in QuickTime).
    if (headerStatus < 0) {
        throw av::isFullDisk(headerStatus) ? av::writeFailure(headerStatus, source)
                                           : ConvertError(cannotExport);
    }

    std::vector<int64_t> packetsWritten(output->nb_streams);
    const RunControl& control = RunControl::current();
    // Each written packet is a point to stop at too: an encoder's flush at the end is long.
    const PacketWriter write = [&](AVPacket& packet) {
        control.throwIfCancelled();
        ++packetsWritten[static_cast<size_t>(packet.stream_index)];
        check(av_interleaved_write_frame(output.get(), &packet));
    };
    av::PacketHandle packet = av::newPacket();
    std::vector<int64_t> packetsRead(movie.nb_streams);
    double reported = 0;
    while (true) {
        // A cancelled export stops at its next packet; the caller's pending output goes.
        control.throwIfCancelled();
        const int status = av_read_frame(&movie, packet.get());
        if (status == AVERROR_EOF) {
            break;
        }
        // A read error mid-file (a truncated or damaged movie) fails the whole export.
        if (status < 0) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "I couldn't read this video"));
        }
        startAtZero(movie, *packet);
        // Copied or decoded, encrypted samples would come out as noise.
        if (av_packet_get_side_data(packet.get(), AV_PKT_DATA_ENCRYPTION_INFO, nullptr)) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video is protected by encryption"));
        }
        // Packets of different streams come a little out of time order; progress never goes
        // back.
        if (const double done = fractionDone(movie, *packet); progress && done > reported) {
            reported = done;
            progress(done);
        }
        const auto index = static_cast<size_t>(packet->stream_index);
        if (index < packetsRead.size()) {
            ++packetsRead[index];
        }
        if (StreamRecoder* recoder = index < recoders.size() ? recoders[index].get() : nullptr) {
            recoder->feed(*packet, write);
        }
        av_packet_unref(packet.get());
    }
    for (unsigned i = 0; i < movie.nb_streams; ++i) {
        if (recoders[i] && av::cutShort(movie, *movie.streams[i], packetsRead[i])) {
            throw ConvertError(QT_TRANSLATE_NOOP("Kelvo", "This video file is incomplete"));
        }
    }
    for (const auto& recoder : recoders) {
        if (recoder) {
            recoder->finish(write);
        }
    }
    // A stream that yielded nothing (no frame decoded) would silently be missing.
    for (unsigned i = 0; i < output->nb_streams; ++i) {
        if (packetsWritten[i] == 0) {
            throw ConvertError(output->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO
                                   ? "I couldn't read the sound of this video"
                                   : "I couldn't read the frames of this video");
        }
    }
    check(av_interleaved_write_frame(output.get(), nullptr));
    check(av_write_trailer(output.get()));
    check(avio_closep(&output->pb));
    if (progress) {
        progress(1);
    }
}

}  // namespace kelvo
