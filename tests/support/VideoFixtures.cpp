/*
 * Generates small movies by running the ffmpeg command line and inspects movies with ffmpeg,
 * ffprobe or a plain byte search. The functions that make files build an argument list and pass it
 * to runFfmpeg, which turns a failed run into an exception. The functions that inspect return what
 * they found instead of throwing on a failed run.
 */
#include "VideoFixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "RunProgram.h"

namespace kelvo::test {

namespace {

const std::filesystem::path ffmpeg = "/usr/bin/ffmpeg";
const std::filesystem::path ffprobe = "/usr/bin/ffprobe";

// `file` serves only the error message; the output path that ffmpeg writes to must already be in
// `arguments`.
void runFfmpeg(const std::vector<std::string>& arguments, const std::filesystem::path& file) {
    // With -nostdin ffmpeg cannot ask whether to overwrite, so -y answers in advance.
    std::vector<std::string> all = {"-nostdin", "-v", "error", "-y"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const auto run = runProgram(ffmpeg, all);
    if (run.exitStatus != 0) {
        throw std::runtime_error("ffmpeg could not make " + file.string() + ": " +
                                 run.standardError);
    }
}

}  // namespace

void makeClip(const std::filesystem::path& file, const ClipSpec& spec) {
    const std::string seconds = std::to_string(spec.seconds);
    // The defaults give "testsrc2=size=160x90:rate=30:duration=1.000000". The yuv420p format
    // chosen below halves both dimensions for colour, so width and height must be even.
    std::vector<std::string> arguments = {
        "-f", "lavfi", "-i",
        "testsrc2=size=" + std::to_string(spec.width) + "x" + std::to_string(spec.height) +
            ":rate=" + std::to_string(spec.rate) + ":duration=" + seconds};
    // ffmpeg applies options to the next file named, so the second input has to come before the
    // codec options of the output.
    if (spec.sound) {
        arguments.insert(arguments.end(), {"-f", "lavfi", "-i", "sine=duration=" + seconds});
    }
    arguments.insert(arguments.end(),
                     {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    if (spec.sound) {
        arguments.insert(arguments.end(), {"-c:a", "aac", "-shortest"});
    }
    if (spec.rotation == 0) {
        // The "file:" prefix keeps a path with a colon in it from being read as a protocol name.
        arguments.push_back("file:" + file.string());
        runFfmpeg(arguments, file);
        return;
    }
    // Rotation needs a second pass, so the encoded clip first goes to a hidden neighbour. It keeps
    // the extension because ffmpeg picks the container from it: "a.mp4" goes through ".plain.mp4".
    const std::filesystem::path plain = file.parent_path() / (".plain" + file.extension().string());
    arguments.push_back("file:" + plain.string());
    runFfmpeg(arguments, file);
    rotatedCopy(plain, file, spec.rotation);
    std::filesystem::remove(plain);
}

void rotatedCopy(const std::filesystem::path& from, const std::filesystem::path& to, int rotation) {
    // The rotate tag becomes a display matrix only when the streams are copied.
    runFfmpeg({"-i", "file:" + from.string(), "-c", "copy", "-metadata:s:v:0",
               "rotate=" + std::to_string(rotation), "file:" + to.string()},
              to);
}

void makeEmptyClip(const std::filesystem::path& file) {
    // "-frames:v 0" stops the output before its first picture, while the stream itself is still
    // declared.
    runFfmpeg({"-f", "lavfi", "-i", "color=red:size=32x32", "-frames:v", "0", "-c:v", "libx264",
               "file:" + file.string()},
              file);
}

void makeSubtitleOnlyClip(const std::filesystem::path& file) {
    const std::filesystem::path words = file.parent_path() / ".words.srt";
    // The unnamed stream is destroyed at the end of this statement, which flushes the text to disk
    // before ffmpeg opens it.
    std::ofstream(words) << "1\n00:00:00,000 --> 00:00:02,000\nHello\n";
    runFfmpeg({"-i", "file:" + words.string(), "-c:s", "mov_text", "file:" + file.string()}, file);
    std::filesystem::remove(words);
}

void makeClipFrom(const std::filesystem::path& file, const std::string& graph) {
    runFfmpeg({"-f", "lavfi", "-i", graph, "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
               "yuv420p", "file:" + file.string()},
              file);
}

std::string probe(const std::filesystem::path& file, const std::string& entries,
                  const std::string& streams) {
    std::vector<std::string> arguments = {"-v", "error"};
    // Without a selection ffprobe reports on all streams.
    if (!streams.empty()) {
        arguments.insert(arguments.end(), {"-select_streams", streams});
    }
    arguments.insert(arguments.end(),
                     {"-show_entries", entries, "-of", "compact", "file:" + file.string()});
    return runProgram(ffprobe, arguments).standardOutput;
}

std::vector<unsigned char> rgbFrame(const std::filesystem::path& file, int index) {
    // The filter passes only the picture whose number n, counted from 0, equals `index`. The comma
    // is escaped because a bare one would separate two filters. The output is packed rgb24 with
    // three bytes per pixel, so a 160x90 picture gives 43200 bytes.
    const auto run =
        runProgram(ffmpeg, {"-nostdin", "-v", "error", "-i", "file:" + file.string(), "-vf",
                            "select=eq(n\\," + std::to_string(index) + ")", "-frames:v", "1", "-f",
                            "rawvideo", "-pix_fmt", "rgb24", "-"});
    return {run.standardOutput.begin(), run.standardOutput.end()};
}

bool indexAtFront(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto moov = bytes.find("moov");
    const auto mdat = bytes.find("mdat");
    // find returns npos for a missing name, so both are checked before the positions are compared.
    return moov != std::string::npos && mdat != std::string::npos && moov < mdat;
}

bool ffmpegAvailable() {
    return std::filesystem::exists(ffmpeg) && std::filesystem::exists(ffprobe);
}

}  // namespace kelvo::test
