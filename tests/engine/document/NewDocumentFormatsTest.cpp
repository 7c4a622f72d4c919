// An EPUB book made by pandoc and a flat OpenDocument text made by LibreOffice, converted in
// the test mode to every format they are offered, each output read by a program of its own
// format: LibreOffice and pandoc for ODT, a CommonMark parse for Markdown, pdftotext for PDF,
// pandoc for DOCX, RTF and HTML.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "RichTextQueries.h"
#include "engine/ConvertEngine.h"
#include "engine/document/markdown/MarkdownWalker.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// One sample of each thing the checks look for: two headings, a list, a picture and a table. The
// title "Harbour Notes" is left out of `words`, so an output may drop it or show it anywhere.
const char* const sourceMarkdown =
    "---\ntitle: Harbour Notes\n---\n\n# Harbour Report\n\nThe boat is **sturdy** and "
    "*quick*.\n\n- anchor\n- rope\n\n![A blue flag](flag.png)\n\n# Second Chapter\n\n"
    "| Tide | Hour |\n|------|------|\n| High | Noon |\n\nThe last line.\n";

/// Words every output must hold, in this order.
const std::vector<std::string> words = {"Harbour Report", "sturdy", "anchor", "rope",
                                        "Second Chapter", "High",   "Noon",   "The last line"};

// Each search starts where the last match ended, so a word standing only before its predecessor
// counts as missing: "rope" must follow "anchor". A two-word entry must stand on one line with a
// single space. The assertion ends only this function at the first missing word; the caller goes
// on.
void expectWordsInOrder(const std::string& text, const std::string& what) {
    std::size_t from = 0;
    for (const std::string& word : words) {
        const std::size_t at = text.find(word, from);
        ASSERT_NE(at, std::string::npos) << what << ": " << word << " missing in\n" << text;
        from = at + word.size();
    }
}

// `tools_` is the folder the helper programs work in, holding the Markdown, the picture and their
// by-products; `outputs_` receives the document that is then converted.
class NewDocumentFormats : public ::testing::Test {
  protected:
    // The skip returns from here before the fixtures are written, and the test body then doesn't
    // run.
    void SetUp() override {
        pandoc_ = programPath("pandoc");
        soffice_ = programPath("soffice");
        pdftotext_ = programPath("pdftotext");
        if (pandoc_.empty() || soffice_.empty() || pdftotext_.empty()) {
            GTEST_SKIP() << "pandoc, LibreOffice (soffice) and pdftotext make and read the "
                            "fixtures; scripts/setup.sh installs them";
        }
        // The picture lies beside notes.md because the Markdown names it by the relative path
        // "flag.png".
        tools_.write("flag.png", bluePng(24, 16));
        tools_.write("notes.md", sourceMarkdown);
    }

    // Programs run inside `tools_`, so arguments such as "notes.md" can be relative, while paths
    // into `outputs_` are given in full.
    ProgramRun run(const std::filesystem::path& program, const std::vector<std::string>& args) {
        return runProgram(program, args, tools_.path());
    }

