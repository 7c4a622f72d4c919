// The bash completion, run in bash with the bash-completion library as an interactive shell
// would: the options, and after "--convert-test FILE" the choices the program offers for FILE.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

constexpr const char* completionLibrary = "/usr/share/bash-completion/bash_completion";

// What bash offers for `line` typed up to its end; each word of the line apart by one blank.
std::set<std::string> completionsOf(const std::string& line,
                                    const std::filesystem::path& workingFolder) {
    // The completion file and the line go in as $1 and $2, so neither needs quoting inside the
    // script. It sets the COMP_ variables that bash itself would set on Tab, then calls the
    // completion function directly. `read` drops a trailing blank, so an empty word is added for
    // it: "prog --help " becomes three words with COMP_CWORD 2, the new word, whereas "prog
    // --help" gives two words with COMP_CWORD 1, the word still being typed.
    const std::string script = std::string("source ") + completionLibrary +
                               "\n"
                               "source \"$1\"\n"
                               "COMP_LINE=$2\n"
                               "COMP_POINT=${#COMP_LINE}\n"
                               "read -ra COMP_WORDS <<< \"$COMP_LINE\"\n"
                               "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                               "_kelvo_convert\n"
                               "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const std::string completion = KELVO_SOURCE_DIR "/app/completion/kelvo-convert";
    // The argument after the script becomes $0, which is why "bash" stands before the two real
    // ones.
    const auto run =
        test::runProgram("/bin/bash", {"-c", script, "bash", completion, line}, workingFolder);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    std::set<std::string> words;
    std::istringstream lines(run.standardOutput);
    for (std::string word; std::getline(lines, word);) {
        // With an empty COMPREPLY, printf still prints one bare newline. Skipping it turns
        // "nothing offered" into an empty set.
        if (!word.empty()) {
            words.insert(word);
        }
    }
    return words;
}

TEST(Completion, OffersTheOptionsAndTheChoicesForTheFile) {
    ASSERT_TRUE(std::filesystem::exists(completionLibrary)) << "bash-completion is not installed";
    test::TempFolder folder;
    // The lines name the file without a folder, so bash has to run in the folder that holds it.
    test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    const std::string program = KELVO_CONVERT_BINARY;
    std::set<std::string> photoChoices;
    // The expected choices come from the engine itself, so a new format needs no change here.
    for (const ConvertOption& option : ConvertEngine::options(folder / "photo.jpg")) {
        photoChoices.insert(option.id);
    }
    // Without this check, an engine that offered nothing would match a completion that offered
    // nothing.
    ASSERT_TRUE(photoChoices.contains("png"));
    const std::set<std::string> all = {"--convert-test", "--options", "--open", "--help",
                                       "--version"};
    struct Case {
        std::string line;
        std::set<std::string> offered;
    };
    const std::vector<Case> cases = {
        {program + " --", all},
        {program + " --con", {"--convert-test"}},
        {program + " --o", {"--options", "--open"}},
        {program + " --convert-test photo.jpg ", photoChoices},
        {program + " --convert-test photo.jpg h", {"half", "heic"}},
        {program + " --convert-test ph", {"photo.jpg"}},
        {program + " --options ph", {"photo.jpg"}},
        {program + " --convert-test photo.jpg png ", {}},
        {program + " --help ", {}},
        // A file of no kind has no choices.
        {program + " --convert-test notes.zip ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(completionsOf(c.line, folder.path()), c.offered) << c.line;
    }
}

}  // namespace
}  // namespace kelvo
