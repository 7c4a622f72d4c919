#include "AudioConverter.h"

#include <map>

#include "../core/ChildProcess.h"
#include "../core/ConvertError.h"
#include "../core/PendingOutput.h"
#include "../core/TextCase.h"

namespace kelvo {

namespace {

const std::filesystem::path soundConverter = "/usr/bin/ffmpeg";

// The encoder and container of each target; sample rate and channels are left as they are.
const std::map<std::string, std::vector<std::string>> targetArguments = {
    {"m4a", {"-c:a", "aac", "-b:a", "192000", "-f", "ipod"}},
    {"wav", {"-c:a", "pcm_s16le", "-f", "wav"}},
    {"aiff", {"-c:a", "pcm_s16be", "-f", "aiff"}},
};

// The "file:" prefix keeps any name, one starting with a hyphen or holding a colon, a path.
std::string asFileArgument(const std::filesystem::path& path) {
    return "file:" + std::filesystem::absolute(path).string();
}

}  // namespace

std::vector<std::string> ConvertEngine::audioArguments(const std::string& optionId,
                                                       const std::filesystem::path& source,
                                                       const std::filesystem::path& output) {
    const auto target = targetArguments.find(optionId);
    if (target == targetArguments.end()) {
        return {};
    }
    // -y: the output is our own empty temporary file.
    std::vector<std::string> arguments = {
        "-nostdin", "-hide_banner",         "-loglevel", "error", "-y",
        "-i",       asFileArgument(source), "-map",      "0:a:0"};
    arguments.insert(arguments.end(), target->second.begin(), target->second.end());
    arguments.push_back(asFileArgument(output));
    return arguments;
}

ConvertOutcome ConvertEngine::audio(const std::string& optionId,
                                    const std::filesystem::path& file) {
    if (targetArguments.find(optionId) == targetArguments.end()) {
        throw ConvertError("I can't turn sound into " + upperCased(optionId));
    }
    PendingOutput output(file, optionId);
    const int status =
        runChildProcess(soundConverter, audioArguments(optionId, file, output.temporaryPath()));
    std::error_code error;
    const auto size = std::filesystem::file_size(output.temporaryPath(), error);
    if (status != 0 || error || size == 0) {
        throw ConvertError("I couldn't convert this sound file");
    }
    return MadeFiles{{output.publish()}};
}

}  // namespace kelvo
