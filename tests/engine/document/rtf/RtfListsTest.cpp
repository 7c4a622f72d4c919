// RTF lists counted by their list table: start values, every level's number in the level
// text, what follows the marker, and the indents of the level or of the paragraph.

#include <gtest/gtest.h>

#include <QTextBlock>

#include "engine/document/model/ListNumbering.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/rtf/RtfReader.h"
#include "tests/engine/document/RichTextQueries.h"

namespace kelvo::test {
namespace {

// A list starting at 5 whose second level shows "5.1" followed by a space, then a bullet
// list in Symbol; the second list's items state their own indents.
const char* const listsRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
    "{\\*\\listtable"
    "{\\list\\listtemplateid1"
    "{\\listlevel\\levelnfc0\\levelstartat5\\levelfollow0{\\leveltext\\'02\\'00.;}"
    "{\\levelnumbers\\'01;}\\fi-360\\li720}"
    "{\\listlevel\\levelnfc4\\levelstartat1\\levelfollow1{\\leveltext\\'04\\'00.\\'01);}"
    "{\\levelnumbers\\'01\\'03;}\\fi-360\\li1440}"
    "\\listid10}"
    "{\\list\\listtemplateid2"
    "{\\listlevel\\levelnfc23\\levelfollow0{\\leveltext\\'01\\u-3913 ?;}\\f1\\fi-360\\li720}"
    "\\listid20}}"
    "{\\*\\listoverridetable{\\listoverride\\listid10\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid20\\listoverridecount0\\ls2}}"
    "\\pard\\ls1\\ilvl0 fifth\\par"
    "\\pard\\ls1\\ilvl1 fifth a\\par"
    "\\pard\\ls1\\ilvl1 fifth b\\par"
    "\\pard plain between\\par"
    "\\pard\\ls1\\ilvl0 sixth\\par"
    "\\pard\\ls2\\ilvl0\\fi-720\\li2160 bullet\\par}";

TEST(RtfListTable, ItemsCountFromTheListTable) {
    QTextDocument text;
    RtfReader::read(listsRtf, text);
    struct Expected {
        const char* item;
        const char* marker;
    };
    const Expected cases[] = {{"fifth", "5."},
                              {"fifth a", "5.a)"},
                              {"fifth b", "5.b)"},
                              {"sixth", "6."},
                              {"bullet", "•"}};
    for (const Expected& expected : cases) {
        EXPECT_EQ(
            ListMarkers::markerOf(blockWith(text, QString::fromUtf8(expected.item)).blockFormat())
                .toStdString(),
            expected.marker)
            << expected.item;
    }
    // A paragraph without \ls must lack the property altogether; an empty marker would fail here
    // too.
    EXPECT_FALSE(blockWith(text, QStringLiteral("between"))
                     .blockFormat()
                     .hasProperty(ListMarkers::markerText));
}

TEST(RtfListTable, GapAndIndentsComeFromTheLevelOrTheParagraph) {
    QTextDocument text;
    RtfReader::read(listsRtf, text);
    const QTextBlockFormat second = blockWith(text, QStringLiteral("fifth a")).blockFormat();
    // \levelfollow1 asks for a space after the marker, where \levelfollow0 asks for a tab.
    EXPECT_EQ(second.intProperty(ListMarkers::markerGap), static_cast<int>(MarkerGap::space));
    // This paragraph names only its list and level, so \li1440 and \fi-360 come from the list
    // table.
    EXPECT_DOUBLE_EQ(second.doubleProperty(ListMarkers::markerLeft),
                     QtLengths::pixelsOfTwips(1440));
    // The first-line indent of -360 twips is kept as a positive hanging distance.
    EXPECT_DOUBLE_EQ(second.doubleProperty(ListMarkers::markerHanging),
                     QtLengths::pixelsOfTwips(360));
    const QTextBlockFormat own = blockWith(text, QStringLiteral("bullet")).blockFormat();
    // The gap still follows the level's \levelfollow0, although the paragraph sets its own
    // indents.
    EXPECT_EQ(own.intProperty(ListMarkers::markerGap), static_cast<int>(MarkerGap::tab));
    // The paragraph's \li2160 and \fi-720 win over the level's 720 and -360; were the level's
    // applied last, both checks would fail.
    EXPECT_DOUBLE_EQ(own.doubleProperty(ListMarkers::markerLeft), QtLengths::pixelsOfTwips(2160));
    EXPECT_DOUBLE_EQ(own.doubleProperty(ListMarkers::markerHanging), QtLengths::pixelsOfTwips(720));
}

}  // namespace
}  // namespace kelvo::test
