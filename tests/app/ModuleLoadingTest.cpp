// The program opens only the modules a run needs: a test-mode run of each kind maps its own
// module and the libraries behind it, none of the other kinds', and no Qt Widgets; a refused
// run and the command line's own answers map no converter at all. Modules come from the
// folder beside the executable, and a missing or broken one is a sentence, not a crash.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The names (last path component) of every file the dynamic loader opened for the run,
// as LD_DEBUG=files writes them to LD_DEBUG_OUTPUT.<pid>: the executable's libraries and
// every module and library opened later with dlopen.
struct MappedRun {
    test::ProgramRun run;
    std::set<std::string> mapped;
};

MappedRun runMapped(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder) {
    TempFolder logs;
    std::vector<std::string> command = {
        "LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + (logs / "loader").string(), program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    MappedRun result{test::runProgram("/usr/bin/env", command, workingFolder), {}};
    for (const auto& entry : std::filesystem::directory_iterator(logs.path())) {
        std::ifstream log(entry.path());
        std::string line;
        while (std::getline(log, line)) {
            const std::size_t at = line.find("file=");
            if (at == std::string::npos) {
                continue;
            }
            const std::size_t start = at + 5;
            const std::size_t end = line.find_first_of(" \t", start);
            const std::string file = line.substr(start, end - start);
            result.mapped.insert(std::filesystem::path(file).filename().string());
        }
    }
    return result;
}

bool mapsAny(const std::set<std::string>& mapped, const std::string& prefix) {
    return std::any_of(mapped.begin(), mapped.end(),
                       [&](const std::string& name) { return name.starts_with(prefix); });
}

const std::vector<std::string> everyModule = {
    "kelvo-image.so", "kelvo-pdf.so",         "kelvo-document.so", "kelvo-video.so",
    "kelvo-audio.so", "kelvo-recognition.so", "kelvo-codes.so",    "kelvo-tray.so"};

struct KindRun {
    const char* what;
    std::string input;
    std::string optionId;
    std::set<std::string> modules;       // opened, and no other module
    std::vector<std::string> libraries;  // mapped
    std::vector<std::string> notMapped;  // name prefixes of libraries that must stay out
};

class ModuleLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(test::dataFile("images/libvips_rgba.png"), folder / "photo.png");
        std::filesystem::copy_file(test::dataFile("qr/zxing_qrcode-2_1.png"), folder / "code.png");
        std::filesystem::copy_file(test::dataFile("images/libvips_cogs.gif"), folder / "cogs.gif");
        std::filesystem::copy_file(test::dataFile("images/tesseract_phototest.tif"),
                                   folder / "page.tif");
        test::makeTone(folder / "song.wav", 44100, 1);
        folder.write("notes.md", "# Notes\n\nA line of text.\n");
    }

    TempFolder folder;
};

