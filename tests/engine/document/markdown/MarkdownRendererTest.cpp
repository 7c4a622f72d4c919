/*
 * Checks how Markdown source becomes a styled QTextDocument. Most tests pass a source string
 * through rendered(), which fills a fresh document with ConvertEngine::markdown, and then look at
 * one side of the result: the plain text with its prefixes and separators, the character formats
 * of single runs, or the block, table and picture formats. The table-driven suites hold one row
 * per case, and the single tests below them look at structure a row can't express. The picture
 * test that loads files builds a ResourceLimitedDocument itself, because a plain document shows
 * only the description.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <memory>
#include <string>

#include "engine/document/markdown/MarkdownRenderer.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "engine/document/model/TextFaces.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// Returned through a pointer because a QTextDocument is a QObject, which can be neither copied nor
// moved. Callers must keep the pointer as long as they use blocks, cursors or tables of the
// document.
std::unique_ptr<QTextDocument> rendered(const std::string& source) {
    auto text = std::make_unique<QTextDocument>();
    ConvertEngine::markdown(source, *text);
    return text;
}

// The document lives only until the return statement ends; the text is handed out as a QString of
// its own. toPlainText puts one line feed between two blocks, so a blank line in the expected text
// means an empty block.
QString plain(const std::string& source) {
    return rendered(source)->toPlainText();
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits and underscores only.
struct TextCase {
    const char* name;
    std::string source;
    QString expected;
};

class MarkdownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MarkdownText, PutsPrefixesAndSeparatorsBetweenBlocks) {
    EXPECT_EQ(plain(GetParam().source), GetParam().expected);
}

// Blocks are parted by an empty block, hence "one\n\ntwo", except before a code block, which
// follows its paragraph after a single line feed. An inner item shows its own marker alone: in "1.
// a\n2. b\n   - inner" the last line is a bullet without the 2. Quotes indent by two blanks
// however deep they are, so 200000 signs give the same "  deep" as one would. A list inside a
// quote shows its bullet and no quote indent.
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
        TextCase{"InnerBulletKeepsItsBullet", "1. a\n2. b\n   - inner",
                 "1. a\n\n2. b\n\n\u2022  inner"},
        TextCase{"InnerNumberKeepsItsNumber", "- a\n  1. inner\n  2. next",
                 "\u2022  a\n\n1. inner\n\n2. next"},
        TextCase{"QuoteIndented", "> quoted", "  quoted"},
        TextCase{"ListInQuoteKeepsBullet", "> - item", "\u2022  item"},
        TextCase{"StrikethroughKeepsItsText", "~~gone~~ kept", "gone kept"},
        TextCase{"RuleIsAnEmptyLineOfItsOwn", "one\n\n---\n\ntwo", "one\n\n\ntwo"},
        TextCase{"LinkShowsTextNotUrl", "see [site](https://example.org/)", "see site"},
        TextCase{"SoftBreakIsABlank", "line one\nline two", "line one line two"},
        TextCase{"HardBreakStaysInParagraph", "line one  \nline two", "line one\nline two"},
        TextCase{"PrefixBeforeHeading", "- # Head", "\u2022  Head"},
        TextCase{"DeepQuotesDoNotOverflow", std::string(200000, '>') + " deep", "  deep"},
        TextCase{"DeepListsDoNotOverflow",
                 [] {
                     // 20000 markers on one line open 20000 lists, each inside the item before it.
                     // Code that recursed once per level could run out of stack here, and the
                     // single paragraph still shows one "1. " only.
                     std::string s;
                     for (int i = 0; i < 20000; ++i)
                         s += "1. ";
                     return s + "deep";
                 }(),
                 "1. deep"}),
    [](const auto& info) { return std::string(info.param.name); });

// The look lists the run's text, point size, bold, italic, monospaced and link, in that order.
// Many rows below leave out its inner braces and let the values fill it one after another, so a
// change in the order of its fields would silently shift their meaning.
struct RunCase {
    const char* name;
    std::string source;
    test::RunLook look;
    // Comes last and has a default, so only a row about struck text needs to give it.
    bool struck = false;
};

class MarkdownRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(MarkdownRuns, CarryFaceSizeTraitsAndLink) {
    const test::RunLook& c = GetParam().look;
    // Held in a local, because the reference below would dangle if it were bound to the document
    // of a temporary pointer.
    const auto document = rendered(GetParam().source);
    const QTextDocument& text = *document;
    const QTextCharFormat format = test::formatOfRun(text, c.run);
    EXPECT_DOUBLE_EQ(format.fontPointSize(), c.size);
    // Compared as a yes or no: any weight from Bold up counts as bold, so a heavier face passes
    // too.
    EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold);
    // Not each font family has an italic face. An emphasised run is expected to be italic only
    // where TextFaces finds such a face for its font; elsewhere it must stay upright. A run
    // without emphasis must be upright in either case.
    EXPECT_EQ(format.fontItalic(), c.italic && TextFaces::italicOf(format.font()).italic());
    EXPECT_EQ(format.fontFixedPitch(), c.monospaced);
    // Asks TextFaces for the face at the same size and weight instead of naming a family, so the
    // test holds on systems with different fonts.
    const QFont expectedFace = c.monospaced ? TextFaces::monospaced(c.size, c.bold)
                                            : TextFaces::proportional(c.size, c.bold);
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), expectedFace.family());
    // A run outside a link counts as having an empty address, which is what the {} in the rows
    // stands for.
    EXPECT_EQ(format.isAnchor() ? format.anchorHref() : QString(), c.link);
    EXPECT_EQ(format.fontStrikeOut(), GetParam().struck);
}

// Headings step down from 24 over 19 and 16 to 13 points, and levels 4 and 6 share the 13. Code is
// one point smaller than the text around it: 11 in a body of 12, 23 in a heading of 24, where it
// also stays bold. Stars inside a code block are plain characters, so the run searched for there
// is "*word*" with its stars. The strikethrough row closes the look with a brace before its last
// value, which sets struck.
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
        RunCase{"Strikethrough", "~~word~~", {u"word"_qs, 12, false, false, false, {}}, true},
        RunCase{"TableHeaderCell", "| word |\n|---|\n| x |", "word", 12, true, false, false, {}},
        RunCase{"TableBodyCell", "| head |\n|---|\n| word |", "word", 12, false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkdownPrefixes, AreInTheTwelvePointSystemFontAlsoBeforeHeadings) {
    // Each item starts with text of another style, so a prefix that took over the format of what
    // follows would show it: the first would be 24 points and bold, the second italic.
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
    // The heading is the first block, with nothing before it, so the block after it is the
    // separator between heading and link.
    const QTextBlock empty = text.begin().next();
    ASSERT_TRUE(empty.isValid());
    // A block's length counts its closing paragraph separator, so 1 means that it holds no text.
    EXPECT_EQ(empty.length(), 1);
    // QTextCursor takes only a non-const document. This cursor just reads, so the cast changes
    // nothing in it.
    QTextCursor at(const_cast<QTextDocument*>(&text));
    at.setPosition(empty.position());
    EXPECT_FALSE(at.charFormat().isAnchor());
    // Asks whether the property is there at all, because fontPointSize() returns 0 for a missing
    // size and would hide the difference between unset and zero.
    EXPECT_FALSE(at.charFormat().hasProperty(QTextFormat::FontPointSize));
}

// Indent counts the lists around the outermost one: a top item has 0, an item one list deeper 1,
// the next 2. The paragraph after the list must be back at 0, which shows that the level is left
// again.
TEST(MarkdownLists, IndentEachNestedLevelAndHeadingsKeepTheirLevel) {
    const auto document = rendered("# Head\n\n1. top\n   - second\n     1. third\n\nafter");
    const QTextDocument& text = *document;
    const struct {
        QString run;
        int indent;
        int headingLevel;
    } expected[] = {
        {u"Head"_qs, 0, 1},  {u"top"_qs, 0, 0},   {u"second"_qs, 1, 0},
        {u"third"_qs, 2, 0}, {u"after"_qs, 0, 0},
    };
    for (const auto& line : expected) {
        // find gives a cursor on the first match, so each searched word must occur once in the
        // source, or a line could be checked against the wrong block.
        const QTextBlockFormat format = text.find(line.run).block().blockFormat();
        EXPECT_EQ(format.indent(), line.indent) << line.run.toStdString();
        EXPECT_EQ(format.headingLevel(), line.headingLevel) << line.run.toStdString();
    }
    // The blank lines between blocks carry no heading level of their own.
    EXPECT_EQ(text.begin().next().blockFormat().headingLevel(), 0);
}

TEST(MarkdownTables, BecomeTablesWithAlignedColumnsABoldHeaderAndEmptyCells) {
    const auto document = rendered(
        "before\n\n| Left | Centre | Right |\n|:--|:-:|--:|\n| alpha | beta | gamma |\n| | | |\n"
        "| **delta** | `kappa` | zeta |\n\nafter");
    const QTextDocument& text = *document;
    // A table is reached through a cursor inside it: currentTable() gives the table around the
    // position, or null outside of one. The text must be found first, as a null cursor has no
    // table either and would blame the wrong step.
    const QTextCursor inTable = text.find(u"Centre"_qs);
    ASSERT_FALSE(inTable.isNull());
    const QTextTable* table = inTable.currentTable();
    ASSERT_NE(table, nullptr);
    // One header row and three body rows. The delimiter line with the colons sets the alignment
    // and makes no row, and the row without any text still counts.
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->format().headerRowCount(), 1);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const char* const texts[4][3] = {{"Left", "Centre", "Right"},
                                     {"alpha", "beta", "gamma"},
                                     {"", "", ""},
                                     {"delta", "kappa", "zeta"}};
    // Goes through the empty third row as well, so cells without text must exist and carry the
    // alignment of their column too.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            const QTextBlock block = cell.firstCursorPosition().block();
            EXPECT_EQ(block.text(), QString::fromLatin1(texts[row][column]))
                << row << "," << column;
            // The mask keeps just the horizontal part, so a vertical flag set beside it doesn't
            // break the comparison.
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                      alignments[column])
                << row << "," << column;
        }
    }
    // Weight comes from two sources: "Right" is bold because it is in the header, "delta" because
    // of its own stars. "gamma" has neither, which shows that the header's weight ends with its
    // row.
    EXPECT_GE(test::formatOfRun(text, u"Right"_qs).fontWeight(), QFont::Bold);
    EXPECT_LT(test::formatOfRun(text, u"gamma"_qs).fontWeight(), QFont::Bold);
    EXPECT_GE(test::formatOfRun(text, u"delta"_qs).fontWeight(), QFont::Bold);
    EXPECT_TRUE(test::formatOfRun(text, u"kappa"_qs).fontFixedPitch());
    // Text on both sides of the table must lie outside it, which fails if the renderer's cursor
    // stays in the last cell.
    EXPECT_EQ(text.find(u"before"_qs).currentTable(), nullptr);
    EXPECT_EQ(text.find(u"after"_qs).currentTable(), nullptr);
}

TEST(MarkdownRules, AreAThinLineAtTheFootOfAnEmptyLine) {
    const auto document = rendered("one\n\n***\n\ntwo");
    const QTextDocument& text = *document;
    int rules = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        // The rule is a property of a block, not a character, so toPlainText can't show it. The
        // block that carries it must hold no text, and the count at the end makes sure that
        // neither the separators nor the paragraphs carry one.
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            ++rules;
            EXPECT_EQ(block.length(), 1);
        }
    }
    EXPECT_EQ(rules, 1);
}

TEST(MarkdownPictures, AreNarrowedToTheColumnKeepingTheirProportions) {
    test::TempFolder folder;
    // Much wider than the column of 644 CSS pixels computed below, while the second picture, 40
    // wide, fits and must be left alone.
    QImage wide(2000, 50, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(QString::fromStdString((folder / "wide.png").string())));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(QString::fromStdString((folder / "small.png").string())));
    ResourceLimitedDocument text;
    // The Markdown names its pictures by bare file name, and this call is the only one that tells
    // the document their folder, so it comes before the conversion.
    text.allowFilesIn(folder.path());
    ConvertEngine::markdown("![wide](wide.png) and ![small](small.png)", text);
    std::vector<QTextImageFormat> pictures;
    // Both pictures and the words between them are one paragraph, so the fragments of the first
    // block are enough. The text between them also keeps the two in separate fragments.
    for (auto it = text.begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat()) {
            pictures.push_back(it.fragment().charFormat().toImageFormat());
        }
    }
    ASSERT_EQ(pictures.size(), 2u);
    // The 483-point column in CSS pixels, the unit of picture sizes.
    const double column = 483.0 * 96 / 72;
    // 483 * 96 / 72 is 644, the width the 2000-pixel picture is narrowed to. The height follows by
    // the same factor: 50 * 644 / 2000 is 16.1, and it isn't rounded to whole pixels.
    EXPECT_DOUBLE_EQ(pictures[0].width(), column);
    EXPECT_DOUBLE_EQ(pictures[0].height(), 50 * column / 2000);
    EXPECT_FALSE(pictures[1].hasProperty(QTextFormat::ImageWidth));  // its own size
    // Qt keeps a picture in the text as one U+FFFC, the object replacement character.
    EXPECT_EQ(text.toPlainText(), u"\uFFFC and \uFFFC"_qs);
}

// rendered() makes a plain QTextDocument, so the words in the square brackets take the picture's
// place and join the sentence as ordinary text.
TEST(MarkdownPictures, StayTheirDescriptionInADocumentThatLoadsNothing) {
    // Only a document that bounds what it loads looks for the file at all.
    EXPECT_EQ(plain("see ![a chart](/etc/passwd) here"), "see a chart here");
}

}  // namespace
}  // namespace kelvo
