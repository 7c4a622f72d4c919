#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::failureOf;
using test::filesOf;
using test::runAndWait;
using test::TempFolder;

// Read as binary so that line endings and byte-order marks arrive as they were written. A file
// that can't be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// With a "data:" source, `bytes` is ignored and a copy of the corpus file is converted. An empty
// `absent` means that nothing is checked for absence.
struct TextCase {
    const char* name;
    std::string source;  // file name in the test folder, or "data:" and a path under tests/data
    std::string bytes;
    std::string optionId;
    std::string expected;  // the whole output, or a part of it when `whole` is false
    bool whole = true;
    std::string absent = {};
};

class DocumentText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DocumentText, ReadsEachRoadIntoTheRightCharacters) {
    const TextCase& c = GetParam();
    TempFolder folder;
    std::filesystem::path source;
    // "data:" is five characters, and the rest is the path. The file is copied first because the
    // output is written beside its source, which would otherwise be the test data itself.
    if (c.source.starts_with("data:")) {
        const auto original = test::dataFile(c.source.substr(5));
        source = folder / original.filename().string();
        std::filesystem::copy_file(original, source);
    } else {
        source = folder.write(c.source, c.bytes);
    }
    const auto before = test::snapshotOf(source);

    const auto result = runAndWait(c.optionId, source);

    ASSERT_EQ(failureOf(result), "");
    const auto made = filesOf(result);
    ASSERT_EQ(made.size(), 1u);
    // The option's name doubles as the extension: "txt" must give a file ending in ".txt".
    EXPECT_EQ(made[0].extension(), "." + c.optionId);
    const std::string output = contentOf(made[0]);
    // The long corpus files and the HTML outputs are searched for one telling part, and a miss
    // prints at most the first 2,000 bytes. The other cases compare every byte, trailing newlines
    // included.
    if (c.whole) {
        EXPECT_EQ(output, c.expected);
    } else {
        EXPECT_NE(output.find(c.expected), std::string::npos) << output.substr(0, 2000);
    }
    if (!c.absent.empty()) {
        EXPECT_EQ(output.find(c.absent), std::string::npos);
    }
    // These three bytes are the UTF-8 byte-order mark. No output may start with it, even when the
    // source did.
    EXPECT_FALSE(output.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(test::snapshotOf(source), before);
    // The count holds for txt to txt as well: the source must stay as it is, so the output needs a
    // name of its own.
    EXPECT_EQ(folder.names().size(), 2u);  // the source and the output, nothing left over
}

const std::string markdown = "# Title\n\nSome *text* and a [link](https://example.org/).\n";
// Marks and the link's address are gone, the blank line between blocks stays, and there is no
// newline at the end.
const std::string markdownText = "Title\n\nSome text and a link.";

// A lone E9 is not valid UTF-8, so the text is read as a single-byte encoding and written out as
// C3 A9. Bytes 93, 94 and 80 are quotes and the euro sign in Windows-1252 but control characters
// in Latin-1, so that case tells the two apart. The UTF-16 literals pass their length, 8 or 6,
// because a std::string built from the bare literal would end at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Roads, DocumentText,
    ::testing::Values(
        TextCase{"Markdown", "notes.md", markdown, "txt", markdownText},
        TextCase{"MarkdownUpperCase", "NOTES.MD", markdown, "txt", markdownText},
        TextCase{"MarkdownLongExtension", "notes.markdown", markdown, "txt", markdownText},
        TextCase{"MarkdownWithByteOrderMark", "notes.md", "\xEF\xBB\xBF" + markdown, "txt",
                 markdownText},
        TextCase{"Utf8Text", "greek.txt", "\xCE\xB1\xCE\xB2\xCE\xB3 \xE2\x82\xAC\n", "txt",
                 "\xCE\xB1\xCE\xB2\xCE\xB3 \xE2\x82\xAC\n"},
        TextCase{"Latin1Text", "latin.txt", "caf\xE9 cr\xE8me \xAB\xBB\n", "txt",
                 "caf\xC3\xA9 cr\xC3\xA8me \xC2\xAB\xC2\xBB\n"},
        TextCase{"Windows1252Quotes", "quotes.txt", "\x93quoted\x94 \x80 5\n", "txt",
                 "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC 5\n"},
        TextCase{"Utf8ByteOrderMarkDropped", "bom.txt", "\xEF\xBB\xBFhello\n", "txt", "hello\n"},
        TextCase{"Utf16WithMark", "wide.txt", std::string("\xFF\xFEh\0i\0\n\0", 8), "txt", "hi\n"},
        TextCase{"Utf16BigEndianWithMark", "wide.txt", std::string("\xFE\xFF\0h\0i", 6), "txt",
                 "hi"},
        TextCase{"Utf16WithoutMark", "data:text/chardet_UTF-16LE_nobom-utf16le.txt", "", "txt",
                 "DateTime,Bid,Ask", false},
        TextCase{"PlainTextLinesKept", "lines.txt", "a\n\n  b\n\tc\n", "txt", "a\n\n  b\n\tc\n"},
        TextCase{"HtmlWithScriptsNeverRun", "page.htm",
                 "<html><head><script>document.write('EVIL')</script></head><body><p>Hello "
                 "<b>there</b></p><script>alert('EVIL')</script></body></html>",
                 "txt", "Hello there", true, "EVIL"},
        TextCase{"HtmlListsKeepMarkers", "list.html",
                 "<ul><li>one</li><li>two</li></ul><ol><li>first</li><li>second</li></ol>", "txt",
                 "\xE2\x80\xA2  one\n\xE2\x80\xA2  two\n1. first\n2. second"},
        TextCase{"HtmlDeclaredCharset", "old.html",
                 "<html><head><meta charset=\"windows-1252\"></head><body>caf\xE9</body></html>",
                 "txt", "caf\xC3\xA9"},
        TextCase{"CorpusHtml", "data:documents/pandoc_writer.html", "", "txt", "Pandoc Test Suite",
                 false},
        TextCase{"MarkdownToHtml", "notes.md", markdown, "html",
                 "<a href=\"https://example.org/\">", false},
        TextCase{"PlainTextToHtmlEscapes", "code.txt", "if (a < b && c) {}\n", "html",
                 "if (a &lt; b &amp;&amp; c) {}", false}),
    [](const auto& info) { return std::string(info.param.name); });

