#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Skips the current test when the ffmpeg command line, which makes the clips, is missing.
#define KELVO_SKIP_WITHOUT_FFMPEG()                                             \
    if (!::kelvo::test::ffmpegAvailable()) {                                    \
        GTEST_SKIP() << "ffmpeg and ffprobe are needed to make the test clips"; \
    }

namespace kelvo::test {

/// A small generated clip: FFmpeg's moving test picture, optionally with a tone.
struct ClipSpec {
    int width = 160;
    int height = 90;
    double seconds = 1;
    int rate = 30;
    bool sound = true;
    int rotation = 0;  // display matrix angle as FFmpeg's "rotate" tag takes it (90, 270, ...)
};

/// Makes the clip with the ffmpeg command line (H.264 and AAC) in the container that the
/// file's extension names; throws std::runtime_error when ffmpeg fails.
void makeClip(const std::filesystem::path& file, const ClipSpec& spec = {});

/// Makes a clip from an lavfi filter graph text, H.264 without sound, e.g. a colour sequence.
void makeClipFrom(const std::filesystem::path& file, const std::string& graph);

/// Copies a movie's streams into `to`, tagged with FFmpeg's "rotate" angle (a display matrix).
void rotatedCopy(const std::filesystem::path& from, const std::filesystem::path& to, int rotation);

/// Makes a movie with a picture stream that holds no frame at all (length zero).
void makeEmptyClip(const std::filesystem::path& file);

/// Makes an MP4 whose only stream is a subtitle.
void makeSubtitleOnlyClip(const std::filesystem::path& file);

/// ffprobe's answer for the given -show_entries, as compact "key=value|..." lines.
std::string probe(const std::filesystem::path& file, const std::string& entries,
                  const std::string& streams = {});

/// The RGB bytes of picture `index` of a movie or GIF, as decoded by the ffmpeg command line.
std::vector<unsigned char> rgbFrame(const std::filesystem::path& file, int index);

/// True when the first "moov" box comes before the first "mdat" box (index at the front).
bool indexAtFront(const std::filesystem::path& file);

/// True when ffprobe (the ffmpeg command line) finds ffmpeg on this machine.
bool ffmpegAvailable();

}  // namespace kelvo::test
