// Footnotes are written as the target format's own notes: pandoc reads each back as a note
// cited where the text cited it, its words in the note and nowhere else, and our reader finds
// every one cited again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/document/docx/DocxWriter.h"
#include "engine/document/model/NoteMarks.h"
#include "engine/document/odt/OdtWriter.h"
#include "engine/document/rtf/RtfWriter.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// One writer under test. The name serves as both the file extension and the test's name, and the
// extension must suit the bytes, since both our reader and pandoc are given only the path.
struct NoteWriter {
    const char* name;
    std::string (*bytes)(const QTextDocument&);
};

class WrittenNotes : public ::testing::TestWithParam<NoteWriter> {};

TEST_P(WrittenNotes, PandocReadsEachNoteWhereItIsCited) {
    TempFolder folder;
    auto text = readRich(dataFile("documents/made/pandoc_page_notes.docx"));
    const std::filesystem::path written = folder / (std::string("notes.") + GetParam().name);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read on the next line.
    std::ofstream(written, std::ios::binary) << GetParam().bytes(*text);
    // Comes before the check for pandoc, so our own reader is tested even where the rest is
    // skipped.
    EXPECT_EQ(NoteMarks::citedFootnotes(*readRich(written)), (std::vector<int>{1, 2, 3, 4}));
    const std::filesystem::path pandoc = programPath("pandoc");
    if (pandoc.empty()) {
        GTEST_SKIP() << "pandoc is not installed; scripts/setup.sh installs it";
    }
    // Without wrapping, each note stays on one line and can be found as a single string.
    const ProgramRun run = runProgram(pandoc, {written.string(), "-t", "markdown", "--wrap=none"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::string& markdown = run.standardOutput;
    for (int note = 1; note <= 4; ++note) {
        SCOPED_TRACE("note " + std::to_string(note));
        const std::string body =
            "Footnote text number " + std::to_string(note) + " about the page.";
        const std::string definition = "[^" + std::to_string(note) + "]: " + body;
        const std::size_t defined = markdown.find(definition);
        ASSERT_NE(defined, std::string::npos) << markdown;
        // The first occurrence of the note's words must be the one inside its definition. For note
        // 1 the prefix "[^1]: " has 6 characters, so the words have to start at defined + 6; an
        // earlier match would mean they leaked into the body text. The next line rules out a later
        // copy.
        EXPECT_EQ(markdown.find(body), defined + definition.size() - body.size());
        EXPECT_EQ(markdown.find(body, defined + definition.size()), std::string::npos);
        const std::size_t cited = markdown.find("Cited" + std::to_string(note));
        ASSERT_NE(cited, std::string::npos);
        // The definition starts with the same "[^1]" as the citation. If the citation were lost,
        // this search would land on the definition itself and reference would equal defined, which
        // the last comparison rejects.
        const std::size_t reference = markdown.find("[^" + std::to_string(note) + "]");
        EXPECT_LT(cited, reference);
        EXPECT_LT(reference, defined);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WrittenNotes,
                         ::testing::Values(NoteWriter{"docx", DocxWriter::bytes},
                                           NoteWriter{"rtf", RtfWriter::bytes},
                                           NoteWriter{"odt", OdtWriter::bytes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::test
