// HTML pages as Qt lays them out: CSS sizes in points, page breaks and the title kept.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "engine/document/DocumentConverter.h"
#include "engine/document/html/CssLengths.h"
#include "engine/document/html/HtmlBounds.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

struct DeclarationCase {
    const char* name;
    QString declarations;
    QString expected;
    // Font size in points of the enclosing element, which em and percent multiply: 2em with a
    // parent of 15 gives 30pt.
    double parent = 12;
};

class CssDeclarations : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(CssDeclarations, GiveFontSizesInPointsAndOtherLengthsInPixels) {
    const DeclarationCase& c = GetParam();
    // The first 12 is the root's size in points, the second value the parent's. The rem case sets
    // the parent to 20 and still expects 1.5 × 12 = 18pt, so a mix-up of the two would show.
    EXPECT_EQ(CssLengths::declarations(c.declarations, {12, c.parent}), c.expected);
}

// A pixel is three quarters of a point, so 16px becomes 12pt. Lengths other than font sizes go the
// other way, and their em is the element's own new size: 2em of 12 is 24pt, so a margin of 1em is
// 32px, and 8pt is 10.6667px. Text that only looks like a length, such as 2px in a quoted face or
// 1px in a URL, must come back as it was. 1e400 is too large for a double, and that declaration is
// expected back as written.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CssDeclarations,
    ::testing::Values(
        DeclarationCase{"PixelsBecomePoints", u"font-size: 16px"_qs, u"font-size: 12pt"_qs},
        DeclarationCase{"EmOfTheParent", u"font-size: 2em"_qs, u"font-size: 30pt"_qs, 15},
        DeclarationCase{"PercentOfTheParent", u"font-size:85%"_qs, u"font-size: 10.2pt"_qs},
        DeclarationCase{"RemOfTheRoot", u"font-size: 1.5rem"_qs, u"font-size: 18pt"_qs, 20},
        DeclarationCase{"Keyword", u"font-size: x-large"_qs, u"font-size: 18pt"_qs},
        DeclarationCase{"Smaller", u"font-size: smaller"_qs, u"font-size: 10pt"_qs},
        DeclarationCase{"ImportantKept", u"font-size: 20px !important"_qs,
                        u"font-size: 15pt !important"_qs},
        DeclarationCase{"ShorthandSizeOnly", u"font: bold 16px/1.5 'Times 2px', serif"_qs,
                        u"font: bold 12pt/1.5 'Times 2px', serif"_qs},
        DeclarationCase{"MarginEmOfOwnSize", u"font-size: 2em; margin: 1em 0 8pt 2%"_qs,
                        u"font-size: 24pt; margin: 32px 0 10.6667px 2%"_qs},
        DeclarationCase{"PixelsOfMarginsKept", u"padding: 3px"_qs, u"padding: 3px"_qs},
        DeclarationCase{"InchesOfWidth", u"width: 1in"_qs, u"width: 96px"_qs},
        DeclarationCase{"ColoursAndUrlsUntouched",
                        u"color: #1e3; background: url(data:image/png;base64,1px)"_qs,
                        u"color: #1e3; background: url(data:image/png;base64,1px)"_qs},
        DeclarationCase{"BreakBeforePage", u"break-before: page"_qs,
                        u"page-break-before: always"_qs},
        DeclarationCase{"BreakAfterRight", u"break-after: right"_qs,
                        u"page-break-after: always"_qs},
        DeclarationCase{"BreakAvoidDropped", u"break-before: avoid; color: red"_qs,
                        u"color: red"_qs},
        DeclarationCase{"HugeNumbersStayFinite", u"font-size: 1e400px"_qs,
                        u"font-size: 1e400px"_qs},
        DeclarationCase{"CommentsDropped", u"font-size: /* big */ 32px"_qs, u"font-size: 24pt"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// One sheet holds all the rules, so the sizes depend on each other: html is 20px = 15pt, body is
// 0.8 × 15 = 12pt, and the later em and percent sizes are taken from the body, not from the root.
TEST(CssStyleSheets, ResolveRelativeSizesAgainstTheBodyAndKeepRulesApart) {
    CssLengths::SheetSizes sizes;
    const QString sheet = CssLengths::styleSheet(
        u"html { font-size: 20px } body { font-size: 0.8rem; }\n"
        "@media print { h1, h2 { font-size: 2em } } @media screen, (max-width: 600px) { p { "
        "font-size: 99px } }\n"
        "@font-face { src: url(a.woff) } /* p { font-size: 1px } */ code { font-size: 85% }"_qs,
        &sizes);
    EXPECT_DOUBLE_EQ(sizes.body, 12);
    // Bit n stands for heading level n, so h1 and h2 set bits 1 and 2 and bit 0 stays clear. The
    // sizes come from inside the print block, which must therefore be read and not just copied.
    EXPECT_EQ(sizes.sizedHeadings, (1u << 1) | (1u << 2));
    EXPECT_TRUE(sheet.contains(u"html {font-size: 15pt}"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"body {font-size: 12pt}"_qs)) << sheet.toStdString();
    // Rules for print are unwrapped for Qt, which reads no conditions; those for screens go.
    EXPECT_TRUE(sheet.contains(u" h1, h2 {font-size: 24pt} "_qs)) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"@media"_qs)) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"99"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"code {font-size: 10.2pt}"_qs)) << sheet.toStdString();
    // The block holds declarations of a face and not of an element, and is expected back character
    // for character, with its own spacing.
    EXPECT_TRUE(sheet.contains(u"@font-face { src: url(a.woff) }"_qs)) << sheet.toStdString();
}