// `message` is the whole sentence the user would see and is compared exactly, so rewording it in
// the engine means changing it here.
struct FailureCase {
    const char* name;
    std::string source;
    std::string bytes;
    std::string optionId;
    std::string message;
};

class DocumentFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DocumentFailure, SaysWhyAndWritesNothing) {
    const FailureCase& c = GetParam();
    TempFolder folder;
    const auto source = folder.write(c.source, c.bytes);
    const auto before = test::snapshotOf(source);

    EXPECT_EQ(failureOf(runAndWait(c.optionId, source)), c.message);

    // Not even an empty or half-written output may stay beside the source after a failure.
    EXPECT_EQ(folder.names(), std::set<std::string>{c.source});
    EXPECT_EQ(test::snapshotOf(source), before);
}

// A document counts as empty when no text comes out of it, so a lone rule and an empty body are
// refused as well as zero bytes. Option names are case-sensitive: "Docx" is unknown, though the
// sentence shows it in capitals. The lone E9 that a .txt file may hold is refused in Markdown,
// which must be UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DocumentFailure,
    ::testing::Values(
        FailureCase{"EmptyText", "empty.txt", "", "pdf", "This document is empty"},
        FailureCase{"BlankMarkdown", "blank.md", "\n\n   \n", "html", "This document is empty"},
        FailureCase{"MarkdownOfOnlyARule", "rule.md", "---\n", "txt", "This document is empty"},
        FailureCase{"EmptyHtml", "empty.html", "<html><body></body></html>", "txt",
                    "This document is empty"},
        FailureCase{"ImageTarget", "notes.md", "# Title", "png",
                    "I can't turn this document into PNG"},
        FailureCase{"UnknownTarget", "notes.txt", "text", "Docx",
                    "I can't turn this document into DOCX"},
        FailureCase{"MarkdownNotUtf8", "notes.md", "# caf\xE9\n", "pdf",
                    "I couldn't read notes.md because it isn't UTF-8 text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentJunk, BinaryBytesAreRefusedAsNotText) {
    TempFolder folder;
    std::string junk;
    // A linear congruential generator with a fixed start gives the same 20,000 bytes in every run.
    // Unsigned overflow wraps by definition, and the byte is taken from bits 16 to 23 because the
    // lowest bits of such a generator repeat after a short cycle.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        junk += static_cast<char>(state >> 16);
    }
    for (const std::string name : {"junk.html", "junk.txt"}) {
        const auto source = folder.write(name, junk);
        const auto before = test::snapshotOf(source);
        for (const char* target : {"txt", "html", "pdf", "docx"}) {
            // Skips junk.html to html and junk.txt to txt, which leaves three targets for each
            // file.
            if (name.ends_with(std::string(".") + target)) {
                continue;
            }
            EXPECT_EQ(failureOf(runAndWait(target, source)),
                      "I couldn't read " + name + " because it isn't text")
                << name << " to " << target;
        }
        EXPECT_EQ(test::snapshotOf(source), before);
    }
    EXPECT_EQ(folder.names(), (std::set<std::string>{"junk.html", "junk.txt"}));
}