    /// What LibreOffice reads in `file`, as plain text.
    std::string libreOfficeText(const std::filesystem::path& file) {
        const std::filesystem::path out = tools_ / "lo-out";
        std::filesystem::create_directories(out);
        // A profile of its own keeps LibreOffice away from the user's settings and from an
        // instance already running, which would otherwise take over the request.
        const ProgramRun converted =
            run(soffice_, {"-env:UserInstallation=file://" + (tools_ / "profile").string(),
                           "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                           out.string(), file.string()});
        EXPECT_EQ(converted.exitStatus, 0) << converted.standardError;
        // LibreOffice names its output after the input's stem: harbour.odt becomes
        // lo-out/harbour.txt.
        const std::filesystem::path text = out / (file.stem().string() + ".txt");
        std::string content = contentOf(text);
        // Removed so that a later conversion of a file with the same stem can't pass on this one's
        // text.
        std::filesystem::remove(text);
        return content;
    }

    // `format` is the name of a pandoc reader. A failed run is recorded without stopping, and
    // whatever pandoc printed is still returned.
    std::string pandocText(const std::filesystem::path& file, const char* format) {
        const ProgramRun read = run(pandoc_, {"-f", format, "-t", "plain", file.string()});
        EXPECT_EQ(read.exitStatus, 0) << format << ": " << read.standardError;
        return read.standardOutput;
    }

    /// Checks the file `made` of format `id` with the readers of its format.
    void check(const std::filesystem::path& made, const std::string& id) {
        // Names the file in each failure reported until this method returns, which tells the
        // formats apart.
        SCOPED_TRACE(made.filename().string());
        if (id == "pdf") {
            // In the page's layout: a table's cells in the order of its rows.
            const ProgramRun text = run(pdftotext_, {"-layout", made.string(), "-"});
            ASSERT_EQ(text.exitStatus, 0) << text.standardError;
            expectWordsInOrder(text.standardOutput, "pdftotext");
        } else if (id == "odt") {
            // Two independent readers, so an ODT that only one of them understands still fails.
            expectWordsInOrder(libreOfficeText(made), "LibreOffice");
            expectWordsInOrder(pandocText(made, "odt"), "pandoc");
        } else if (id == "docx" || id == "rtf" || id == "html") {
            // These three ids are also pandoc's own names for the formats, so they pass through
            // unchanged.
            expectWordsInOrder(pandocText(made, id.c_str()), "pandoc");
        } else if (id == "md") {
            checkMarkdown(contentOf(made));
        } else if (id == "txt") {
            expectWordsInOrder(contentOf(made), "the text");
        } else {
            // A newly offered format fails here until it gets a branch with a reader.
            ADD_FAILURE() << "no reader for " << id;
        }
    }

    // Walks the parsed Markdown once, gathering the text, the block kinds each run of characters
    // stands in and whether a picture was met; the expectations then read these. Runs with the
    // same characters share one entry in `kinds`.
    void checkMarkdown(const std::string& markdown) {
        std::string text;
        std::map<std::string, std::vector<BlockKind>> kinds;
        bool picture = false;
        // Inside the lambda, `run` is the Markdown run and hides the method of that name. A line
        // break ends each run's text, so a phrase such as "Second Chapter" must come in a single
        // run.
        walkMarkdown(markdown, [&](const MarkdownRun& run) {
            text += std::string(run.characters) + "\n";
            std::vector<BlockKind>& found = kinds[std::string(run.characters)];
            for (const BlockComponent& component : run.components) {
                found.push_back(component.kind);
            }
            // The picture must be embedded as a data URI; a link to a file beside the Markdown
            // doesn't count.
            picture = picture || std::string_view(run.image).starts_with("data:image/");
        });
        expectWordsInOrder(text, "CommonMark");
        // Asking for characters that were never met adds an empty entry, so the answer is false.
        const auto holds = [&](const std::string& characters, BlockKind kind) {
            const std::vector<BlockKind>& found = kinds[characters];
            return std::find(found.begin(), found.end(), kind) != found.end();
        };
        EXPECT_TRUE(holds("Harbour Report", BlockKind::header)) << markdown;
        EXPECT_TRUE(holds("anchor", BlockKind::listItem)) << markdown;
        EXPECT_TRUE(holds("High", BlockKind::tableCell)) << markdown;
        EXPECT_TRUE(picture) << "the flag is not in\n" << markdown;
    }

    /// Converts `source` to every format it is offered and checks each output.
    void convertToEveryFormat(const std::filesystem::path& source) {
        std::vector<std::string> offered;
        for (const ConvertOption& option : ConvertEngine::options(source)) {
            offered.push_back(option.id);
        }
        // Seven formats, matching the seven ids `check` knows; an .odt source is offered one
        // fewer. The extension ".fodt" is not ".odt", so both tests here expect seven.
        EXPECT_EQ(offered.size(), 7u - (source.extension() == ".odt" ? 1 : 0));
        for (const std::string& id : offered) {
            const ProgramRun converted = runKelvo({"--convert-test", source.string(), id});
            // A failed conversion ends the loop and leaves the remaining formats untried, while a
            // failure inside `check` lets it go on.
            ASSERT_EQ(converted.exitStatus, 0) << id << ": " << converted.standardOutput;
            const std::string line = converted.standardOutput;
            ASSERT_EQ(line.rfind("made: ", 0), 0u) << line;
            // Cuts the 6 characters of "made: " and the final line break: "made: /t/a.pdf\n" has
            // 15 characters, and the 8 from position 6 are the path. This counts on exactly one
            // line ending in a line break.
            check(line.substr(6, line.size() - 7), id);
        }
    }

    TempFolder tools_;
    TempFolder outputs_;
    std::filesystem::path pandoc_, soffice_, pdftotext_;
};

// pandoc picks the output format from the extension after "-o", here EPUB.
TEST_F(NewDocumentFormats, EpubMadeByPandocToEveryFormat) {
    const ProgramRun made = run(pandoc_, {"notes.md", "-o", (outputs_ / "harbour.epub").string()});
    ASSERT_EQ(made.exitStatus, 0) << made.standardError;
    convertToEveryFormat(outputs_ / "harbour.epub");
}

// Made in two steps: pandoc writes harbour.odt into `tools_`, then LibreOffice turns it into
// harbour.fodt in `outputs_`, so the flat file is LibreOffice's own writing.
TEST_F(NewDocumentFormats, FlatOdtMadeByLibreOfficeToEveryFormat) {
    const ProgramRun odt = run(pandoc_, {"notes.md", "-o", "harbour.odt"});
    ASSERT_EQ(odt.exitStatus, 0) << odt.standardError;
    const ProgramRun flat =
        run(soffice_, {"-env:UserInstallation=file://" + (tools_ / "profile").string(),
                       "--headless", "--convert-to", "fodt", "--outdir", outputs_.path().string(),
                       (tools_ / "harbour.odt").string()});
    ASSERT_EQ(flat.exitStatus, 0) << flat.standardError;
    convertToEveryFormat(outputs_ / "harbour.fodt");
}

}  // namespace
}  // namespace kelvo::test