// The run time itself would show a scan that starts over at each piece: with 100,000 pieces that
// comes to billions of steps.
TEST(CssStyleSheets, CostLinearTimeOnHostileInput) {
    // Unclosed strings, braces and functions: each is read once.
    for (const QString& piece : {u"{ font-size: \"1px"_qs, u"@media { {"_qs, u"a{b:url((("_qs}) {
        QString sheet;
        for (int i = 0; i < 100'000; ++i) {
            sheet += piece;
        }
        // The same text goes in twice, as the content of a style element and in a style attribute
        // of a tag that never ends, so both ways into the CSS code get the long input.
        const QString page = u"<style>"_qs + sheet + u"</style><p style=\"font-size:"_qs + sheet;
        EXPECT_FALSE(HtmlBounds::bounded(page).isEmpty());
    }
}

// Qt's reading of the page, sizes as they reach the text system.
struct SizeCase {
    const char* name;
    QString page;
    // Text to look up in the laid-out document; the format found there is the one measured, so it
    // must lie in the element under test.
    QString run;
    double points;
};

class HtmlSizes : public ::testing::TestWithParam<SizeCase> {};

// The page goes through a file and readDocument, so the whole reading path is covered and not only
// the CSS conversion. On failure the document is printed as Qt holds it.
TEST_P(HtmlSizes, AreSensiblePointSizes) {
    const SizeCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.write("page.html", c.page.toStdString());
    QTextDocument text;
    readDocument(file, text);
    const QTextCharFormat format = test::formatOfRun(text, c.run);
    EXPECT_NEAR(format.font().pointSizeF(), c.points, 0.01) << text.toHtml().toStdString();
}

// Leaves the html element open after the head, so that a case can append its body. The root of
// 20px is 15pt and not the usual 12, which shows whether relative sizes really start from the
// root.
const QString pandocSheet =
    u"<html><head><style>html { font-size: 20px; line-height: 1.5 } h1 { font-size: 1.8em } "
    "code { font-size: 85% } .small { font-size: small }</style></head>"_qs;

