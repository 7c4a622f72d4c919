// Other programs open what the writers write: LibreOffice (DOCX and RTF) and pandoc (DOCX).
// Each test skips itself where its program is not installed.

#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "RichTextQueries.h"
#include "engine/document/DocumentConverter.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/rtf/RtfWriter.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Covers a heading, the common character styles, a table and non-Latin text. The "&amp;" is HTML
// escaping: the stored link target holds a bare "&", and that is what the pandoc test looks for.
const char* const sampleHtml =
    "<h1>Heading</h1><p>Plain, <b>bold</b>, <i>italic</i>, <u>under</u>, "
    "<span style=\"font-size:20pt; color:#c00000\">big red</span>, "
    "<a href=\"https://example.org/?q=1&amp;r=2\">a link</a>, Grüße 世界.</p>"
    "<table><tr><td>cell one</td><td>cell two</td></tr></table><p>The end.</p>";

// Each entry lies within one styled run or one cell, so the search doesn't depend on how a
// converter lays out or separates the pieces.
const char* const expectedWords[] = {"Heading", "bold", "italic",   "big red",  "a link",
                                     "Grüße",   "世界", "cell one", "cell two", "The end."};

// Writes one document in both formats, so the tests can hold them to the same words. The tests
// refer to the file names sample.docx and sample.rtf directly.
void writeSamples(const TempFolder& folder) {
    QTextDocument text;
    text.setHtml(QString::fromUtf8(sampleHtml));
    folder.write("sample.docx", DocxWriter::bytes(text));
    folder.write("sample.rtf", RtfWriter::bytes(text));
}

TEST(RichExternalTools, LibreOfficeOpensDocxAndRtf) {
    // An empty path means the program was not found in the folders that programPath searches.
    const std::filesystem::path soffice = programPath("soffice");
    if (soffice.empty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    writeSamples(folder);
    std::filesystem::create_directory(folder / "out");
    // Both inputs would convert to sample.txt, so they go one at a time.
    for (const char* input : {"sample.docx", "sample.rtf"}) {
        SCOPED_TRACE(input);
        // Without this, a second conversion that exits with 0 but writes nothing would be judged
        // by the text left from the first.
        std::filesystem::remove(folder / "out" / "sample.txt");
        const ProgramRun one =
            runProgram(soffice, {"-env:UserInstallation=file://" + (folder / "profile").string(),
                                 "--headless", "--convert-to", "txt:Text (encoded):UTF8",
                                 "--outdir", (folder / "out").string(), (folder / input).string()});
        // Stops here on failure, as there would be no output worth searching.
        ASSERT_EQ(one.exitStatus, 0) << one.standardError;
        const std::string text = contentOf(folder / "out" / "sample.txt");
        for (const char* word : expectedWords) {
            EXPECT_NE(text.find(word), std::string::npos) << word << " missing in:\n" << text;
        }
    }
}

// Goes the long way round: Markdown becomes a DOCX through our writer, LibreOffice turns that into
// a binary DOC, and our reader reads the DOC. A failure can therefore come from the writer, the
// conversion or the reader.
TEST(RichExternalTools, LegacyWordWrittenByLibreOfficeKeepsListsHeadingsAndLooks) {
    const std::filesystem::path soffice = programPath("soffice");
    if (soffice.empty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    QTextDocument source;
    source.setMarkdown(
        QStringLiteral("# Big title\n\n1. first\n2. second\n\n- bullet\n\n"
                       "Some **bold** and *italic* text.\n"));
    folder.write("lists.docx", DocxWriter::bytes(source));
    // The output folder is the one holding the input, so lists.doc appears beside lists.docx.
    const ProgramRun run =
        runProgram(soffice, {"-env:UserInstallation=file://" + (folder / "profile").string(),
                             "--headless", "--convert-to", "doc", "--outdir",
                             folder.path().string(), (folder / "lists.docx").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // A local document rather than readRich, because the cursors below are built on it directly.
    QTextDocument text;
    readDocument(folder / "lists.doc", text);
    // List markers come from the lists, as the plain-text writer writes them.
    const std::string plain = plainOf(text);
    EXPECT_NE(plain.find("Big title\n1. first\n2. second\n• bullet"), std::string::npos) << plain;
    const QTextCursor title = text.find(QStringLiteral("Big title"));
    // The block of a null cursor would say nothing about the heading, so the test ends here if the
    // title is missing.
    ASSERT_FALSE(title.isNull());
    EXPECT_EQ(title.block().blockFormat().headingLevel(), 1);
    QTextCursor bold(&text);
    // A cursor's charFormat describes the character before it, so it is placed one past the start
    // of the word, behind the "b".
    bold.setPosition(text.find(QStringLiteral("bold")).selectionStart() + 1);
    EXPECT_GE(bold.charFormat().fontWeight(), QFont::Bold);
    QTextCursor italic(&text);
    italic.setPosition(text.find(QStringLiteral("italic")).selectionStart() + 1);
    EXPECT_TRUE(italic.charFormat().fontItalic());
}

TEST(RichExternalTools, PandocReadsDocxWithItsAttributes) {
    const std::filesystem::path pandoc = programPath("pandoc");
    if (pandoc.empty()) {
        GTEST_SKIP() << "pandoc is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    writeSamples(folder);
    // With no output file named, pandoc prints the Markdown to standard output, which is searched
    // below.
    const ProgramRun run =
        runProgram(pandoc, {"-f", "docx", "-t", "markdown", (folder / "sample.docx").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::string& markdown = run.standardOutput;
    // These check Markdown syntax, not just words: "# **Heading**" needs both the heading level
    // and the bold run to arrive. The link is matched from "](" on, so the check is on its target.
    for (const char* expected :
         {"# **Heading**", "**bold**", "*italic*", "](https://example.org/?q=1&r=2)", "Grüße 世界",
          "cell one", "The end."}) {
        EXPECT_NE(markdown.find(expected), std::string::npos) << expected << " in:\n" << markdown;
    }
}

}  // namespace
}  // namespace kelvo::test
