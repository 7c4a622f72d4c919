#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <set>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/VideoFixtures.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::vector<std::string> formatIds(const std::filesystem::path& file) {
    std::vector<std::string> ids;
    for (const ConvertOption& option : ConvertEngine::options(file)) {
        if (option.ring == 0) {
            ids.push_back(option.id);
        }
    }
    return ids;
}

// Files whose names say nothing we know are classified by their first bytes, and offered every
// format of their kind but the one they hold.
TEST(KindByContent, NamesWithoutAKnownExtension) {
    TempFolder folder;
    test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo");
    test::copyOfDataFile("images/libvips_logo.svg", folder / "drawing.download");
    test::copyOfDataFile("pdf/pdfjs_hello_world_rotated.pdf", folder / "scan.bin");
    folder.write("page", "<!DOCTYPE html>\n<html><body><p>Hello</p></body></html>\n");
    test::makeTone(folder / "tone.wav", 44100, 1);
    std::filesystem::rename(folder / "tone.wav", folder / "song");
    folder.write("book.md", "# A chapter\n\nWords.\n");
    ASSERT_EQ(test::runProgram("/usr/bin/pandoc",
                               {"--metadata", "title=Book", "-t", "epub", "-o", "book", "book.md"},
                               folder.path())
                  .exitStatus,
              0);
    test::makeClip(folder / "clip.mkv");
    std::filesystem::rename(folder / "clip.mkv", folder / "clip.part");
    // Each is offered what a file named with the extension of its content is offered.
    struct Case {
        std::string name;
        FileKind kind;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"photo", FileKind::image, "photo.jpg"},   {"drawing.download", FileKind::image, "a.svg"},
        {"scan.bin", FileKind::pdf, "scan.pdf"},   {"page", FileKind::document, "page.html"},
        {"song", FileKind::audio, "song.wav"},     {"clip.part", FileKind::video, "clip.mkv"},
        {"book", FileKind::document, "book.epub"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileKindOf(folder / c.name), c.kind) << c.name;
        EXPECT_FALSE(formatIds(folder / c.name).empty()) << c.name;
        EXPECT_EQ(formatIds(folder / c.name), formatIds("/nowhere/" + c.named)) << c.name;
        EXPECT_EQ(ConvertEngine::options(folder / c.name).size(),
                  ConvertEngine::options("/nowhere/" + c.named).size())
            << c.name;
    }
}

// The output of a sniffed file is named after it with the new extension, and made from its
// content.
TEST(KindByContent, ConvertsAndNamesTheOutput) {
    TempFolder folder;
    test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo");
    const auto made = test::filesOf(test::runAndWait("png", folder / "photo"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], folder / "photo.png");
    EXPECT_EQ(fileKindOf(made[0]), FileKind::image);
    // A copy of a sniffed JPEG stays a JPEG, named with the extension it now has.
    const auto half = test::filesOf(test::runAndWait("half", folder / "photo"));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0], folder / "photo-half.jpg");
}

// A known extension decides as it always did, whatever the bytes; text, archives and what is
// no regular file never become a kind, and sniffing never waits on a pipe.
TEST(KindByContent, KnownNamesDecideAndTheRestStaysUnknown) {
    TempFolder folder;
    test::copyOfDataFile("images/libvips_rgba.png", folder / "song.mp3");
    folder.write("Makefile", "all:\n\tcc -o hello hello.c\n");
    folder.write("notes", "Plain words, no signature.\n");
    folder.write("empty", "");
    folder.write("archive", std::string("PK\x03\x04", 4) + std::string(60, '\0'));
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(fileKindOf(folder / "song.mp3"), FileKind::audio);
    for (const std::string name :
         {"Makefile", "notes", "empty", "archive", "folder", "pipe", "missing"}) {
        auto kind = std::async(std::launch::async, [&] { return fileKindOf(folder / name); });
        ASSERT_EQ(kind.wait_for(std::chrono::seconds(30)), std::future_status::ready) << name;
        EXPECT_EQ(kind.get(), FileKind::unknown) << name;
        EXPECT_TRUE(ConvertEngine::options(folder / name).empty()) << name;
    }
}

}  // namespace
}  // namespace kelvo
