// Word's list definitions counted as Word counts them: lists of one abstract definition
// count on together, a start override starts its list again where it is first used, every
// level's number shows in "1.2.", symbol-font bullets become Unicode, and the gap and the
// indents come from the level unless the paragraph states its own.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextList>

#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/QtLengths.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/engine/document/docx/DocxFixtures.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Numbers 1, 2 and 3 share abstract definition 0, and only 3 overrides the start, with 6. Level 1
// there shows both counts, "%1.%2)", and is followed by a space; level 0 names no suffix, which in
// Word means a tab. Number 4 is bullets whose characters are private-use codes that mean something
// only in the Symbol and Wingdings fonts.
const std::string numbering = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
 <w:abstractNum w:abstractNumId="0">
  <w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/>
   <w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl>
  <w:lvl w:ilvl="1"><w:start w:val="1"/><w:numFmt w:val="lowerLetter"/>
   <w:lvlText w:val="%1.%2)"/><w:suff w:val="space"/>
   <w:pPr><w:ind w:left="1440" w:hanging="720"/></w:pPr></w:lvl>
 </w:abstractNum>
 <w:abstractNum w:abstractNumId="1">
  <w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/><w:lvlText w:val="&#xF0B7;"/>
   <w:rPr><w:rFonts w:ascii="Symbol" w:hAnsi="Symbol"/></w:rPr></w:lvl>
  <w:lvl w:ilvl="1"><w:numFmt w:val="bullet"/><w:lvlText w:val="&#xF0A7;"/>
   <w:rPr><w:rFonts w:ascii="Wingdings" w:hAnsi="Wingdings"/></w:rPr></w:lvl>
 </w:abstractNum>
 <w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>
 <w:num w:numId="2"><w:abstractNumId w:val="0"/></w:num>
 <w:num w:numId="3"><w:abstractNumId w:val="0"/>
  <w:lvlOverride w:ilvl="0"><w:startOverride w:val="6"/></w:lvlOverride></w:num>
 <w:num w:numId="4"><w:abstractNumId w:val="1"/></w:num>
</w:numbering>)xml";

// `indent` is a whole w:ind element, placed after w:numPr as the schema orders them. Left empty,
// the paragraph states no indent and the level's own applies.
std::string item(const std::string& text, int numId, int level, const std::string& indent = {}) {
    return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(level) +
           "\"/><w:numId w:val=\"" + std::to_string(numId) + "\"/></w:numPr>" + indent +
           "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// Has no w:numPr, so it belongs to no list and should neither get a marker nor disturb the count
// around it.
std::string paragraph(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

class DocxNumbering : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order of the items is the test: each expected marker depends on the items before it,
        // so adding or moving one shifts the later numbers.
        const std::string body =
            item("one", 1, 0) + item("one a", 1, 1) + item("one b", 1, 1) + paragraph("between") +
            item("two", 1, 0) + item("shared", 2, 0) + item("six", 3, 0) + item("seven", 3, 0) +
            item("eight", 1, 0) + item("round", 4, 0) + item("square", 4, 1) +
            item("own indent", 1, 0, "<w:ind w:left=\"2880\" w:hanging=\"1440\"/>");
        // No relationship is given for the numbering part, so the reader has to find it by its
        // path in the package.
        text_ = readRich(
            folder_.write("lists.docx", docxWith(body, {}, {{"word/numbering.xml", numbering}})));
    }
    QTextBlockFormat formatOf(const char* needle) const {
        return blockWith(*text_, QString::fromUtf8(needle)).blockFormat();
    }
    // Declared before the document, so the folder is destroyed after it.
    TempFolder folder_;
    std::unique_ptr<QTextDocument> text_;
};

TEST_F(DocxNumbering, ItemsCountAsWordCountsThem) {
    struct Expected {
        const char* item;
        const char* marker;
    };
    // "shared" uses number 2 yet goes on from "two" to 3, as both use abstract definition 0. "six"
    // jumps to 6 by the override, which is not applied again at "seven". "eight" returns to number
    // 1 and still counts on from 7, and the two bullets leave that count alone, so "own indent" is
    // 9.
    const Expected cases[] = {{"one", "1."},   {"one a", "1.a)"},   {"one b", "1.b)"},
                              {"two", "2."},   {"shared", "3."},    {"six", "6."},
                              {"seven", "7."}, {"eight", "8."},     {"round", "•"},
                              {"square", "▪"}, {"own indent", "9."}};
    for (const Expected& expected : cases) {
        EXPECT_EQ(ListMarkers::markerOf(formatOf(expected.item)).toStdString(), expected.marker)
            << expected.item;
    }
    // Checks that the property is absent, which is stricter than finding an empty marker.
    EXPECT_FALSE(formatOf("between").hasProperty(ListMarkers::markerText));
    // The items stay in Qt's lists for the writers.
    EXPECT_NE(blockWith(*text_, QStringLiteral("one a")).textList(), nullptr);
}

TEST_F(DocxNumbering, GapAndIndentsComeFromTheLevelOrTheParagraph) {
    const QTextBlockFormat first = formatOf("one");
    EXPECT_EQ(first.intProperty(ListMarkers::markerGap), static_cast<int>(MarkerGap::tab));
    // 720 twips are 36 points, half an inch. The expected value goes through the same conversion
    // as the rest of these checks, so the test is about which indent was chosen, not about the
    // scale.
    EXPECT_DOUBLE_EQ(first.doubleProperty(ListMarkers::markerLeft), QtLengths::pixelsOfTwips(720));
    EXPECT_DOUBLE_EQ(first.doubleProperty(ListMarkers::markerHanging),
                     QtLengths::pixelsOfTwips(360));
    const QTextBlockFormat second = formatOf("one a");
    EXPECT_EQ(second.intProperty(ListMarkers::markerGap), static_cast<int>(MarkerGap::space));
    EXPECT_DOUBLE_EQ(second.doubleProperty(ListMarkers::markerLeft),
                     QtLengths::pixelsOfTwips(1440));
    // The level says 720 and 360, the paragraph 2880 and 1440; finding the larger pair shows that
    // the paragraph wins.
    const QTextBlockFormat own = formatOf("own indent");
    EXPECT_DOUBLE_EQ(own.doubleProperty(ListMarkers::markerLeft), QtLengths::pixelsOfTwips(2880));
    EXPECT_DOUBLE_EQ(own.doubleProperty(ListMarkers::markerHanging),
                     QtLengths::pixelsOfTwips(1440));
}

}  // namespace
}  // namespace kelvo::test
