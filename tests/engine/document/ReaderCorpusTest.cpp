// Real documents from other projects' test suites read with their text and character attributes.

#include <gtest/gtest.h>

#include <QFont>
#include <fstream>
#include <sstream>

#include "RichTextQueries.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// What must hold for the first character of the first place where the needle is found. An omitted
// flag isn't always an omitted check: italic, underline and superscript are compared either way,
// so leaving them false demands their absence. Bold is checked just when true. Rows use designated
// initializers, which C++20 wants in declaration order, so a new field's place matters.
struct Attribute {
    const char* needle;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 0;  // 0: not checked
    // A null pointer skips the check, for the family and for the link target alike.
    const char* family = nullptr;
    const char* href = nullptr;
    int headingLevel = -1;  // -1: not checked
    bool superscript = false;
};

// The texts are substrings of what plainOf returns, so they may span paragraphs, with "\n" between
// blocks and list markers such as "• " or "1. " included. Empty attributes leave the row checking
// text alone.
struct CorpusCase {
    const char* file;
    std::vector<const char*> texts;
    std::vector<Attribute> attributes;
};

const CorpusCase corpusCases[] = {
    {"documents/pandoc_i18n_blocks.docx",
     {"This is Heading 1", "This is Heading 2", "This is Quote", "• This is list item 1"},
     {{.needle = "This is Heading 1", .pointSize = 16, .headingLevel = 1},
      {.needle = "This is Heading 2", .headingLevel = 2},
      {.needle = "This is Quote", .italic = true}}},
    {"documents/pandoc_inline_images.docx",
     {"This picture \uFFFC is an identicon.", "Here is one  \uFFFC that links."},
     {{.needle = "one", .underline = true, .href = "http://www.google.com"}}},
    {"documents/pandoc_notes.docx",
     // Footnotes and endnotes counted apart, endnotes in Word's roman, as LibreOffice prints.
     {"A footnote", "Test footnote.1 Test endnote.i\n1 My note.\ni This is an endnote at the end"},
     {{.needle = "A footnote", .bold = true, .headingLevel = 2}}},
    {"documents/pandoc_table_with_list_cell.docx",
     {"Cell with text\nCell with text\n", "• Bullet list", "1. Cell with\n2. A\n3. Numbered list."},
     {}},
    {"documents/pandoc_track_changes_insertion.docx",
     {"This is a text with two exciting insertions."},
     {}},
    {"documents/pandoc_unicode.docx", {"Hello, 世界. This costs €10."}, {}},
    {"documents/poi_SampleDoc.docx",
     {"I am a test document\nThis is page 1\nI am Calibri (Body) in font size 11",
      "This is page two\nIt’s Arial Black in 16 point\nIt’s also in blue"},
     {{.needle = "This is page two", .pointSize = 16, .family = "Arial Black"},
      {.needle = "This is page 1", .pointSize = 11, .family = "Calibri"}}},
    {"documents/pandoc_formatting.rtf",
     {"This is a test of formatting.", "This is hidden: .", "bold and italics", "strikeout"},
     {{.needle = "bold", .bold = true},
      {.needle = "italics", .italic = true},
      {.needle = "and italics", .bold = true, .italic = true},
      {.needle = "underlined", .underline = true},
      {.needle = "superscript", .superscript = true}}},
    {"documents/pandoc_table_simple.rtf", {"A \nB \nC \nD \nE \nF \nG \nH"}, {}},
    {"documents/pandoc_unicode.rtf", {"“hi”‘hi’\uF0B7αä"}, {}},
    {"documents/pandoc_footnote.odt",
     {"Some text1 with a footnote.\n1 Footnote text"},
     {{.needle = "1 with", .superscript = true}, {.needle = "Some text"}}},
    {"documents/pandoc_table.odt",
     {"Table header\nAnother header\nContent\nMore content"},
     {{.needle = "Table header", .bold = true}}},
    {"documents/pandoc_unicode.odt", {"“”’çӨ©¼вбФШöÉµ"}, {}},
    {"documents/poi_HeaderFooterUnicode.doc",
     {"GBP - £", "EUR - €", "Molière", "L'Avare ou l'École du mensonge",
      "This is page two. Les Précieuses ridicules. The end."},
     {{.needle = "Les Précieuses", .italic = true},
      {.needle = "Molière",
       .bold = true,
       .pointSize = 24,
       .family = "Times New Roman",
       .headingLevel = 1},
      {.needle = "GBP", .pointSize = 11, .family = "Calibri", .headingLevel = 0}}},
    {"documents/poi_SampleDoc.doc",
     {"I am a test document\nThis is page 1", "It’s Arial Black in 16 point\nIt’s also in blue"},
     {{.needle = "This is page two", .pointSize = 16, .family = "Arial Black"}}},
    {"documents/poi_Word6.doc", {"The quick brown fox jumps over the lazy dog"}, {}},
    {"documents/poi_simple-table.doc",
     {"Word 97 – SR2", "Cell 1,1\nCell 1,2\nCell 1,3\nCell 2,1\nCell 2,2\nCell 2,3",
      "This text is below the table."},
     {}},
    {"documents/pandoc_writer.html", {"Pandoc Test Suite", "Headers"}, {}},
};