TEST_F(ModuleLoading, ARunOfEachKindMapsItsOwnModuleAlone) {
    KELVO_SKIP_WITHOUT_FFMPEG();
    test::makeClip(folder / "clip.mov");
    // A PDF with a text layer, made by the document kind.
    ASSERT_EQ(test::runKelvo({"--convert-test", "notes.md", "pdf"}, folder.path()).exitStatus, 0);
    const std::vector<std::string> everywhere = {"libQt6Widgets", "kelvo-tray", "libkelvo_app",
                                                 "libkelvo_wheel.so", "libQt6XcbQpa"};
    const std::vector<KindRun> runs = {
        {"a picture",
         "photo.png",
         "jpg",
         {"kelvo-image.so"},
         {"libvips.so", "libkelvo_image.so"},
         {"libavcodec", "libavformat", "libQt6Gui", "libtesseract", "libZXing", "libkelvo_media",
          "libkelvo_document", "libkelvo_pdf", "libqpdf"}},
        // An animated GIF becomes a movie through the video kind's module.
        {"an animation",
         "cogs.gif",
         "mp4",
         {"kelvo-image.so", "kelvo-video.so"},
         {"libavcodec", "libkelvo_video.so"},
         {"libQt6Gui", "libtesseract", "libkelvo_document", "libkelvo_pdf"}},
        // A code is read without Tesseract, text without ZXing.
        {"a QR code",
         "code.png",
         "qr",
         {"kelvo-image.so", "kelvo-codes.so"},
         {"libZXing"},
         {"libavcodec", "libQt6Gui", "libtesseract", "libkelvo_media", "libkelvo_document"}},
        {"text in a picture",
         "page.tif",
         "ocr",
         {"kelvo-image.so", "kelvo-recognition.so"},
         {"libtesseract"},
         {"libavcodec", "libQt6Gui", "libZXing", "libkelvo_media"}},
        {"a PDF",
         "notes.pdf",
         "txt",
         {"kelvo-pdf.so"},
         {"libkelvo_pdf.so"},
         {"libavcodec", "libavformat", "libtesseract", "libkelvo_media"}},
        {"a document",
         "notes.md",
         "txt",
         {"kelvo-document.so"},
         {"libkelvo_document.so", "libQt6Gui"},
         {"libavcodec", "libavformat", "libtesseract", "libZXing", "libkelvo_media"}},
        {"a video",
         "clip.mov",
         "m4a",
         {"kelvo-video.so"},
         {"libavcodec", "libkelvo_video.so"},
         {"libQt6Gui", "libtesseract", "libpoppler", "libkelvo_document", "libkelvo_image",
          "libkelvo_pdf", "libvips"}},
        {"a sound",
         "song.wav",
         "mp3",
         {"kelvo-audio.so"},
         {"libavcodec", "libkelvo_audio.so"},
         {"libQt6Gui", "libtesseract", "libpoppler", "libkelvo_document", "libkelvo_image",
          "libkelvo_video", "libvips"}},
    };
    for (const KindRun& kind : runs) {
        SCOPED_TRACE(kind.what);
        const MappedRun run =
            runMapped(std::filesystem::path(KELVO_CONVERT_BINARY),
                      {"--convert-test", kind.input, kind.optionId}, folder.path());
        EXPECT_EQ(run.run.exitStatus, 0) << run.run.standardOutput;
        for (const std::string& module : everyModule) {
            EXPECT_EQ(run.mapped.contains(module), kind.modules.contains(module)) << module;
        }
        for (const std::string& library : kind.libraries) {
            EXPECT_TRUE(mapsAny(run.mapped, library)) << library;
        }
        for (const std::string& library : kind.notMapped) {
            EXPECT_FALSE(mapsAny(run.mapped, library)) << library;
        }
        for (const std::string& library : everywhere) {
            EXPECT_FALSE(mapsAny(run.mapped, library)) << library;
        }
    }
}

TEST_F(ModuleLoading, RefusalsAndTheCommandLineOpenNoConverter) {
    folder.write("archive.zip", "bytes");
    const std::vector<std::vector<std::string>> commands = {
        {"--convert-test", "gone.png", "jpg"},
        {"--convert-test", "archive.zip", "png"},
        {"--convert-test", ".", "png"},
        {"--help"},
        {"--version"},
        {"--options", "photo.png", "song.wav"},
        {"--options", "archive.zip"},
    };
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        const MappedRun run =
            runMapped(std::filesystem::path(KELVO_CONVERT_BINARY), arguments, folder.path());
        EXPECT_NE(run.run.standardOutput + run.run.standardError, "");
        for (const std::string& module : everyModule) {
            EXPECT_FALSE(run.mapped.contains(module)) << module;
        }
        for (const char* library : {"libvips", "libavcodec", "libpoppler", "libQt6Gui",
                                    "libtesseract", "libkelvo_image", "libkelvo_media"}) {
            EXPECT_FALSE(mapsAny(run.mapped, library)) << library;
        }
    }
}

// The executable looks for its modules in the folder its own location gives: a copy of it
// elsewhere, where one module is missing and one broken, says so in a sentence.
TEST_F(ModuleLoading, AMissingOrBrokenModuleIsASentence) {
    TempFolder tree;
    std::filesystem::create_directories(tree / "app");
    std::filesystem::copy_file(std::filesystem::path(KELVO_CONVERT_BINARY),
                               tree / "app" / "kelvo-convert");
    const std::filesystem::path modules =
        (tree / "app" / KELVO_RELATIVE_MODULE_FOLDER).lexically_normal();
    std::filesystem::create_directories(modules);
    std::ofstream(modules / "kelvo-audio.so") << "not a shared object";
    struct Case {
        std::string input;
        std::string optionId;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"photo.png", "jpg",
         "FAILED: I couldn't load kelvo-image.so, a part of Kelvo Convert: reinstall Kelvo "
         "Convert\n"},
        {"song.wav", "mp3",
         "FAILED: I couldn't load kelvo-audio.so, a part of Kelvo Convert: reinstall Kelvo "
         "Convert\n"},
        // Refused before any module is wanted.
        {"gone.png", "jpg", "FAILED: I couldn't find gone.png\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto run = test::runProgram(tree / "app" / "kelvo-convert",
                                          {"--convert-test", c.input, c.optionId}, folder.path());
        EXPECT_EQ(run.standardOutput, c.output);
        EXPECT_EQ(run.exitStatus, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "photo.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "song.mp3"));
}

}  // namespace
}  // namespace kelvo
