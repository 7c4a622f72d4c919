#include "AudioConverter.h"

#include <map>

#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "engine/core/RunControl.h"
#include "engine/core/TextCase.h"
#include "engine/media/DiskRoom.h"
#include "engine/media/MediaFormats.h"
#include "engine/media/MovieExport.h"

namespace kelvo {

namespace {

struct SoundTarget {
    ExportPlan plan;
    const char* demuxer;  // what reads the output again
};

using Streams = ExportPlan::Streams;

// LAME's variable bit rate of quality 2: about 190 kbit/s for music.
constexpr int mp3Quality = 2;

// The main sound stream encoded again; sample rate and channels are left as they are (Opus
// has 48 kHz, the nearest of its rates), and the tags and the cover go along where the format
// holds them (Ogg Opus takes no picture through FFmpeg, WAV neither tags nor pictures).
const std::map<std::string, SoundTarget> targets = {
    {"m4a",
     {{.streams = Streams::soundOnly,
       .muxer = "ipod",
       .audioBitRate = 192000,
       .soundCodec = AV_CODEC_ID_AAC,
       .keepsCover = true},
      "mov"}},
    {"mp3",
     {{.streams = Streams::soundOnly,
       .muxer = "mp3",
       .soundCodec = AV_CODEC_ID_MP3,
       .soundQuality = mp3Quality,
       .keepsCover = true},
      "mp3"}},
    {"opus",
     {{.streams = Streams::soundOnly,
       .muxer = "opus",
       .audioBitRate = 128000,
       .soundCodec = AV_CODEC_ID_OPUS},
      "ogg"}},
    {"flac",
     {{.streams = Streams::soundOnly,
       .muxer = "flac",
       .soundCodec = AV_CODEC_ID_FLAC,
       .keepsCover = true},
      "flac"}},
    {"wav",
     {{.streams = Streams::soundOnly, .muxer = "wav", .soundCodec = AV_CODEC_ID_PCM_S16LE}, "wav"}},
    {"aiff",
     {{.streams = Streams::soundOnly,
       .muxer = "aiff",
       .soundCodec = AV_CODEC_ID_PCM_S16BE,
       .keepsCover = true},
      "aiff"}},
};

}  // namespace

ConvertOutcome ConvertEngine::audio(const std::string& optionId,
                                    const std::filesystem::path& file) {
    const auto target = targets.find(optionId);
    if (target == targets.end()) {
        throw ConvertError::refusal(QT_TRANSLATE_NOOP("Kelvo", "I can't turn sound into %1"),
                                    {upperCased(optionId)});
    }
    const ConvertError unconvertible("I couldn't convert this sound file");
    // Playlists and other containers that open further files are never read.
    const av::ProbedFormat probed = av::probeFormat(file, av::soundFormats);
    if (!probed.allowed) {
        throw unconvertible;
    }
    av::InputHandle sound = av::openProbed(file, *probed.format, av::soundFormats);
    if (!sound || avformat_find_stream_info(sound.get(), nullptr) < 0) {
        throw unconvertible;
    }
    PendingOutput output(file, optionId);
    try {
        exportMovie(
            *sound, target->second.plan, output.temporaryPath(), file,
            [&control = RunControl::current()](double fraction) { control.report(fraction); });
    } catch (const ConvertError& failure) {
        // A full disk and a cancel keep their own sentence; every other failure is the sound
        // file's.
        if (failure == noRoomFor(file) || failure.isCancellation()) {
            throw;
        }
        throw unconvertible;
    }
    if (!av::writtenMediaReadable(output.temporaryPath(), target->second.demuxer)) {
        throw unconvertible;
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
