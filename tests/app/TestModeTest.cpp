/*
 * Checks the command-line conversion in three steps: picking a request out of the arguments,
 * turning a result into printed text and an exit status, and both together in the real program.
 * The first two call the functions directly with tables of cases. The process tests run the
 * program and compare its output, its exit status and, in some, the names left in the folder.
 * Failures are expected on standard output with status 1, while too few arguments lead to the tray
 * application instead.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "app/TestMode.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::runKelvo;
using test::TempFolder;

// The request holds the path first and the option second; nullopt means that the arguments contain
// no complete request.
struct ScanCase {
    std::vector<std::string> arguments;
    std::optional<std::pair<std::string, std::string>> request;
};

TEST(TestModeScan, FindsTheFirstSwitchAndTheTwoArgumentsAfterIt) {
    // The two arguments after the first switch are taken as they stand, even if one is the switch
    // again. In the sixth case the switch at index 1 makes index 2, "--convert-test", the path and
    // "a.png" the option. The switch must match a whole argument, may stand at index 0, and spaces
    // or capitals in the values are kept.
    const std::vector<ScanCase> cases = {
        {{"kelvo-convert"}, std::nullopt},
        {{"kelvo-convert", "--convert-test"}, std::nullopt},
        {{"kelvo-convert", "--convert-test", "a.png"}, std::nullopt},
        {{"kelvo-convert", "--convert-test", "a.png", "jpg"}, {{"a.png", "jpg"}}},
        {{"kelvo-convert", "x", "--convert-test", "a.png", "jpg", "more"}, {{"a.png", "jpg"}}},
        {{"kelvo-convert", "--convert-test", "--convert-test", "a.png"},
         {{"--convert-test", "a.png"}}},
        {{"kelvo-convert", "--convert-test", "a.png", "--convert-test", "b.png", "png"},
         {{"a.png", "--convert-test"}}},
        {{"--convert-test", "a.png", "jpg"}, {{"a.png", "jpg"}}},
        {{"kelvo-convert", "--convert-testing", "a.png", "jpg"}, std::nullopt},
        {{"kelvo-convert", "--convert-test", " a.png ", "JPG "}, {{" a.png ", "JPG "}}},
    };
    for (const auto& c : cases) {
        const auto found = findTestRequest(c.arguments);
        // This has to stop the test on a mismatch, since the lines below read c.request whenever a
        // request was found.
        ASSERT_EQ(found.has_value(), c.request.has_value()) << c.arguments.size();
        if (found) {
            EXPECT_EQ(found->path, c.request->first);
            EXPECT_EQ(found->optionId, c.request->second);
        }
    }
}

TEST(TestModeReport, EveryResultForm) {
    struct Case {
        ConvertResult result;
        std::string output;
        int status;
    };
    // The backslash is escaped as well so that two different names cannot print alike: a line feed
    // becomes \n, while a real backslash followed by n becomes \\n. Copied text is not escaped and
    // keeps its own lines under its heading. An empty list of files prints nothing and still
    // counts as success.
    const std::vector<Case> cases = {
        {ConvertOutcome{MadeFiles{{"/a/b c.png"}}}, "made: /a/b c.png\n", 0},
        {ConvertOutcome{MadeFiles{{"/a/1.png", "/a/2.png"}}}, "made: /a/1.png\nmade: /a/2.png\n",
         0},
        {ConvertOutcome{MadeFiles{}}, "", 0},
        // A line feed or a backslash in a name is escaped, so that every file takes one line.
        {ConvertOutcome{MadeFiles{{"/a/two\nlines.png", "/a/back\\n.png"}}},
         "made: /a/two\\nlines.png\nmade: /a/back\\\\n.png\n", 0},
        {ConvertOutcome{MadeFiles{{"/a/\n\n\\"}}}, "made: /a/\\n\\n\\\\\n", 0},
        {ConvertOutcome{CopiedText{"line one\nline two", "Text copied"}},
         "Text copied:\nline one\nline two\n", 0},
        {ConvertError("This video has no sound"), "FAILED: This video has no sound\n", 1},
    };
    for (const auto& c : cases) {
        const TestReport report = reportOf(c.result);
        EXPECT_EQ(report.output, c.output);
        EXPECT_EQ(report.exitStatus, c.status);
    }
}

TEST(TestModeProcess, ConvertsAndPrintsTheFullPathOfWhatItMade) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 44100, 2);
    // A relative path is taken against the working folder.
    const auto run = runKelvo({"--convert-test", "./song.mp3", "m4a"}, folder.path());
    EXPECT_EQ(run.standardOutput, "made: " + (folder / "song.m4a").string() + "\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitStatus, 0);
    // The codec is probed because the file's name alone would not prove that the sound was
    // converted.
    EXPECT_NE(test::probeAudio(folder / "song.m4a").find("codec_name=aac"), std::string::npos);
}

TEST(TestModeProcess, ANameWithALineFeedIsMadeAndPrintedOnOneLine) {
    TempFolder folder;
    folder.write("two\nlines.md", "# Notes\n");
    const auto run = runKelvo({"--convert-test", "two\nlines.md", "txt"}, folder.path());
    EXPECT_EQ(run.standardOutput, "made: " + folder.path().string() + "/two\\nlines.txt\n");
    EXPECT_EQ(run.exitStatus, 0);
    // The file on disk keeps the real line feed; only the printed path is escaped. Comparing the
    // full set of names also shows any leftover file.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"two\nlines.md", "two\nlines.txt"}));
}

TEST(TestModeProcess, FailuresPrintOneLineAndExitWithOne) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 44100, 1);
    folder.write("fake.mp3", "not a song");
    // These files exist, so their expected message is about their kind and not about a missing
    // file.
    for (const std::string name : {"archive.zip", "Makefile", "photo.raw"}) {
        folder.write(name, "bytes");
    }
    struct Case {
        std::vector<std::string> arguments;
        std::string output;
    };
    // The cases fail at different points: an unknown kind, an option that sound does not offer, a
    // known extension with unreadable contents, a file that was never written, and a folder.
    const std::vector<Case> cases = {
        {{"--convert-test", "archive.zip", "png"},
         "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "Makefile", "pdf"}, "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "photo.raw", "jpg"}, "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "song.mp3", "mp3"}, "FAILED: I can't turn sound into MP3\n"},
        {{"--convert-test", "fake.mp3", "wav"}, "FAILED: I couldn't convert this sound file\n"},
        {{"--convert-test", "gone.mp3", "wav"}, "FAILED: I couldn't find gone.mp3\n"},
        {{"--convert-test", ".", "wav"}, "FAILED: I can't convert this kind of file yet\n"},
    };
    // Taken once all inputs are written and compared after the last run, so a file left behind by
    // any of the failed conversions shows up.
    const auto present = folder.names();
    for (const auto& c : cases) {
        const auto run = runKelvo(c.arguments, folder.path());
        EXPECT_EQ(run.standardOutput, c.output) << c.arguments[1];
        EXPECT_EQ(run.standardError, "") << c.arguments[1];
        EXPECT_EQ(run.exitStatus, 1) << c.arguments[1];
    }
    EXPECT_EQ(folder.names(), present);
}

TEST(TestModeProcess, ArgumentsAroundTheRequestAreIgnored) {
    TempFolder folder;
    test::makeTone(folder / "song.wav", 8000, 1, 0.2);
    // The last argument is the switch again, with nothing after it; the earlier, complete request
    // must still win.
    const auto run = runKelvo(
        {"before", "--convert-test", "song.wav", "aiff", "after", "--convert-test"}, folder.path());
    EXPECT_EQ(run.standardOutput, "made: " + (folder / "song.aiff").string() + "\n");
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(TestModeProcess, TooFewArgumentsStartTheApplicationQuietly) {
    // Without a display the tray application says so on standard error and ends with 1.
    const QByteArray display = qgetenv("DISPLAY");
    // This changes the environment of the test process itself, so the old value is put back after
    // the loop. The checks in the loop are EXPECTs, which do not return early and so cannot skip
    // that.
    qunsetenv("DISPLAY");
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--convert-test"}, {"--convert-test", "song.wav"}}) {
        const auto run = runKelvo(arguments);
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_NE(run.standardError.find("needs an X11 display"), std::string::npos);
        EXPECT_EQ(run.exitStatus, 1);
    }
    // An empty value means that DISPLAY was unset or empty before; it then stays unset.
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
    }
}

}  // namespace
}  // namespace kelvo
