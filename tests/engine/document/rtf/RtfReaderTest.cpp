// The RTF parser on small hand-made documents, one feature a row.

#include <gtest/gtest.h>

#include <QFont>

#include "engine/document/rtf/RtfReader.h"
#include "tests/engine/document/RichTextQueries.h"

namespace kelvo::test {
namespace {

// Feeds short RTF strings to RtfReader::read and checks the QTextDocument it fills. The table's
// rows go through one parameterised test that compares only plain text, so a row can't notice lost
// formatting. Two separate tests then find pieces of text by their words and check fonts, colours,
// links and heading levels. Each test reads into a document of its own, so nothing passes between
// them.
struct RtfCase {
    const char* name;
    const char* rtf;
    const char* text;
};

const RtfCase rtfCases[] = {
    {"CodePageEscapes", "{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1\\'e2}", "Абв"},
    {"FontCharsetWins",
     "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset128 MS Gothic;}}\\f0 \\'82\\'a0}", "あ"},
    {"UnicodeFallbackSkipped", "{\\rtf1 \\u8364?10}", "€10"},
    {"UnicodeFallbackCount", "{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "€x"},
    {"NegativeUnicode", "{\\rtf1 \\u-3913?}", "\uF0B7"},
    {"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
    {"BreaksAndTabs", "{\\rtf1 a\\tab b\\line c\\par d}", "a\tb\nc\nd"},
    {"EscapedSpecials", "{\\rtf1 \\{x\\} \\\\ y}", "{x} \\ y"},
    {"SymbolWords", "{\\rtf1 \\ldblquote q\\rdblquote\\emdash ok\\bullet}", "“q”—ok•"},
    {"StarredDestinationSkipped", "{\\rtf1 {\\*\\unknownthing hidden {nested}}shown}", "shown"},
    {"KnownDestinationsSkipped",
     "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header head}body}", "body"},
    {"HiddenTextDropped", "{\\rtf1 seen {\\v unseen}done}", "seen done"},
    {"BinarySkipped", "{\\rtf1 {\\pict\\bin4 {}{}}after}", "after"},
    // Qt keeps an empty paragraph before a table that opens the document.
    {"TableCells", "{\\rtf1 \\trowd\\cellx100\\cellx200 A\\cell B\\cell\\row after}",
     "\nA\nB\nafter"},
    {"Unterminated", "{\\rtf1 no closing brace", "no closing brace"},
    {"StrayClosingBrace", "{\\rtf1 one}} two}", "one\n two"},
    {"LongControlWordAndNumber",
     "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijkl99999999999999 x\\fs99999999999 y}", "xy"},
    {"MacCodePage", "{\\rtf1\\mac caf\\'8e}", "café"},
};

class RtfFeatures : public testing::TestWithParam<RtfCase> {};

TEST_P(RtfFeatures, ReadsText) {
    QTextDocument text;
    RtfReader::read(GetParam().rtf, text);
    EXPECT_EQ(plainOf(text), GetParam().text);
}

// GoogleTest builds the test's name from the row's, so a new row needs a unique name of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Rtf, RtfFeatures, testing::ValuesIn(rtfCases),
                         [](const testing::TestParamInfo<RtfCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RtfReader, FontColourSizeAndLinkTables) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}"
        "\\pard\\plain plain {\\f1\\fs36\\cf1\\b\\i\\ul styled}\\par"
        "{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/?a=1\"}}{\\fldrslt{linked}}} "
        "{\\field{\\*\\fldinst HYPERLINK \\\\l \"part\"}{\\fldrslt inside}}}",
        text);
    EXPECT_EQ(plainOf(text), "plain styled\nlinked inside");
    const QTextCharFormat plain = formatOf(text, QStringLiteral("plain"));
    EXPECT_EQ(familyOf(plain), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(plain.isAnchor());
    const QTextCharFormat styled = formatOf(text, QStringLiteral("styled"));
    EXPECT_EQ(familyOf(styled), QStringLiteral("Arial"));
    // \fs counts half points, so \fs36 is 18 points.
    EXPECT_DOUBLE_EQ(styled.fontPointSize(), 18);
    // The colour table opens with an empty entry before its first semicolon. That is entry 0, so
    // \cf1 means the red one after it.
    EXPECT_EQ(styled.foreground().color(), QColor(255, 0, 0));
    EXPECT_GE(styled.fontWeight(), QFont::Bold);
    EXPECT_TRUE(styled.fontItalic());
    EXPECT_TRUE(styled.fontUnderline());
    EXPECT_EQ(formatOf(text, QStringLiteral("linked")).anchorHref(),
              QStringLiteral("https://example.org/?a=1"));
    // \l names a place inside the document, so part becomes the fragment #part.
    EXPECT_EQ(formatOf(text, QStringLiteral("inside")).anchorHref(), QStringLiteral("#part"));
    // The space stands between the two fields, outside both, so the link may not reach back over
    // it.
    EXPECT_FALSE(formatOf(text, QStringLiteral(" inside")).isAnchor());
}

TEST(RtfReader, OutlineLevelsAndHeadingStylesMakeHeadings) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1{\\stylesheet{\\ql Normal;}{\\s1\\sbasedon0 heading 1;}{\\s7 Quote;}"
        "{\\*\\cs10 Default Paragraph Font;}}"
        "\\pard\\outlinelevel1 Head\\par\\pard\\s1 {\\listtext\\pard\\plain "
        "1.\\tab}Styled\\par\\pard\\s7 Quoted\\par\\pard Body}",
        text);
    // The list number's group is skipped, and its \pard with it.
    EXPECT_EQ(plainOf(text), "Head\nStyled\nQuoted\nBody");
    // \outlinelevel counts from 0 and Qt's heading levels from 1, so \outlinelevel1 makes level 2.
    EXPECT_EQ(headingLevelOf(text, QStringLiteral("Head")), 2);
    // Nothing in the paragraph states a level; it comes through \s1 from the style named heading
    // 1.
    EXPECT_EQ(headingLevelOf(text, QStringLiteral("Styled")), 1);
    EXPECT_EQ(headingLevelOf(text, QStringLiteral("Quoted")), 0);
    EXPECT_EQ(headingLevelOf(text, QStringLiteral("Body")), 0);
}

}  // namespace
}  // namespace kelvo::test