TEST(DocumentJunk, TextWithAStrayControlCharacterOrInUtf16StillReads) {
    TempFolder folder;
    // A bell in UTF-8 text; the literal is split because "\x07bell" is one hex escape.
    std::string page =
        "<html><body><p>Caf\xC3\xA9 \x07"
        "bell</p>";
    // Forty plain paragraphs make the single bell a tiny share of the page, unlike the junk above,
    // where control characters are everywhere.
    for (int i = 0; i < 40; ++i) {
        page += "<p>An ordinary paragraph of a page.</p>";
    }
    page += "</body></html>";
    folder.write("bell.html", page);
    std::string utf16;  // UTF-16 little-endian without a byte-order mark
    // Each ASCII character becomes its own byte followed by a zero, so "<" is 3C 00. This widening
    // is right for ASCII only.
    for (const char c : std::string("<p>Sixteen bits</p>")) {
        utf16 += c;
        utf16 += '\0';
    }
    folder.write("wide.html", utf16);
    for (const std::string name : {"bell.html", "wide.html"}) {
        EXPECT_EQ(filesOf(runAndWait("txt", folder / name)).size(), 1u) << name;
    }
    // Reading the words back shows that the encoding was recognised: taken byte by byte, the zeros
    // would stand between the letters and the search would fail.
    EXPECT_NE(test::snapshotOf(folder / "wide.txt").bytes.find("Sixteen bits"), std::string::npos);
    EXPECT_NE(test::snapshotOf(folder / "bell.txt").bytes.find("Caf\xC3\xA9"), std::string::npos);
    EXPECT_NE(test::snapshotOf(folder / "bell.txt").bytes.find("bell"), std::string::npos);
}

TEST(DocumentCorpus, MarkdownTestSuiteKeepsHeadingsBulletsAndHardBreaks) {
    const auto suite = test::dataFile("text/pandoc_testsuite.txt");
    TempFolder folder;
    // The corpus file ends in .txt and would be read as plain text with its marks kept, so it is
    // stored under a Markdown name.
    const auto source = folder.write("suite.md", contentOf(suite));
    const auto made = filesOf(runAndWait("txt", source));
    ASSERT_EQ(made.size(), 1u);
    const std::string text = contentOf(made[0]);
    // The newlines are part of what is checked: headings stand as paragraphs of their own, a
    // bullet is followed by two spaces, and a hard break becomes a single newline inside its
    // paragraph.
    for (const char* part :
         {"\n\nHeaders\n\nLevel 2 with an embedded link\n\n", "\n\n\xE2\x80\xA2  criminey.\n\n",
          "There should be a hard line break\nhere.\n\n"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST(DocumentOutputs, TakeTheNextFreeName) {
    TempFolder folder;
    const auto source = folder.write("notes.md", markdown);
    folder.write("notes.html", "taken");
    const auto made = filesOf(runAndWait("html", source));
    ASSERT_EQ(made.size(), 1u);
    // An existing file is never overwritten: the new one gets a number before its extension, and
    // the old content is checked below.
    EXPECT_EQ(made[0], folder / "notes 2.html");
    EXPECT_EQ(contentOf(folder / "notes.html"), "taken");
}

TEST(DocumentTestMode, ConvertsFromTheCommandLine) {
    TempFolder folder;
    const auto source = folder.write("notes.md", markdown);
    // The targets differ in extension, so each finds its plain name free and the path can be
    // foretold as notes.pdf, notes.html or notes.txt.
    for (const char* target : {"pdf", "html", "txt"}) {
        const auto run = test::runKelvo({"--convert-test", source.string(), target});
        EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
        const auto made = folder / (std::string("notes.") + target);
        EXPECT_NE(run.standardOutput.find(made.string()), std::string::npos) << run.standardOutput;
        EXPECT_GT(std::filesystem::file_size(made), 0u);
    }
}

}  // namespace
}  // namespace kelvo
