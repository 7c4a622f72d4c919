// Qt's text objects found in a page's content, turned around without moving a glyph, and
// given their characters.

#include "engine/document/pdf/QtTextObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo {
namespace {

// Two text objects as QPdfWriter writes them between other drawing: a left-to-right word and
// a right-to-left one, each glyph left of the one before; then a synthesized bold's second pass.
const std::string content =
    "q 1 0 0 1 1500 600 cm\n"
    "BT\n/F7 200 Tf 1 0 0 -1 0 0 Tm\n"
    "0 -213.5 Td <0001> Tj\n111.5 0 Td <0002> Tj\n123 0 Td <0003> Tj\n"
    "ET\n"
    "0 0 m 10 10 l S\n"
    "BT\n/F8 200 Tf 1 0 0 -1 0 0 Tm\n"
    "2347.5 -213.5 Td <0004> Tj\n-110.75 0 Td <0005> Tj\n-124 0 Td <0006> Tj\n"
    "1 0 0 -1 0 0 Tm\n/Span << /ActualText <> >> BDC\n10 0 Td <0004> Tj\nEMC\n"
    "ET\n"
    "Q\n";

TEST(QtTextObjects, RightToLeftRunsAreStoredLeftToRightWithEveryGlyphInItsPlace) {
    const auto objects = QtTextObjects::find(content);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].font, "/F7");
    EXPECT_FALSE(QtTextObjects::drawnRightToLeft(objects[0]));
    ASSERT_EQ(objects[1].glyphs.size(), 3u);
    EXPECT_EQ(objects[1].font, "/F8");
    EXPECT_TRUE(QtTextObjects::drawnRightToLeft(objects[1]));

    // Turned around and read again: the same glyphs in the same places, from the left.
    const auto turned = QtTextObjects::leftToRight(objects[1]);
    const auto again = QtTextObjects::find(QtTextObjects::write(turned));
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again[0].glyphs.size(), 3u);
    const struct {
        unsigned code;
        double x;
    } placed[] = {{6, 2112.75}, {5, 2236.75}, {4, 2347.5}};
    for (size_t at = 0; at < 3; ++at) {
        EXPECT_EQ(again[0].glyphs[at].code, placed[at].code);
        EXPECT_NEAR(again[0].glyphs[at].x, placed[at].x, 0.001);
        EXPECT_NEAR(again[0].glyphs[at].y, 213.5, 0.001);
    }
    const std::string written = QtTextObjects::write(turned, u"\u05D0\u05D1\U00010000"_qs);
    // The bold pass stays as it was, after the span that gives the glyphs their characters.
    EXPECT_NE(written.find("/Span << /ActualText <FEFF05D005D1D800DC00> >> BDC\n2112.7500 "),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("EMC\n1 0 0 -1 0 0 Tm\n/Span << /ActualText <> >> BDC\n10 0 Td"),
              std::string::npos)
        << written;
}

TEST(QtTextObjects, ContentOfAnotherShapeIsLeftOut) {
    const char* others[] = {
        "BT\n/F1 12 Tf 72 700 Td [(Hello) -250 (world)] TJ\nET\n",   // another writer's text
        "BT\n/F7 200 Tf 1 0 0 -1 0 0 Tm\nET\n",                      // no glyph
        "BT\n/F7 200 Tf 1 0 0 -1 0 0 Tm\n0 0 Td <0001> Tj\n",        // cut short
        "/ABT\n/F7 200 Tf 1 0 0 -1 0 0 Tm\n0 0 Td <0001> Tj\nET\n",  // "BT" inside a name
    };
    for (const char* other : others) {
        EXPECT_TRUE(QtTextObjects::find(other).empty()) << other;
    }
}

}  // namespace
}  // namespace kelvo
