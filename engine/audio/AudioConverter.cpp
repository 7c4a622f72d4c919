#include "AudioConverter.h"

#include <map>

#include "../core/ChildProcess.h"
#include "../core/ConvertError.h"
#include "../core/PendingOutput.h"
#include "../core/TextCase.h"
#include "../video/DiskRoom.h"
#include "../video/MediaFormats.h"

namespace kelvo {

namespace {

const std::filesystem::path soundConverter = "/usr/bin/ffmpeg";

struct SoundTarget {
    std::vector<std::string> arguments;  // the encoder and container
    const char* demuxer;                 // what reads the output again
};

// Sample rate and channels are left as they are.
const std::map<std::string, SoundTarget> targets = {
    {"m4a", {{"-c:a", "aac", "-b:a", "192000", "-f", "ipod"}, "mov"}},
    {"wav", {{"-c:a", "pcm_s16le", "-f", "wav"}, "wav"}},
    {"aiff", {{"-c:a", "pcm_s16be", "-f", "aiff"}, "aiff"}},
};

// The "file:" prefix keeps any name, one starting with a hyphen or holding a colon, a path.
std::string asFileArgument(const std::filesystem::path& path) {
    return "file:" + std::filesystem::absolute(path).string();
}

}  // namespace

std::vector<std::string> ConvertEngine::audioArguments(const std::string& optionId,
                                                       const std::string& demuxer,
                                                       const std::filesystem::path& source,
                                                       const std::filesystem::path& output) {
    const auto target = targets.find(optionId);
    if (target == targets.end()) {
        return {};
    }
    // The input is read by the demuxer found beforehand, from the file alone. -y: the output
    // is our own empty temporary file.
    std::vector<std::string> arguments = {"-nostdin",
                                          "-hide_banner",
                                          "-loglevel",
                                          "error",
                                          "-y",
                                          "-protocol_whitelist",
                                          "file",
                                          "-format_whitelist",
                                          av::soundFormats,
                                          "-f",
                                          demuxer,
                                          "-i",
                                          asFileArgument(source),
                                          "-map",
                                          "0:a:0"};
    const auto& encoding = target->second.arguments;
    arguments.insert(arguments.end(), encoding.begin(), encoding.end());
    arguments.push_back(asFileArgument(output));
    return arguments;
}

ConvertOutcome ConvertEngine::audio(const std::string& optionId,
                                    const std::filesystem::path& file) {
    const auto target = targets.find(optionId);
    if (target == targets.end()) {
        throw ConvertError("I can't turn sound into " + upperCased(optionId));
    }
    const ConvertError unconvertible("I couldn't convert this sound file");
    // Playlists and other containers that open further files are never handed to ffmpeg.
    const av::ProbedFormat probed = av::probeFormat(file, av::soundFormats);
    if (!probed.allowed) {
        throw unconvertible;
    }
    PendingOutput output(file, optionId);
    const int status = runChildProcess(
        soundConverter, audioArguments(optionId, std::string(av::shortName(*probed.format)), file,
                                       output.temporaryPath()));
    // ffmpeg may end with status 0 after failing to finish the file, so the file itself must
    // read again as a whole.
    if (status != 0 || !av::writtenMediaReadable(output.temporaryPath(), target->second.demuxer)) {
        // ffmpeg's own messages are not kept, so a full disk is told by the room left.
        if (noRoomLeft(output.temporaryPath().parent_path())) {
            throw noRoomFor(file);
        }
        throw unconvertible;
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
