/*
 * Checks the command line at two levels. The first two tests call the parser and the help text
 * directly; the CommandLineProgram tests run the program and compare its exit status, standard
 * output and standard error: 0 for an answer, 1 for a refusal, 2 for a usage mistake. Lists of
 * conversion options are mostly taken from ConvertEngine at run time, so they follow the engine,
 * while messages are compared word for word. Several tests end by listing the home folder or the
 * working folder, to catch files that a run left behind.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <sstream>

#include "app/CommandLine.h"
#include "app/CommandLineTexts.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::runKelvo;
using test::TempFolder;

// A command in a few words, so that a table of cases reads as the command lines do.
std::string described(const Command& command) {
    // The brackets make the borders of an argument visible: " a.png " is shown as "[ a.png ]", so
    // a parser that trimmed spaces would fail the comparison.
    std::string words;
    const auto join = [&words](const std::vector<std::string>& items) {
        for (const auto& item : items) {
            words += " [" + item + "]";
        }
    };
    if (std::holds_alternative<StartTray>(command)) {
        words = "tray";
    } else if (std::holds_alternative<ShowHelp>(command)) {
        words = "help";
    } else if (std::holds_alternative<ShowVersion>(command)) {
        words = "version";
    } else if (const auto* listing = std::get_if<ListOptions>(&command)) {
        words = "options";
        join(listing->files);
    } else if (const auto* request = std::get_if<TestRequest>(&command)) {
        words = "test";
        join({request->path, request->optionId});
    } else if (const auto* open = std::get_if<OpenFiles>(&command)) {
        words = "open";
        join(open->files);
    } else {
        // What remains must be a UsageError: std::get throws for anything else, so a new kind of
        // command needs a branch of its own above. The English text is taken to keep the table
        // independent of the user's language.
        words = "error: " + std::get<UsageError>(command).message.english();
    }
    return words;
}

TEST(CommandLineParse, ModesOptionsAndMistakes) {
    // Pairs the arguments, without the program's name, with the words that `described` makes of
    // the parsed command.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "tray"},
        {{"--help"}, "help"},
        {{"-h"}, "help"},
        {{"--version"}, "version"},
        // The first of --help and --version answers, whatever follows.
        {{"--version", "--help"}, "version"},
        {{"--help", "--bogus"}, "help"},
        {{"--options", "a.png"}, "options [a.png]"},
        {{"--options", "a.png", "b.jpg"}, "options [a.png] [b.jpg]"},
        {{"a.png", "--options", "b.jpg"}, "options [a.png] [b.jpg]"},
        {{"--options", "--", "-a.png"}, "options [-a.png]"},
        {{"--options", "-"}, "options [-]"},
        {{"--convert-test", "a.png", "jpg"}, "test [a.png] [jpg]"},
        // The two arguments after the switch are taken as they stand.
        {{"--convert-test", "-a.png", "--help"}, "test [-a.png] [--help]"},
        {{"--convert-test", " a.png ", "JPG "}, "test [ a.png ] [JPG ]"},
        {{"--open"}, "open"},
        {{"--open", "a.png", "--help", "-x"}, "open [a.png] [--help] [-x]"},
        {{"--open", "--", "--", "-a.png"}, "open [--] [-a.png]"},
        // Mistakes.
        {{"--bogus"}, "error: unknown option '--bogus'"},
        {{"-x"}, "error: unknown option '-x'"},
        {{"-hx"}, "error: unknown option '-hx'"},
        {{"--convert-testing", "a.png", "jpg"}, "error: unknown option '--convert-testing'"},
        {{"--help=yes"}, "error: unknown option '--help=yes'"},
        {{"--convert-test"}, "error: --convert-test needs a file and an option"},
        {{"--convert-test", "a.png"}, "error: --convert-test needs a file and an option"},
        {{"--options"}, "error: --options needs at least one file"},
        {{"--options", "--"}, "error: --options needs at least one file"},
        {{"a.png"}, "error: unexpected argument 'a.png'"},
        {{"--", "--help"}, "error: unexpected argument '--help'"},
        {{"--convert-test", "a.png", "jpg", "more"}, "error: unexpected argument 'more'"},
        {{"before", "--convert-test", "a.png", "jpg"}, "error: unexpected argument 'before'"},
        {{"x", "--open", "a.png"}, "error: unexpected argument 'x'"},
        {{"--convert-test", "a.png", "jpg", "--bogus"}, "error: unknown option '--bogus'"},
        {{"--convert-test", "a.png", "jpg", "--convert-test", "b.png", "png"},
         "error: --convert-test and --convert-test can't be used together"},
        {{"--options", "a.png", "--convert-test", "a.png", "png"},
         "error: --options and --convert-test can't be used together"},
        {{"--options", "a.png", "--open", "b.png"},
         "error: --options and --open can't be used together"},
    };
    for (const auto& [arguments, expected] : cases) {
        // The parser expects the program's name first, as in argv, so the empty case is still a
        // line of one word.
        std::vector<std::string> line = {"kelvo-convert"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(described(parseCommandLine(line)), expected) << line.size();
    }
}

// Compares the help with the engine's own list of kinds, so an option or extension that the engine
// gains but the help leaves out fails here.
TEST(CommandLineTexts, TheHelpListsWhatEveryKindCanBecomeInLinesThatFit) {
    const std::vector<KindChoices> kinds = ConvertEngine::kindChoices();
    const std::string help = helpText(kinds);
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // size() counts bytes, which equals columns only for plain ASCII; the test of the
        // translated help counts characters instead.
        EXPECT_LE(line.size(), 79u) << line;
    }
    // With an empty list the loops below would pass without having checked anything.
    ASSERT_FALSE(kinds.empty());
    for (const KindChoices& kind : kinds) {
        ASSERT_FALSE(kind.options.empty());
        for (const ConvertOption& option : kind.options) {
            // The space before the id keeps "png" from being found inside the extension ".png",
            // which the help lists as well.
            EXPECT_NE(help.find(" " + option.id), std::string::npos) << option.id;
        }
        for (const std::string& extension : kind.extensions) {
            EXPECT_NE(help.find("." + extension), std::string::npos) << extension;
        }
    }
}

// The command line through the program, in a home folder of its own and without a display:
// had anything started the tray application, it would have said so and ended with 1, and
// the welcome's files would be in the home folder.
class CommandLineProgram : public test::ScopedHome {
  protected:
    // The base class prepares the home folder first. The environment belongs to the whole test
    // process, so the old DISPLAY is kept for TearDown to put back.
    void SetUp() override {
        ScopedHome::SetUp();
        display_ = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
    }
    void TearDown() override {
        // A DISPLAY that was unset was read as empty; it stays unset rather than being set to an
        // empty string.
        if (!display_.isEmpty()) {
            qputenv("DISPLAY", display_);
        }
        ScopedHome::TearDown();
    }

    // DISPLAY as it was before the test, empty when there was none.
    QByteArray display_;
};

TEST_F(CommandLineProgram, HelpAndVersionPrintOnStandardOutputAndEndWithZero) {
    for (const std::string flag : {"--help", "-h"}) {
        const auto run = runKelvo({flag});
        EXPECT_EQ(run.exitStatus, 0) << flag;
        EXPECT_EQ(run.standardError, "") << flag;
        EXPECT_TRUE(run.standardOutput.starts_with("Usage: kelvo-convert\n")) << flag;
        // Samples only: the three modes, one option id each for sound, documents and text
        // recognition, and the section on exit statuses. The full list of ids is checked against
        // helpText above.
        for (const char* words : {"--convert-test FILE OPTION", "--options FILE...",
                                  "--open [--] FILE...", " m4a", " docx", " ocr", "Exit status"}) {
            EXPECT_NE(run.standardOutput.find(words), std::string::npos) << flag << words;
        }
    }
    const auto version = runKelvo({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardError, "");
    // KELVO_VERSION is a string literal that the compiler joins to its neighbours, so a new
    // version needs no edit here.
    EXPECT_TRUE(version.standardOutput.starts_with("kelvo-convert (Kelvo Convert) " KELVO_VERSION
                                                   "\nLicense GPL-3.0-or-later"))
        << version.standardOutput;
    // A set of names is compared rather than a count, so a failure shows which file appeared.
    EXPECT_EQ(home_.names(), std::set<std::string>{});
}

TEST_F(CommandLineProgram, MistakesSayWhatIsWrongOnStandardErrorAndEndWithTwo) {
    TempFolder folder;
    // A real photo, so that the cases naming it can fail only for the shape of the command line
    // and not for a missing file.
    const auto photo = test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--convert-test"}, "--convert-test needs a file and an option"},
        {{"--convert-test", photo.string()}, "--convert-test needs a file and an option"},
        {{"--options"}, "--options needs at least one file"},
        {{photo.string()}, "unexpected argument '" + photo.string() + "'"},
        {{"--convert-test", photo.string(), "png", "after"}, "unexpected argument 'after'"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto run = runKelvo(arguments);
        EXPECT_EQ(run.exitStatus, 2) << message;
        EXPECT_EQ(run.standardOutput, "") << message;
        // The whole text is compared, so the hint about --help must follow the message and nothing
        // may come after it.
        EXPECT_EQ(run.standardError, "kelvo-convert: " + message +
                                         "\nTry 'kelvo-convert --help' for more information.\n");
    }
    // The last case names a real file and an option before its surplus argument. Another name in
    // this folder would mean that work had begun before the whole line was checked.
    EXPECT_EQ(folder.names(), std::set<std::string>{"photo.jpg"});
    EXPECT_EQ(home_.names(), std::set<std::string>{});
}

TEST_F(CommandLineProgram, OptionsListWhatTheWheelOffersFormatsThenActions) {
    TempFolder folder;
    const auto photo = test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    const auto picture = test::copyOfDataFile("images/libvips_rgba.png", folder / "picture.png");
    // A file of another kind than the two pictures, for the case that mixes kinds.
    test::makeTone(folder / "song.mp3", 8000, 1, 0.2);
    struct Case {
        std::vector<std::string> files;
        std::vector<ConvertOption> offered;
    };
    const std::vector<ConvertOption> photoOptions = ConvertEngine::options(photo);
    std::vector<ConvertOption> both;
    const std::vector<ConvertOption> pictureOptions = ConvertEngine::options(picture);
    // Keeps the options that both pictures are offered. copy_if preserves order, so the expected
    // list follows the first file, the JPEG; building it from the PNG's list could give the same
    // options in another order.
    std::copy_if(photoOptions.begin(), photoOptions.end(), std::back_inserter(both),
                 [&](const ConvertOption& option) {
                     return std::ranges::find(pictureOptions, option) != pictureOptions.end();
                 });
    const std::vector<Case> cases = {
        {{"photo.jpg"}, photoOptions},
        // Several files: the choices every one of them is offered; another kind is left out.
        {{"photo.jpg", "picture.png"}, both},
        {{"photo.jpg", "song.mp3"}, photoOptions},
        {{"song.mp3"}, ConvertEngine::options(folder / "song.mp3")},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--options"};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        // Runs inside the folder, as the cases give bare file names.
        const auto run = runKelvo(arguments, folder.path());
        EXPECT_EQ(run.exitStatus, 0) << c.files.front();
        EXPECT_EQ(run.standardError, "");
        std::string expected;
        bool actionsBegun = false;
        for (const ConvertOption& option : c.offered) {
            // Formats are in ring 0 and actions in ring 1. Once an action has been seen, a format
            // may not follow: rings 0, 0, 1, 1 pass, while 0, 1, 0 fails at the third option.
            EXPECT_FALSE(actionsBegun && option.ring == 0) << option.id;
            actionsBegun = actionsBegun || option.ring == 1;
            // One line per option: its id, a tab and its label. Scripts can split at the tab, and
            // the label may contain spaces, as "Half size" does.
            expected += option.id + "\t" + option.label + "\n";
        }
        EXPECT_EQ(run.standardOutput, expected);
    }
    // What a JPEG is offered, as the wheel shows it.
    const auto run = runKelvo({"--options", photo.string()});
    // The expected lists above come from the same engine that the program uses, so a mistake there
    // would appear on both sides and pass. These fixed words catch it: PNG and half size are
    // offered, and the JPEG's own format is not.
    EXPECT_NE(run.standardOutput.find("png\tPNG\n"), std::string::npos);
    EXPECT_EQ(run.standardOutput.find("jpg\t"), std::string::npos);
    EXPECT_NE(run.standardOutput.find("half\tHalf size\n"), std::string::npos);
    EXPECT_EQ(home_.names(), std::set<std::string>{});
}

TEST_F(CommandLineProgram, OptionsForWhatCannotBeConvertedSayWhyAndEndWithOne) {
    TempFolder folder;
    // The content is no real archive, so the ".zip" in the expected message can come only from the
    // name.
    folder.write("archive.zip", "bytes");
    std::filesystem::create_directory(folder / "Pictures");
    // gone.png is deliberately not created. The other two exist, so their messages must speak of
    // the type and not of a missing file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"archive.zip"}, "I can't convert .zip files yet"},
        {{"Pictures"}, "I can't convert a folder"},
        {{"gone.png"}, "I couldn't find gone.png"},
    };
    for (const auto& [files, message] : cases) {
        std::vector<std::string> arguments = {"--options"};
        arguments.insert(arguments.end(), files.begin(), files.end());
        const auto run = runKelvo(arguments, folder.path());
        EXPECT_EQ(run.exitStatus, 1) << message;
        EXPECT_EQ(run.standardOutput, "") << message;
        // Unlike a usage mistake, a refusal has no second line pointing to --help, since the
        // command line itself was correct.
        EXPECT_EQ(run.standardError, "kelvo-convert: " + message + "\n");
    }
}

// The help, a usage error and the refusals built around a name, under the user's language:
// whole sentences with the name or the id in its place, in lines that still fit.
TEST_F(CommandLineProgram, HelpMistakesAndRefusalsSpeakTheUsersLanguage) {
    TempFolder folder;
    test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    std::string choices;
    // Joins the ids in the engine's order, with ", " between them and none before the first. Ids
    // aren't translated, so one string serves both languages.
    for (const ConvertOption& option : ConvertEngine::options(folder / "photo.jpg")) {
        choices += (choices.empty() ? "" : ", ") + option.id;
    }
    // The cases below fill these fields by position, so a new field must be added at the same
    // place in both.
    struct Case {
        const char* language;
        const char* usage;
        const char* helpWords;
        const char* unknownOption;
        const char* tryHelp;
        const char* notFound;
        const char* cannotWrite;
        const char* canBecome;
        const char* freeSoftware;
    };
    const Case cases[] = {
        {"de", "Aufruf: kelvo-convert\n  oder: kelvo-convert --open [--] DATEI...\n",
         "  -h, --help                  diese Hilfe anzeigen und beenden\n",
         "unbekannte Option „--bogus“", "„kelvo-convert --help“ gibt weitere Informationen.",
         "Ich konnte gone.png nicht finden", "PNG-Dateien kann ich nicht schreiben",
         "lässt sich umwandeln in", "Dies ist freie Software"},
        {"ru", "Использование: kelvo-convert\n  или: kelvo-convert --open [--] ФАЙЛ...\n",
         "  -h, --help                  показать эту справку и выйти\n",
         "неизвестный параметр «--bogus»",
         "Попробуйте «kelvo-convert --help» для получения дополнительной информации.",
         "Не удалось найти gone.png", "Я не умею записывать файлы PNG", "можно преобразовать в",
         "Это свободное программное обеспечение"},
    };
    // Read before the loop overwrites it, to be put back after the last case.
    const QByteArray language = qgetenv("LANGUAGE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        qputenv("LANGUAGE", c.language);
        const auto help = runKelvo({"--help"});
        const auto mistake = runKelvo({"--bogus"});
        const auto missing = runKelvo({"--options", "gone.png"}, folder.path());
        // Ids are matched with their case: "png" is offered for this photo, "PNG" is not. The
        // upper-case id therefore leads to the refusal that lists the choices, and no conversion
        // takes place.
        const auto refused = runKelvo({"--convert-test", "photo.jpg", "PNG"}, folder.path());
        const auto version = runKelvo({"--version"});

        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_TRUE(help.standardOutput.starts_with(c.usage)) << help.standardOutput;
        EXPECT_NE(help.standardOutput.find(c.helpWords), std::string::npos) << help.standardOutput;
        // Option ids stay as they are; every line fits 79 columns, a character a column.
        EXPECT_NE(help.standardOutput.find(" heic"), std::string::npos);
        std::istringstream lines(help.standardOutput);
        for (std::string line; std::getline(lines, line);) {
            // Measured as a QString because a Cyrillic letter takes two bytes in UTF-8 but one
            // QChar: the word "справку" has 14 bytes and 7 characters. Counting bytes would reject
            // Russian lines that fit.
            EXPECT_LE(QString::fromStdString(line).size(), 79) << line;
        }
        EXPECT_EQ(mistake.exitStatus, 2);
        EXPECT_EQ(mistake.standardError,
                  std::string("kelvo-convert: ") + c.unknownOption + "\n" + c.tryHelp + "\n");
        EXPECT_EQ(missing.exitStatus, 1);
        EXPECT_EQ(missing.standardError, std::string("kelvo-convert: ") + c.notFound + "\n");
        EXPECT_EQ(refused.exitStatus, 1);
        // The result of --convert-test goes to standard output even when it is a failure, unlike
        // the refusals of --options. The line is put together from the translated reason, the
        // file's name, the translated words before the list and the untranslated ids.
        EXPECT_EQ(refused.standardOutput, std::string("FAILED: ") + c.cannotWrite + ". photo.jpg " +
                                              c.canBecome + ": " + choices + "\n");
        // The name, the version and the licence's line stay; the rest is translated.
        EXPECT_TRUE(version.standardOutput.starts_with(
            "kelvo-convert (Kelvo Convert) " KELVO_VERSION "\nLicense GPL-3.0-or-later"));
        EXPECT_NE(version.standardOutput.find(c.freeSoftware), std::string::npos)
            << version.standardOutput;
    }
    qputenv("LANGUAGE", language);
    // qgetenv gives an empty value for an unset variable too, so after the line above an unset
    // LANGUAGE would remain set to nothing; this removes it.
    if (language.isEmpty()) {
        qunsetenv("LANGUAGE");
    }
    // Covers the runs in both languages, among them the refused conversion, which must not leave a
    // started output beside the photo.
    EXPECT_EQ(folder.names(), std::set<std::string>{"photo.jpg"});
}

}  // namespace
}  // namespace kelvo
