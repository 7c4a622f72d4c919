// What the writers write, the readers read back: DOCX to RTF to DOCX and RTF to DOCX to RTF
// keep the text and every character attribute.

#include <gtest/gtest.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <fstream>
#include <functional>

#include "RichTextQueries.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/rtf/RtfWriter.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// The style function runs twice, once to build the document and once to build the expected format,
// so it must give the same result each time and depend on nothing but the format it is handed.
struct AttributeCase {
    const char* name;
    const char* middle;  // the styled run between "before " and " after"
    std::function<void(QTextCharFormat&)> style;
};

// Several rows aim at limits of the formats. Both store sizes in half points, so 10.5 is written
// as 21 and must not be rounded. The NonAscii text has an emoji that takes two UTF-16 units, and
// braces and a backslash, which are control characters in RTF. TabsAndBreaks has U+2028, a line
// break inside a paragraph.
const AttributeCase attributeCases[] = {
    {"Bold", "bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }},
    {"Italic", "italic", [](QTextCharFormat& f) { f.setFontItalic(true); }},
    {"Underline", "underlined", [](QTextCharFormat& f) { f.setFontUnderline(true); }},
    {"StrikeOut", "struck", [](QTextCharFormat& f) { f.setFontStrikeOut(true); }},
    {"Size", "large", [](QTextCharFormat& f) { f.setFontPointSize(21); }},
    {"HalfPointSize", "odd", [](QTextCharFormat& f) { f.setFontPointSize(10.5); }},
    {"Superscript", "raised",
     [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
    {"Subscript", "lowered",
     [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
    {"Family", "serif", [](QTextCharFormat& f) { f.setFontFamilies({"DejaVu Serif"}); }},
    {"Colour", "red", [](QTextCharFormat& f) { f.setForeground(QColor(0xC0, 0x10, 0x20)); }},
    {"Link", "link",
     [](QTextCharFormat& f) {
         f.setAnchor(true);
         // The "&" needs escaping in XML, and "%22" is already encoded: it must come back as
         // "%22", not as "%2522". The fragment after "#" has to survive as well.
         f.setAnchorHref("https://example.org/a?b=1&c=%222%22#part");
     }},
    {"Everything", "all",
     [](QTextCharFormat& f) {
         // Sets the attributes together, to catch one that overwrites or ends another when they
         // share a run.
         f.setFontWeight(QFont::Bold);
         f.setFontItalic(true);
         f.setFontUnderline(true);
         f.setFontPointSize(15);
         f.setFontFamilies({"Courier New"});
         f.setForeground(QColor(0, 0x80, 0));
     }},
    {"NonAscii", "Grüße 世界 😀 {\\}", [](QTextCharFormat& f) { f.setFontItalic(true); }},
    {"TabsAndBreaks", "a\tb\u2028c", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }},
};

// Builds two paragraphs: "before ", the styled run and " after", then a level 2 heading with
// margins. The caller owns the result.
std::unique_ptr<QTextDocument> documentWith(const AttributeCase& c) {
    auto text = std::make_unique<QTextDocument>();
    QTextCursor cursor(text.get());
    QTextCharFormat styled;
    c.style(styled);
    // The empty format is passed on purpose: without it, insertText would go on with the cursor's
    // current format, and the style would spread to " after" and the second paragraph.
    cursor.insertText(QStringLiteral("before "), QTextCharFormat());
    cursor.insertText(QString::fromUtf8(c.middle), styled);
    cursor.insertText(QStringLiteral(" after"), QTextCharFormat());
    QTextBlockFormat heading;
    heading.setHeadingLevel(2);
    heading.setTopMargin(12);
    heading.setBottomMargin(6);
    // The block format applies to the new block; the first paragraph keeps its default one.
    cursor.insertBlock(heading);
    cursor.insertText(QStringLiteral("Second paragraph"), QTextCharFormat());
    return text;
}

/// Writes `text` with `writer` into a file named `name` and reads it back.
std::unique_ptr<QTextDocument> throughFile(const QTextDocument& text, const TempFolder& folder,
                                           const char* name) {
    // The extension picks the writer, and any name that doesn't end in ".docx" is written as RTF.
    const std::string extension = std::filesystem::path(name).extension();
    const std::string bytes =
        extension == ".docx" ? DocxWriter::bytes(text) : RtfWriter::bytes(text);
    return readRich(folder.write(name, bytes));
}

// Builds the wanted format from the same style function and compares it property by property,
// since a document read back may carry extra properties that the original never set.
void expectSameRun(const QTextDocument& read, const AttributeCase& c) {
    QTextCharFormat wanted;
    c.style(wanted);
    const QString middle = QString::fromUtf8(c.middle).replace(u'\u2028', u'\n');
    EXPECT_EQ(plainOf(read), "before " + middle.toStdString() + " after\nSecond paragraph");
    // Three characters are enough to find the run, and they keep the needle short of the line
    // separator in TabsAndBreaks.
    const QTextCharFormat got = formatOf(read, QString::fromUtf8(c.middle).left(3));
    // Compares whether both are bold, not the exact weight.
    EXPECT_EQ(got.fontWeight() >= QFont::Bold, wanted.fontWeight() >= QFont::Bold);
    EXPECT_EQ(got.fontItalic(), wanted.fontItalic());
    EXPECT_EQ(got.fontUnderline(), wanted.fontUnderline());
    EXPECT_EQ(got.fontStrikeOut(), wanted.fontStrikeOut());
    // Checked just where the row sets a size, because a reader may state the default size
    // explicitly.
    if (wanted.hasProperty(QTextFormat::FontPointSize)) {
        EXPECT_DOUBLE_EQ(got.fontPointSize(), wanted.fontPointSize());
    }
    // Checked in each row: where the style names no family, the run read back must not name one
    // either.
    EXPECT_EQ(familyOf(got), familyOf(wanted));
    if (wanted.hasProperty(QTextFormat::ForegroundBrush)) {
        EXPECT_EQ(got.foreground().color(), wanted.foreground().color());
    }
    EXPECT_EQ(got.anchorHref(), wanted.anchorHref());
    EXPECT_EQ(got.verticalAlignment(), wanted.verticalAlignment());
    // The neighbouring text must not have picked up italics, underline or the link from the styled
    // run.
    const QTextCharFormat before = formatOf(read, QStringLiteral("before"));
    EXPECT_FALSE(before.fontItalic() || before.fontUnderline() || before.isAnchor());
    EXPECT_EQ(headingLevelOf(read, QStringLiteral("Second paragraph")), 2);
    // Blocks count from 0, so this is the heading. It also means that the line break in
    // TabsAndBreaks must not have become a paragraph of its own.
    const QTextBlockFormat second = read.findBlockByNumber(1).blockFormat();
    EXPECT_DOUBLE_EQ(second.topMargin(), 12);
    EXPECT_DOUBLE_EQ(second.bottomMargin(), 6);
}

class RichRoundTrip : public testing::TestWithParam<AttributeCase> {};

// Three writes and three reads, each starting from what the last one read. Just the final document
// is compared, so a failure doesn't tell which step lost the attribute.
TEST_P(RichRoundTrip, DocxToRtfToDocx) {
    TempFolder folder;
    const auto original = documentWith(GetParam());
    const auto docx = throughFile(*original, folder, "one.docx");
    const auto rtf = throughFile(*docx, folder, "two.rtf");
    const auto again = throughFile(*rtf, folder, "three.docx");
    expectSameRun(*again, GetParam());
}

// The same chain starting from RTF, so here the RTF writer gets the original document and the DOCX
// writer gets one that was read from RTF.
TEST_P(RichRoundTrip, RtfToDocxToRtf) {
    TempFolder folder;
    const auto original = documentWith(GetParam());
    const auto rtf = throughFile(*original, folder, "one.rtf");
    const auto docx = throughFile(*rtf, folder, "two.docx");
    const auto again = throughFile(*docx, folder, "three.rtf");
    expectSameRun(*again, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Attributes, RichRoundTrip, testing::ValuesIn(attributeCases),
                         [](const testing::TestParamInfo<AttributeCase>& info) {
                             return std::string(info.param.name);
                         });

// Checks the order in which the cells are read, row by row: A1, B1, A2, B2, between the paragraphs
// around the table. What separates the cells is left open.
TEST(RichRoundTrip, TablesKeepTheirCellsInOrder) {
    QTextDocument original;
    original.setHtml(QStringLiteral(
        "<p>Above</p><table><tr><td>A1</td><td><b>B1</b></td></tr><tr><td>A2</td><td>B2</td>"
        "</tr></table><p>Below</p>"));
    TempFolder folder;
    for (const char* name : {"table.docx", "table.rtf"}) {
        SCOPED_TRACE(name);
        const auto read = throughFile(original, folder, name);
        const std::string plain = plainOf(*read);
        const std::size_t a1 = plain.find("A1"), b1 = plain.find("B1"), a2 = plain.find("A2"),
                          b2 = plain.find("B2");
        ASSERT_NE(b2, std::string::npos) << plain;
        EXPECT_TRUE(plain.find("Above") < a1 && a1 < b1 && b1 < a2 && a2 < b2 &&
                    b2 < plain.find("Below"))
            << plain;
        // Formatting inside a cell has to survive too, not just its text.
        EXPECT_GE(formatOf(*read, QStringLiteral("B1")).fontWeight(), QFont::Bold);
    }
}

TEST(RichRoundTrip, MarkdownKeepsHeadingSizesCodeAndLinks) {
    QTextDocument original;
    original.setMarkdown(QStringLiteral(
        "# Title\n\nSome **bold**, *italic* and `code` with a [link](https://example.org/).\n"));
    TempFolder folder;
    for (const char* name : {"notes.docx", "notes.rtf"}) {
        SCOPED_TRACE(name);
        const auto read = throughFile(original, folder, name);
        // Compares the whole text, so Markdown signs such as "#", "**" or backquotes must be gone.
        EXPECT_EQ(plainOf(*read), "Title\nSome bold, italic and code with a link.");
        EXPECT_EQ(headingLevelOf(*read, QStringLiteral("Title")), 1);
        // fontPointSize is 0 when a format has no size, so this requires an explicit size that is
        // larger than 12.
        EXPECT_GT(formatOf(*read, QStringLiteral("Title")).fontPointSize(), 12);
        EXPECT_GE(formatOf(*read, QStringLiteral("bold")).fontWeight(), QFont::Bold);
        EXPECT_TRUE(formatOf(*read, QStringLiteral("italic")).fontItalic());
        // Asks just that some family is named for the code, not which one.
        EXPECT_FALSE(familyOf(formatOf(*read, QStringLiteral("code"))).isEmpty());
        EXPECT_EQ(formatOf(*read, QStringLiteral("link")).anchorHref(),
                  QStringLiteral("https://example.org/"));
    }
}

}  // namespace
}  // namespace kelvo::test

namespace kelvo::test {
namespace {

// The space and the quotes are not allowed in a URI, so they must be percent-encoded, while "?"
// and "=" keep their meaning: "a b?q="x"" comes back as "a%20b?q=%22x%22".
TEST(RichRoundTrip, DocxLinkTargetsAreWrittenAsValidUris) {
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/a b?q=\"x\""));
    cursor.insertText(QStringLiteral("spaced"), link);
    TempFolder folder;
    const auto read = throughFile(original, folder, "links.docx");
    EXPECT_EQ(formatOf(*read, QStringLiteral("spaced")).anchorHref(),
              QStringLiteral("https://example.org/a%20b?q=%22x%22"));
}

}  // namespace
}  // namespace kelvo::test
