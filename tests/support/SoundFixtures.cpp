/*
 * Makes test audio by having ffmpeg write its built-in sine source to a file, and throws with
 * ffmpeg's own error text when that fails.
 */
#include "SoundFixtures.h"

#include <stdexcept>

#include "RunProgram.h"

namespace kelvo::test {

void makeTone(const std::filesystem::path& file, int sampleRate, int channels, double seconds) {
    // An existing file is overwritten (-y). The duration is passed with six decimals, so 0.5
    // becomes 0.500000.
    const auto run = runProgram("/usr/bin/ffmpeg",
                                {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                 "sine=frequency=440:sample_rate=" + std::to_string(sampleRate) +
                                     ":duration=" + std::to_string(seconds),
                                 "-ac", std::to_string(channels), "file:" + file.string()});
    if (run.exitStatus != 0) {
        throw std::runtime_error("ffmpeg could not make " + file.string() + ": " +
                                 run.standardError);
    }
}

}  // namespace kelvo::test
