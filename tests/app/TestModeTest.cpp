/*
 * Checks the command-line conversion mode at two levels: the TestModeReport tests call reportOf
 * and namingChoices in this process, while the TestModeProcess tests run the real program through
 * runKelvo and read its output, error stream and exit status. A conversion result becomes "made:",
 * "Text copied:" or "FAILED:" output with status 0 or 1, and a malformed command line gives status
 * 2. The process tests work inside a TempFolder passed as the working folder, so inputs can be
 * named relatively and the folder's names show what was written. Two of them change this process's
 * environment for the runs and put it back before they end.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "app/TestMode.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::runKelvo;
using test::TempFolder;

// The results are built by hand, so the exact bytes of the output are pinned without a conversion.
// An empty list of made files still counts as success: it prints nothing and exits with 0. Copied
// text is the one form printed raw, so its line feed stays a real one and the text spans two
// lines.
TEST(TestModeReport, EveryResultForm) {
    struct Case {
        ConvertResult result;
        std::string output;
        int status;
    };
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
    // The argument was relative, yet the printed path is the full one, so a caller can use it from
    // another working folder.
    EXPECT_EQ(run.standardOutput, "made: " + (folder / "song.m4a").string() + "\n");
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.exitStatus, 0);
    // The codec is read from the file itself, because a file merely named .m4a would satisfy the
    // checks above.
    EXPECT_NE(test::probeAudio(folder / "song.m4a").find("codec_name=aac"), std::string::npos);
}

TEST(TestModeProcess, ANameWithALineFeedIsMadeAndPrintedOnOneLine) {
    TempFolder folder;
    // The name holds a real line feed, while the expected output holds a backslash followed by the
    // letter n.
    folder.write("two\nlines.md", "# Notes\n");
    const auto run = runKelvo({"--convert-test", "two\nlines.md", "txt"}, folder.path());
    EXPECT_EQ(run.standardOutput, "made: " + folder.path().string() + "/two\\nlines.txt\n");
    EXPECT_EQ(run.exitStatus, 0);
    // Escaping belongs to the printed line alone: on disk the new file keeps the raw line feed,
    // and the source stays beside it.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"two\nlines.md", "two\nlines.txt"}));
}

TEST(TestModeProcess, FailuresPrintOneLineAndExitWithOne) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 44100, 1);
    // The ending is that of a sound file but the bytes are not, so this input gets past the check
    // of its kind and fails in the conversion, with a different sentence from archive.zip.
    folder.write("fake.mp3", "not a song");
    for (const std::string name : {"archive.zip", "Makefile", "photo.raw"}) {
        folder.write(name, "bytes");
    }
    struct Case {
        std::vector<std::string> arguments;
        std::string output;
    };
    // The rows cover three stages of failure: a kind that is not handled, content that cannot be
    // converted, and a path that is missing or is a folder. gone.mp3 is deliberately never
    // created, and "." is the working folder itself.
    const std::vector<Case> cases = {
        {{"--convert-test", "archive.zip", "png"},
         "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "Makefile", "pdf"}, "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "photo.raw", "jpg"}, "FAILED: I can't convert this kind of file yet\n"},
        {{"--convert-test", "fake.mp3", "wav"}, "FAILED: I couldn't convert this sound file\n"},
        {{"--convert-test", "gone.mp3", "wav"}, "FAILED: I couldn't find gone.mp3\n"},
        {{"--convert-test", ".", "wav"}, "FAILED: I can't convert a folder\n"},
    };
    // Taken after the inputs are written and before the first run, so the comparison at the end
    // also catches a partial output left behind by a failed conversion.
    const auto present = folder.names();
    for (const auto& c : cases) {
        const auto run = runKelvo(c.arguments, folder.path());
        // The second argument is the input's name, which tells the rows apart when one fails.
        EXPECT_EQ(run.standardOutput, c.output) << c.arguments[1];
        EXPECT_EQ(run.standardError, "") << c.arguments[1];
        EXPECT_EQ(run.exitStatus, 1) << c.arguments[1];
    }
    EXPECT_EQ(folder.names(), present);
}

// An option the file's kind does not take is refused in the converter's words, followed by
// every choice the wheel offers for the file, and nothing is made.
TEST(TestModeProcess, RefusedOptionsNameWhatTheFileCanBecome) {
    TempFolder folder;
    test::makeTone(folder / "song.mp3", 8000, 1, 0.2);
    test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    folder.write("notes.md", "# Notes\n");
    test::copyOfDataFile("pdf/pdfjs_hello_world_rotated.pdf", folder / "scan.pdf");
    // Builds the expected list from the engine itself, in the engine's order, so a new format does
    // not break the test. The separator goes before each id but the first: ids "a" and "b" give
    // "a, b".
    const auto choicesOf = [&](const std::string& name) {
        std::string ids;
        for (const ConvertOption& option : ConvertEngine::options(folder / name)) {
            ids += (ids.empty() ? "" : ", ") + option.id;
        }
        return ids;
    };
    struct Case {
        std::string file;
        std::string optionId;
        std::string refusal;
    };
    // Ids are matched with their case: "PNG" is refused for the photo although "png" is among its
    // choices, as checked after the loop. The refusal writes the id in capitals, so "zip" appears
    // as ZIP.
    const std::vector<Case> cases = {
        {"photo.jpg", "PNG", "I can't write PNG files"},
        {"photo.jpg", "zip", "I can't write ZIP files"},
        {"song.mp3", "ogg", "I can't turn sound into OGG"},
        {"notes.md", "png", "I can't turn this document into PNG"},
        {"scan.pdf", "mp4", "I can't turn a PDF into MP4"},
    };
    const auto present = folder.names();
    for (const Case& c : cases) {
        const auto run = runKelvo({"--convert-test", c.file, c.optionId}, folder.path());
        EXPECT_EQ(run.standardOutput, "FAILED: " + c.refusal + ". " + c.file +
                                          " can become: " + choicesOf(c.file) + "\n");
        EXPECT_EQ(run.exitStatus, 1) << c.file;
    }
    // The loop compares the program's list with the engine's, and two empty lists would agree.
    // This shows that the photo's list has content and is joined by commas.
    EXPECT_NE(choicesOf("photo.jpg").find("png, "), std::string::npos);
    EXPECT_EQ(folder.names(), present);
}

// A failure of the file itself names no choices.
TEST(TestModeReport, OnlyARefusalOfTheOptionNamesTheChoices) {
    // The test creates no file here, so the choices have to come from the path alone.
    const std::filesystem::path photo = "/nowhere/photo.jpg";
    const ConvertResult refused = ConvertError::refusal("I can't write PNG files");
    const ConvertResult damaged = ConvertError("I couldn't read this image");
    const ConvertResult made = ConvertOutcome{MadeFiles{{"/nowhere/photo.png"}}};
    // Compares the beginning only, which leaves the list of choices free to grow.
    EXPECT_TRUE(reportOf(namingChoices(refused, photo))
                    .output.starts_with("FAILED: I can't write PNG files. photo.jpg can become: "));
    EXPECT_EQ(reportOf(namingChoices(damaged, photo)).output,
              "FAILED: I couldn't read this image\n");
    // A success passes through namingChoices unchanged.
    EXPECT_EQ(reportOf(namingChoices(made, photo)).output, "made: /nowhere/photo.png\n");
    // A refusal for a file of no known kind has no choices to name.
    EXPECT_EQ(reportOf(namingChoices(refused, "/nowhere/archive.zip")).output,
              "FAILED: I can't write PNG files\n");
}

// Arguments around a request are no longer passed over: the command line is refused, nothing
// is converted and the tray application does not start (without a display it would say so).
TEST(TestModeProcess, ArgumentsAroundTheRequestOrTooFewAreRefused) {
    TempFolder folder;
    test::makeTone(folder / "song.wav", 8000, 1, 0.2);
    // The program started below inherits this environment. Without a display, a tray application
    // that started by mistake would complain about it on the error stream, which the loop looks
    // for.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // The rows are: words on both sides of a request, one word too many after it, a request with
    // neither file nor option, and one without its option.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"before", "--convert-test", "song.wav", "aiff", "after", "--convert-test"},
             {"--convert-test", "song.wav", "aiff", "after"},
             {"--convert-test"},
             {"--convert-test", "song.wav"}}) {
        const auto run = runKelvo(arguments, folder.path());
        EXPECT_EQ(run.standardOutput, "");
        // A usage error goes to the error stream under the program's name and leaves standard
        // output empty, so a script reading results there sees none.
        EXPECT_TRUE(run.standardError.starts_with("kelvo-convert: ")) << run.standardError;
        EXPECT_EQ(run.standardError.find("X11 display"), std::string::npos);
        // Status 2 sets a malformed command line apart from a conversion that failed, which exits
        // with 1.
        EXPECT_EQ(run.exitStatus, 2);
    }
    // qgetenv gives an empty array for a variable that was not set, so DISPLAY then stays unset.
    // The EXPECT checks above do not leave the test early, so a failed one still reaches this
    // restore.
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
    }
    // No song.aiff: even the rows that contain a complete request converted nothing.
    EXPECT_EQ(folder.names(), std::set<std::string>{"song.wav"});
}

// Under LANGUAGE=de the sentences are German; the prefixes stay as scripts read them.
TEST(TestModeProcess, SpeaksTheLanguageOfTheLocaleAndKeepsItsPrefixes) {
    TempFolder folder;
    folder.write("archive.zip", "bytes");
    std::filesystem::create_directory(folder / "Pictures");
    test::makeTone(folder / "song.wav", 8000, 1, 0.2);
    const QByteArray language = qgetenv("LANGUAGE");
    // All three runs happen before the variable is put back, and their results are checked
    // afterwards.
    qputenv("LANGUAGE", "de");
    const auto unknown = runKelvo({"--convert-test", "archive.zip", "png"}, folder.path());
    const auto directory = runKelvo({"--convert-test", "Pictures", "png"}, folder.path());
    const auto made = runKelvo({"--convert-test", "song.wav", "aiff"}, folder.path());
    qputenv("LANGUAGE", language);
    // An empty value here may mean that the variable was never set, so it is removed instead of
    // being left set to nothing.
    if (language.isEmpty()) {
        qunsetenv("LANGUAGE");
    }
    EXPECT_EQ(unknown.standardOutput,
              "FAILED: Diese Art von Datei kann ich noch nicht umwandeln\n");
    EXPECT_EQ(directory.standardOutput, "FAILED: Ich kann keinen Ordner umwandeln\n");
    // The success line has no sentence to translate, so it reads the same as in English.
    EXPECT_EQ(made.standardOutput, "made: " + (folder / "song.aiff").string() + "\n");
}

}  // namespace
}  // namespace kelvo
