/*
 * Renders short Markdown sources into a QTextDocument and checks the plain text, then the
 * character formats. Both table-driven suites go through rendered(): the text cases compare the
 * whole document as a string, the run cases look up one piece of text and compare its size,
 * weight, slant, face and link. Two single tests cover what the tables leave out: the formats of
 * list prefixes and of the empty block between two others.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <string>

#include "engine/markdown/MarkdownRenderer.h"
#include "engine/markdown/TextFaces.h"
#include "tests/support/StyledRuns.h"

namespace kelvo {
namespace {

std::unique_ptr<QTextDocument> rendered(const std::string& source) {
    auto text = std::make_unique<QTextDocument>();
    ConvertEngine::markdown(source, *text);
    return text;
}

// toPlainText() turns block ends and line separators inside a block alike into line feeds, so the
// string alone can't tell a hard break from a new block.
QString plain(const std::string& source) {
    return rendered(source)->toPlainText();
}

struct TextCase {
    const char* name;
    std::string source;
    QString expected;
};

class MarkdownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MarkdownText, PutsPrefixesAndSeparatorsBetweenBlocks) {
    EXPECT_EQ(plain(GetParam().source), GetParam().expected);
}

// Blocks stand two line feeds apart, but a code block follows its paragraph after one. Only one
// prefix is written: an ordered item beats a bullet inside it, so the inner bullet reads "2.
// inner", and a bullet beats the two blanks of a quote. Depth adds nothing: 200000 quote marks
// still indent by two blanks.
INSTANTIATE_TEST_SUITE_P(
    Blocks, MarkdownText,
    ::testing::Values(
        TextCase{"Empty", "", ""}, TextCase{"FirstBlockHasNoBreakBefore", "\n\n# Title\n", "Title"},
        TextCase{"ParagraphsTwoLineFeedsApart", "one\n\ntwo", "one\n\ntwo"},
        TextCase{"RunsOfAParagraphJoined", "a *b* **c** `d` e", "a b c d e"},
        TextCase{"CodeBlockOneLineFeedAfterParagraph", "para\n\n```sh\nls\n  cd\n```\n\nafter",
                 "para\nls\n  cd\n\nafter"},
        TextCase{"BulletItemsEachABlock", "- a\n- b\n- c", "\u2022  a\n\n\u2022  b\n\n\u2022  c"},
        TextCase{"NumberedItems", "1. a\n2. b\n3. c", "1. a\n\n2. b\n\n3. c"},
        TextCase{"OuterOrderedItemWinsOverInnerBullet", "1. a\n2. b\n   - inner",
                 "1. a\n\n2. b\n\n2. inner"},
        TextCase{"QuoteIndented", "> quoted", "  quoted"},
        TextCase{"ListInQuoteKeepsBullet", "> - item", "\u2022  item"},
        TextCase{"TableCellByCell", "| h1 | h2 |\n|----|----|\n| c1 | c2 |",
                 "h1\n\nh2\n\nc1\n\nc2"},
        TextCase{"StrikethroughPlain", "~~gone~~ kept", "gone kept"},
        TextCase{"LinkShowsTextNotUrl", "see [site](https://example.org/)", "see site"},
        TextCase{"SoftBreakIsABlank", "line one\nline two", "line one line two"},
        TextCase{"HardBreakStaysInParagraph", "line one  \nline two", "line one\nline two"},
        TextCase{"PrefixBeforeHeading", "- # Head", "\u2022  Head"},
        TextCase{"DeepQuotesDoNotOverflow", std::string(200000, '>') + " deep", "  deep"},
        TextCase{"DeepListsDoNotOverflow",
                 [] {
                     std::string s;
                     // Opens 20000 lists on one line, each inside the item before; code that
                     // recursed once per level could run out of stack.
                     for (int i = 0; i < 20000; ++i)
                         s += "1. ";
                     return s + "deep";
                 }(),
                 "1. deep"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
    const char* name;
    std::string source;
    // Most rows below leave out the inner braces, so the values after the source fill run, size,
    // bold, italic, monospaced and link in turn.
    test::RunLook look;
};

class MarkdownRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(MarkdownRuns, CarryFaceSizeTraitsAndLink) {
    const test::RunLook& c = GetParam().look;
    const auto document = rendered(GetParam().source);
    const QTextDocument& text = *document;
    const QTextCharFormat format = test::formatOfRun(text, c.run);
    EXPECT_DOUBLE_EQ(format.fontPointSize(), c.size);
    EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold);
    // Italic is expected only if italicOf() yields an italic font for the run's own font;
    // otherwise even emphasis has to stay upright.
    EXPECT_EQ(format.fontItalic(), c.italic && TextFaces::italicOf(format.font()).italic());
    EXPECT_EQ(format.fontFixedPitch(), c.monospaced);
    const QFont expectedFace = c.monospaced ? TextFaces::monospaced(c.size, c.bold)
                                            : TextFaces::proportional(c.size, c.bold);
    // value(0) gives an empty string for a run without families, so the comparison fails instead
    // of reading past the list.
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), expectedFace.family());
    EXPECT_EQ(format.isAnchor() ? format.anchorHref() : QString(), c.link);
    EXPECT_FALSE(format.fontStrikeOut());
}

// Code is one point smaller than the text around it: 11 in a body of 12, 23 in a heading of 24.
// Headings shrink with their level down to 13, which levels 4 and 6 share.
INSTANTIATE_TEST_SUITE_P(
    Faces, MarkdownRuns,
    ::testing::Values(
        RunCase{"Heading1", "# Title", "Title", 24, true, false, false, {}},
        RunCase{"Heading2", "## Title", "Title", 19, true, false, false, {}},
        RunCase{"Heading3", "### Title", "Title", 16, true, false, false, {}},
        RunCase{"Heading4", "#### Title", "Title", 13, true, false, false, {}},
        RunCase{"Heading6", "###### Title", "Title", 13, true, false, false, {}},
        RunCase{"SetextHeading", "Title\n=====", "Title", 24, true, false, false, {}},
        RunCase{"Body", "plain *word*", "plain", 12, false, false, false, {}},
        RunCase{"Emphasis", "plain *word*", "word", 12, false, true, false, {}},
        RunCase{"Strong", "plain **word**", "word", 12, true, false, false, {}},
        RunCase{"StrongEmphasis", "plain ***word***", "word", 12, true, true, false, {}},
        RunCase{"InlineCode", "plain `word`", "word", 11, false, false, true, {}},
        RunCase{"InlineCodeInHeading", "# Title `word`", "word", 23, true, false, true, {}},
        RunCase{"CodeBlock", "para\n\n```\nword\n```", "word", 11, false, false, true, {}},
        RunCase{"IndentedCodeBlock", "para\n\n    word", "word", 11, false, false, true, {}},
        RunCase{"EmphasisInCodeBlockIsLiteral",
                "```\n*word*\n```",
                "*word*",
                11,
                false,
                false,
                true,
                {}},
        RunCase{"Link",
                "see [word](https://example.org/a?b=c)",
                {u"word"_qs, 12, false, false, false, "https://example.org/a?b=c"}},
        RunCase{"StrongLink",
                "see [**word**](https://example.org/)",
                {u"word"_qs, 12, true, false, false, "https://example.org/"}},
        RunCase{"Autolink",
                "see https://example.org/x now",
                {u"example"_qs, 12, false, false, false, "https://example.org/x"}},
        RunCase{"Strikethrough", "~~word~~", "word", 12, false, false, false, {}},
        RunCase{"TableCell", "| word |\n|---|\n| x |", "word", 12, false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A prefix keeps its own look whatever follows: the first item is a bold 24-point heading, the
// second is emphasised, and neither may affect the number before it.
TEST(MarkdownPrefixes, AreInTheTwelvePointSystemFontAlsoBeforeHeadings) {
    const auto document = rendered("1. # Head\n2. *body*");
    const QTextDocument& text = *document;
    for (const QString& prefix : {u"1. "_qs, u"2. "_qs}) {
        const QTextCharFormat format = test::formatOfRun(text, prefix);
        EXPECT_DOUBLE_EQ(format.fontPointSize(), 12);
        EXPECT_LT(format.fontWeight(), QFont::Bold);
        EXPECT_FALSE(format.fontItalic());
        EXPECT_EQ(format.fontFamilies().toStringList().value(0), TextFaces::system(12).family());
    }
}

TEST(MarkdownSeparators, CarryNoAttributes) {
    const auto document = rendered("# Head\n\n[link](https://example.org/)");
    const QTextDocument& text = *document;
    // The two line feeds between blocks make an empty block here; its length of 1 is the block
    // separator alone.
    const QTextBlock empty = text.begin().next();
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(empty.length(), 1);
    // QTextCursor takes a non-const document. This one was created non-const, and the cursor only
    // moves and reads.
    QTextCursor at(const_cast<QTextDocument*>(&text));
    at.setPosition(empty.position());
    // In an empty block charFormat() reads the character before the cursor, here the separator
    // that ends the heading, so a heading size carried over would show.
    EXPECT_FALSE(at.charFormat().isAnchor());
    EXPECT_FALSE(at.charFormat().hasProperty(QTextFormat::FontPointSize));
}

}  // namespace
}  // namespace kelvo
