// The glyph-to-character maps of Qt's embedded fonts, read, mended and written.

#include "engine/document/pdf/ToUnicodeMap.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// As QPdfWriter writes it: glyph 0 to U+0000, ranges with arrays, a range with one start.
const char* const qtMap =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
    "3 beginbfrange\n<0000> <0000> <0000>\n"
    "<0001> <0005> [<FEE3> <FEAE> <FEFC> <0041> <FB2A> ]\n"
    "<0010> <0012> <0061>\nendbfrange\n"
    "1 beginbfchar\n<0020> <00660066>\nendbfchar\nendcmap\n";

TEST(ToUnicodeMap, JoinedShapesBecomeTheirLettersAndTheMapSurvivesWriting) {
    ToUnicodeMap map = ToUnicodeMap::parse(qtMap);
    EXPECT_TRUE(map.textOf(0).isEmpty());   // the missing-glyph box
    EXPECT_TRUE(map.textOf(6).isEmpty());   // not in the map
    EXPECT_EQ(map.textOf(0x11), u"b"_qs);   // a range counts up from its start
    EXPECT_EQ(map.textOf(0x20), u"ff"_qs);  // one glyph, two letters
    EXPECT_TRUE(map.hasRightToLeft());

    EXPECT_TRUE(map.toBaseLetters());
    const struct {
        unsigned code;
        QString text;
    } cases[] = {
        {1, u"\u0645"_qs},        // meem, initial shape
        {2, u"\u0631"_qs},        // reh, final shape
        {3, u"\u0627\u0644"_qs},  // lam-alef: in drawing order, alef left of lam
        {4, u"A"_qs},
        {5, u"\u05C1\u05E9"_qs},  // shin with its dot, turned like the ligature
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map.textOf(c.code), c.text) << c.code;
    }
    EXPECT_FALSE(map.toBaseLetters());  // nothing left to mend

    EXPECT_TRUE(map.fill(0x30, u"\U0010FFFD"_qs));
    EXPECT_FALSE(map.fill(1, u"x"_qs));  // mapped already
    const ToUnicodeMap again = ToUnicodeMap::parse(map.write());
    for (const unsigned code : {0u, 1u, 2u, 3u, 4u, 5u, 0x10u, 0x12u, 0x20u, 0x30u}) {
        EXPECT_EQ(again.textOf(code), map.textOf(code)) << code;
    }
}

}  // namespace
}  // namespace kelvo