// Holds no state; it just carries the row to the test body.
class ReaderCorpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(ReaderCorpus, KeepsTextAndAttributes) {
    const CorpusCase& c = GetParam();
    // The case fails here if the reader throws, since GoogleTest reports an escaped exception as a
    // failure.
    const auto text = readRich(dataFile(c.file));
    const std::string plain = plainOf(*text);
    // EXPECT rather than ASSERT lets one run list each missing text, with the whole plain text
    // printed for comparison.
    for (const char* expected : c.texts) {
        EXPECT_NE(plain.find(expected), std::string::npos) << "missing \"" << expected << "\" in:\n"
                                                           << plain;
    }
    for (const Attribute& a : c.attributes) {
        // The checks below print just values, so the trace adds which needle they belong to.
        SCOPED_TRACE(a.needle);
        const QTextCharFormat format = formatOf(*text, QString::fromUtf8(a.needle));
        // A one-sided check: a heavier weight than Bold also passes, and a row that leaves bold
        // false says nothing about the weight. The Heading 1 row, for example, passes whether or
        // not its style is bold.
        if (a.bold) {
            EXPECT_GE(format.fontWeight(), QFont::Bold);
        }
        // Compared in both directions, so a needle without .italic also proves that italics did
        // not leak into it.
        EXPECT_EQ(format.fontItalic(), a.italic);
        EXPECT_EQ(format.fontUnderline(), a.underline);
        if (a.pointSize > 0) {
            EXPECT_DOUBLE_EQ(format.fontPointSize(), a.pointSize);
        }
        if (a.family) {
            // The first family in the format's list is compared; fallbacks after it are ignored.
            EXPECT_EQ(familyOf(format).toStdString(), a.family);
        }
        if (a.href) {
            EXPECT_EQ(format.anchorHref().toStdString(), a.href);
        }
        // Subscript and normal text both count as not superscript here.
        EXPECT_EQ(format.verticalAlignment() == QTextCharFormat::AlignSuperScript, a.superscript);
        // Zero is a real expectation, not a skip: the "GBP" row uses it to require that body text
        // is no heading.
        if (a.headingLevel >= 0) {
            EXPECT_EQ(headingLevelOf(*text, QString::fromUtf8(a.needle)), a.headingLevel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReaderCorpus, testing::ValuesIn(corpusCases),
                         [](const testing::TestParamInfo<CorpusCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must be unique. The extension stays in for that
                             // reason: pandoc_unicode.docx, .rtf and .odt become
                             // pandoc_unicode_docx, pandoc_unicode_rtf and pandoc_unicode_odt.
                             std::string name = std::filesystem::path(info.param.file).filename();
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold for non-ASCII bytes.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// A plain TEST beside the parameterized ones: it runs once, under the suite name without the
// "Corpus/" prefix.
TEST(ReaderCorpus, PasswordProtectedDocumentsAreRefusedAsLocked) {
    for (const char* name :
         {"documents/poi_password_tika_binaryrc4.doc", "documents/poi_protected_agile.docx"}) {
        // readFailure returns "no error" when reading succeeds, so a document that opens after all
        // fails this comparison too.
        EXPECT_EQ(readFailure(dataFile(name)), "This document is locked with a password") << name;
    }
}

}  // namespace
}  // namespace kelvo::test
