#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>
#include <set>
#include <thread>

#include "engine/ConvertEngine.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::failureOf;
using test::runAndWait;
using test::TempFolder;

TEST(Run, UnknownKindsFailAndWriteNothing) {
    TempFolder folder;
    for (const std::string name : {"archive.zip", "Makefile", "photo.raw"}) {
        folder.write(name, "bytes");
        EXPECT_EQ(failureOf(runAndWait("png", folder / name)),
                  "I can't convert this kind of file yet")
            << name;
    }
    // Only the three files written above are there, so no run added one.
    EXPECT_EQ(folder.names().size(), 3u);
}

TEST(Run, InputsNoConverterCanReadGetTheirOwnSentence) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "album.mp3");
    std::filesystem::create_directory(folder / "letter.rtfd");
    // Folders whose names say no kind, or one we do not convert.
    std::filesystem::create_directory(folder / "Pictures");
    std::filesystem::create_directory(folder / "backup.zip");
    ::mkfifo((folder / "pipe.wav").c_str(), 0600);
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {folder / "missing.mp3", "I couldn't find missing.mp3"},
        {folder / "nowhere" / "song.wav", "I couldn't find song.wav"},
        {folder / "album.mp3", "I can't convert a folder"},
        {folder / "Pictures", "I can't convert a folder"},
        {folder / "backup.zip", "I can't convert a folder"},
        {folder.path(), "I can't convert a folder"},
        {folder / "pipe.wav", "I couldn't open pipe.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(runAndWait("m4a", c.file)), c.message) << c.file;
    }
    // A bundle document is a folder and reaches its converter.
    EXPECT_NE(failureOf(runAndWait("pdf", folder / "letter.rtfd")), "I can't convert a folder");
}

// Each kind is handed to its own converter: asked for an output that no kind offers, each
// refuses in words only it uses, as a refusal of the option, and nothing is written.
TEST(Run, EachKindReachesItsOwnConverter) {
    TempFolder folder;
    test::copyOfDataFile("images/libvips_small.bmp", folder / "photo.bmp");
    test::copyOfDataFile("pdf/pdfjs_hello_world_rotated.pdf", folder / "scan.pdf");
    folder.write("notes.md", "# Notes\n");
    folder.write("clip.mov", "bytes");
    folder.write("song.mp3", "bytes");
    const std::set<std::string> sources = folder.names();
    const std::pair<std::string, std::string> cases[] = {
        {"photo.bmp", "I can't write XYZ files"},
        {"scan.pdf", "I can't turn a PDF into XYZ"},
        {"notes.md", "I can't turn this document into XYZ"},
        {"clip.mov", "I can't turn a video into XYZ"},
        {"song.mp3", "I can't turn sound into XYZ"},
    };
    for (const auto& [name, message] : cases) {
        const ConvertResult result = runAndWait("xyz", folder / name);
        EXPECT_EQ(failureOf(result), message) << name;
        const auto* failure = std::get_if<ConvertError>(&result);
        EXPECT_TRUE(failure && failure->isRefusal()) << name;
    }
    // Failures of the file itself are no refusal of the option.
    const ConvertResult missing = runAndWait("xyz", folder / "missing.png");
    ASSERT_TRUE(std::holds_alternative<ConvertError>(missing));
    EXPECT_FALSE(std::get<ConvertError>(missing).isRefusal());
    EXPECT_EQ(folder.names(), sources);
}

TEST(Run, NeverRunsOnTheCallersThread) {
    TempFolder folder;
    folder.write("a.zip", "");
    std::promise<std::thread::id> ran;
    std::thread::id caller = std::this_thread::get_id();
    // The callback runs where the conversion ran.
    ConvertEngine::run("png", folder / "a.zip",
                       [&](const ConvertResult&) { ran.set_value(std::this_thread::get_id()); });
    EXPECT_NE(ran.get_future().get(), caller);
}

}  // namespace
}  // namespace kelvo
