#pragma once

#include <filesystem>
#include <string>

namespace kelvo::test {

/// Makes a short sine tone with ffmpeg: `seconds` long, at `sampleRate` with `channels`,
/// in the format that `file`'s extension names.
void makeTone(const std::filesystem::path& file, int sampleRate, int channels,
              double seconds = 0.5);

}  // namespace kelvo::test