// With the root at 15pt, h1 is 1.8 × 15 = 27 and code is 0.85 × 15 = 12.75, while the keyword
// small stays 13px = 9.75 whatever the root. Headings without a size of their own grow with the
// text around them: h2 is 1.5 × 15 = 22.5 and h1 in an 8pt block is 16. The rule for h1.x sets
// only a colour, so it must not count as sizing a heading.
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlSizes,
    ::testing::Values(
        SizeCase{"BodyInPixels", u"<style>body { font-size: 16px }</style><p>words</p>"_qs,
                 u"words"_qs, 12},
        SizeCase{"RootInPixels", pandocSheet + u"<p>body words</p>"_qs, u"body"_qs, 15},
        SizeCase{"HeadingInEm", pandocSheet + u"<h1>heading</h1>"_qs, u"heading"_qs, 27},
        SizeCase{"CodeInPercent", pandocSheet + u"<p><code>code</code></p>"_qs, u"code"_qs, 12.75},
        SizeCase{"ClassKeyword", pandocSheet + u"<p class=small>little</p>"_qs, u"little"_qs, 9.75},
        SizeCase{"InlineNested",
                 u"<div style=\"font-size: 20px\"><span style='font-size: 1.5em'>big</span>"
                 "</div>"_qs,
                 u"big"_qs, 22.5},
        SizeCase{"InlineRem", u"<html style=\"font-size:10px\"><p style=font-size:2rem>rem"_qs,
                 u"rem"_qs, 15},
        SizeCase{"PlainPageBodySize", u"<p>default</p>"_qs, u"default"_qs, 12},
        SizeCase{"UnsizedHeadingAsInBrowsers",
                 u"<html><style>body { font-size: 20px } h1.x { color: red }</style><body>"
                 "<h2>second</h2>"_qs,
                 u"second"_qs, 22.5},
        SizeCase{"UnsizedHeadingInsideSizedText",
                 u"<div style=\"font-size: 8pt\"><h1 style=\"color: red\">first</h1></div>"_qs,
                 u"first"_qs, 16},
        SizeCase{"PrintRulesApply",
                 u"<html><style>html { font-size: 20px } @media print { body { font-size: 10pt "
                 "} } @media (max-width: 600px) { body { font-size: 30pt } }</style><body>"
                 "<p>printed</p>"_qs,
                 u"printed"_qs, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HtmlElements, QtDoesNotKnowLookAsTheirKin) {
    TempFolder folder;
    const auto file = folder.write(
        "marks.html", "<p>a <del>gone</del> <strike>old</strike> <ins>added</ins> b</p>");
    QTextDocument text;
    readDocument(file, text);
    // Compares the whole text, so a tag that leaks into the page as words, or a blank lost between
    // two elements, fails here.
    EXPECT_EQ(text.toPlainText(), u"a gone old added b"_qs);
    EXPECT_TRUE(test::formatOfRun(text, u"gone"_qs).fontStrikeOut());
    EXPECT_TRUE(test::formatOfRun(text, u"old"_qs).fontStrikeOut());
    EXPECT_TRUE(test::formatOfRun(text, u"added"_qs).fontUnderline());
    // The last word lies outside the marked elements and shows that striking ends with the closing
    // tag.
    EXPECT_FALSE(test::formatOfRun(text, u"b"_qs).fontStrikeOut());
}

// Two spellings of a page break are tried, break-before from a class in the sheet and
// page-break-before in a style attribute. Each starts one new page, which makes three.
TEST(HtmlToPdf, TextInPixelsIsPrintedAtItsSizeWithBreaksAndTitle) {
    TempFolder folder;
    const auto file =
        folder.write("report.html",
                     "<html><head><title>Quarterly Report</title><style>body { font-size: 16px } "
                     ".next { break-before: page }</style></head><body><p>First page words</p>"
                     "<p class=\"next\">Second page words</p>"
                     "<p style=\"page-break-before: always\">Third page words</p></body></html>");
    const auto made = test::filesOf(test::runAndWait("pdf", file));
    // Stops the test here if the count is wrong, because made[0] is read below.
    ASSERT_EQ(made.size(), 1u);

    EXPECT_EQ(test::pdfInfo(made[0], "Pages"), "3");
    EXPECT_EQ(test::pdfInfo(made[0], "Title"), "Quarterly Report");
    for (int page = 1; page <= 3; ++page) {
        const auto boxes = test::wordBoxes(made[0], page);
        // Each page holds one paragraph of three words, so this also shows that the breaks fall
        // between the paragraphs.
        ASSERT_EQ(boxes.size(), 3u) << "page " << page;
        // 12-point text: its word boxes are a little over 12 points tall.
        for (const QRectF& box : boxes) {
            // The body's 16px must print as 12 points. Pixels taken for points would make the
            // boxes a third taller.
            EXPECT_GT(box.height(), 11);
            EXPECT_LT(box.height(), 18);
        }
    }
}

}  // namespace
}  // namespace kelvo
