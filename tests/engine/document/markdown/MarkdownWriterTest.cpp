// Markdown written from styled text, read back by a CommonMark parser (cmark-gfm, through
// the walker): the structure comes back as it was, and text that looks like markup stays text.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <string>
#include <vector>

#include "engine/document/markdown/MarkdownWalker.h"
#include "engine/document/markdown/MarkdownWriter.h"

namespace kelvo::test {
namespace {

// Holds copies of what the walker passes to its callback, so that runs can be kept and searched
// after the walk is over.
struct ParsedRun {
    std::string characters;
    std::vector<BlockComponent> components;
    unsigned inlineIntent = 0;
    std::string link;
    std::string image;

    // Nesting shows as repetition: a run in a list inside a list item has two listItem components,
    // one for each item around it.
    int count(BlockKind kind) const {
        int n = 0;
        for (const BlockComponent& component : components) {
            n += component.kind == kind;
        }
        return n;
    }
    // Gives the first component of that kind, or null if the run isn't inside one. The pointer
    // leads into this run's own vector and is good only as long as the run is.
    const BlockComponent* find(BlockKind kind) const {
        for (const BlockComponent& component : components) {
            if (component.kind == kind) {
                return &component;
            }
        }
        return nullptr;
    }
};

// Flattens the document into its runs in the order of the walk. Each run brings along all the
// blocks around it, so no tree has to be built to check the structure.
std::vector<ParsedRun> parsed(const std::string& markdown) {
    std::vector<ParsedRun> runs;
    walkMarkdown(markdown, [&](const MarkdownRun& run) {
        runs.push_back({std::string(run.characters),
                        {run.components.begin(), run.components.end()},
                        run.inlineIntent,
                        std::string(run.link),
                        std::string(run.image)});
    });
    return runs;
}

// Finds the first run containing the text, which may be longer than the text itself. The result
// refers into the caller's vector, so that must outlive it. If nothing matches, the failure is
// recorded and an empty run returned, so the test goes on and its later checks can fail as well.
const ParsedRun& runWith(const std::vector<ParsedRun>& runs, const std::string& text,
                         const std::string& markdown) {
    for (const ParsedRun& run : runs) {
        if (run.characters.find(text) != std::string::npos) {
            return run;
        }
    }
    ADD_FAILURE() << text << " not found in:\n" << markdown;
    // Static, since a reference to an ordinary local would dangle after the return.
    static const ParsedRun none;
    return none;
}

std::string markdownOfHtml(const QString& html) {
    QTextDocument text;
    text.setHtml(html);
    return MarkdownWriter::bytes(text);
}

TEST(MarkdownWriter, StructureComesBackFromACommonMarkParse) {
    // The rich text comes from HTML, so each structure is made by Qt's own import and not by a
    // Markdown reader. The phrases are distinct, because runWith takes the first run that contains
    // one.
    const std::string markdown = markdownOfHtml(QStringLiteral(
        "<h1>Title <b>bold</b></h1><h3>Sub</h3>"
        "<p>Some <b>strong</b>, <i>slanted</i>, <s>struck</s>, <code>mono</code> and "
        "<a href=\"https://example.org/a?b=1&amp;c=(2)\">link text</a>.</p>"
        "<ul><li>outer one<ul><li>inner</li></ul></li><li>outer two</li></ul>"
        "<ol><li>first</li><li>second</li></ol>"
        "<table><tr><th>Head A</th><th>Head B</th></tr><tr><td>c1 <code>a|b</code></td>"
        "<td>c2</td></tr></table>"
        "<pre>x = 1;\ny = 2;</pre><p>After.</p>"));
    const std::vector<ParsedRun> runs = parsed(markdown);

    const ParsedRun& title = runWith(runs, "Title", markdown);
    ASSERT_NE(title.find(BlockKind::header), nullptr) << markdown;
    EXPECT_EQ(title.find(BlockKind::header)->value, 1);
    ASSERT_NE(runWith(runs, "Sub", markdown).find(BlockKind::header), nullptr);
    EXPECT_EQ(runWith(runs, "Sub", markdown).find(BlockKind::header)->value, 3);

    struct Inline {
        const char* text;
        unsigned intent;
    };
    for (const Inline& each :
         {Inline{"strong", InlineIntent::stronglyEmphasized},
          Inline{"slanted", InlineIntent::emphasized},
          Inline{"struck", InlineIntent::strikethrough}, Inline{"mono", InlineIntent::code}}) {
        const ParsedRun& run = runWith(runs, each.text, markdown);
        // The whole run must equal the word. A mark that reached one character too far, over the
        // comma after "strong" for example, would lengthen the run and fail here.
        EXPECT_EQ(run.characters, each.text) << markdown;
        // Equality instead of a bit test: an additional intent, such as code that also came out
        // bold, fails as well.
        EXPECT_EQ(run.inlineIntent, each.intent) << each.text << " in:\n" << markdown;
    }
    // The HTML entity is a plain & by the time the document holds it. That sign and the
    // parentheses can have a meaning in Markdown, so the writer must put them down in a way that
    // reads back as the same address.
    EXPECT_EQ(runWith(runs, "link text", markdown).link, "https://example.org/a?b=1&c=(2)");

    EXPECT_EQ(runWith(runs, "outer one", markdown).count(BlockKind::listItem), 1) << markdown;
    // "inner" is in a list inside the first item, hence two list items. "outer two" is back in one
    // list, which shows that the nested list was closed before it.
    EXPECT_EQ(runWith(runs, "inner", markdown).count(BlockKind::listItem), 2) << markdown;
    EXPECT_EQ(runWith(runs, "outer two", markdown).count(BlockKind::unorderedList), 1);
    const ParsedRun& second = runWith(runs, "second", markdown);
    ASSERT_NE(second.find(BlockKind::listItem), nullptr) << markdown;
    EXPECT_NE(second.find(BlockKind::orderedList), nullptr) << markdown;
    // A list item's value is its number, so the second item of the ordered list has 2.
    EXPECT_EQ(second.find(BlockKind::listItem)->value, 2);

    const ParsedRun& head = runWith(runs, "Head B", markdown);
    EXPECT_NE(head.find(BlockKind::tableHeaderRow), nullptr) << markdown;
    // Qt makes the text of an HTML th bold. Had the writer added stars for it, the run would come
    // back with an intent.
    EXPECT_EQ(head.inlineIntent, 0u) << "the head is bold by itself:\n" << markdown;
    const ParsedRun& cell = runWith(runs, "c2", markdown);
    ASSERT_NE(cell.find(BlockKind::tableCell), nullptr) << markdown;
    // Cells count from zero: "c2" is the second cell of its row and has 1.
    EXPECT_EQ(cell.find(BlockKind::tableCell)->value, 1);
    EXPECT_EQ(cell.find(BlockKind::table)->value, 2);
    // A pipe in a cell's code stays in the code, not a new cell.
    EXPECT_EQ(runWith(runs, "a|b", markdown).inlineIntent, InlineIntent::code) << markdown;

    const ParsedRun& code = runWith(runs, "x = 1;", markdown);
    EXPECT_NE(code.find(BlockKind::codeBlock), nullptr) << markdown;
    // Both lines must come back in one run with the line feed between them, not as two code blocks
    // or as a paragraph with a blank in its place.
    EXPECT_NE(code.characters.find("x = 1;\ny = 2;"), std::string::npos) << markdown;
    EXPECT_EQ(runWith(runs, "After.", markdown).find(BlockKind::codeBlock), nullptr);
}

TEST(MarkdownWriter, TextThatLooksLikeMarkupStaysText) {
    // Covers signs with a meaning at the start of a line, such as # or 12), and signs with a
    // meaning anywhere, such as stars, brackets, backslashes and entities. The "1*2*3 and
    // snake_case_name" row has them in the middle of words.
    const char* const texts[] = {
        "*not emphasis* and _not either_",
        "# not a heading",
        "1. not a list",
        "12) not a list",
        "- not a list",
        "+ not a list",
        "> not a quote",
        "=== not a rule",
        "a | b | c",
        "<b>not html</b> &amp; no entity",
        "[not](a link) ![nor](a picture)",
        "back\\slash and `ticks`",
        "~~not struck~~",
        "    four blanks are no code",
        "1*2*3 and snake_case_name",
    };
    for (const char* source : texts) {
        QTextDocument text;
        text.setPlainText(QString::fromUtf8(source));
        const std::string markdown = MarkdownWriter::bytes(text);
        std::string read;
        for (const ParsedRun& run : parsed(markdown)) {
            // The parser may deliver one paragraph in several runs, so the pieces are joined
            // before they are compared. A marker taken for markup, like the dash of a list, would
            // be missing from the joined text.
            read += run.characters;
            EXPECT_EQ(run.inlineIntent, 0u) << source << " gave " << markdown;
            EXPECT_TRUE(run.link.empty() && run.image.empty()) << source << " gave " << markdown;
            // back() on an empty vector is undefined, so this must stop the test first.
            ASSERT_FALSE(run.components.empty()) << source;
            EXPECT_EQ(run.components.back().kind, BlockKind::paragraph)
                << source << " gave " << markdown;
        }
        // A paragraph loses its leading blanks in CommonMark, so the row with four of them is
        // expected to read "four blanks are no code".
        EXPECT_EQ(read, QString::fromUtf8(source).trimmed().toStdString())
            << "written as " << markdown;
    }
}

TEST(MarkdownWriter, TextInAFixedPitchFaceIsOneBlockOfCodeWithItsBlankLines) {
    QTextDocument text;
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("Before."));
    QTextCharFormat fixed;
    // The fixed pitch is the only sign of code here: no block format or list tells the writer
    // where the code starts or ends.
    fixed.setFontFixedPitch(true);
    // Inserting the empty string leaves its block without any fragment, so no character there
    // shows the fixed pitch, and yet the blank line must not cut the block in two. The last line
    // has leading blanks, a star and backticks, all of which must come back untouched.
    for (const char* line : {"first line", "", "  * indented ``` #1"}) {
        cursor.insertBlock();
        cursor.insertText(QString::fromUtf8(line), fixed);
    }
    cursor.insertBlock();
    // The format is given explicitly, because text inserted without one takes over the cursor's
    // current format and would be fixed pitch too.
    cursor.insertText(QStringLiteral("After."), QTextCharFormat());
    const std::string markdown = MarkdownWriter::bytes(text);
    std::vector<std::string> code;
    for (const ParsedRun& run : parsed(markdown)) {
        if (run.find(BlockKind::codeBlock)) {
            // One entry for each run inside a code block. If the blank line ended the block, there
            // would be two.
            code.push_back(run.characters);
        }
    }
    ASSERT_EQ(code.size(), 1u) << markdown;
    // Cuts off the line feeds at the end, so the check doesn't depend on how the parser closes a
    // block. With nothing but line feeds, npos + 1 wraps to 0 and the result is empty.
    EXPECT_EQ(code[0].substr(0, code[0].find_last_not_of('\n') + 1),
              "first line\n\n  * indented ``` #1")
        << markdown;
}

TEST(MarkdownWriter, PictureTravelsInsideTheFileAsADataUrl) {
    QTextDocument text;
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture exists only as a resource under the name "pic", with no file behind it. A link
    // to that name would lead nowhere, so its pixels have to travel in the Markdown.
    text.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic")), picture);
    text.setHtml(QStringLiteral("<p>Before <img src=\"pic\"> after</p>"));
    const std::string markdown = MarkdownWriter::bytes(text);
    const std::vector<ParsedRun> runs = parsed(markdown);
    const ParsedRun* image = nullptr;
    for (const ParsedRun& run : runs) {
        if (!run.image.empty()) {
            // Points into runs, which must not change from here on.
            image = &run;
        }
    }
    ASSERT_NE(image, nullptr) << markdown;
    const std::string prefix = "data:image/png;base64,";
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    ASSERT_EQ(image->image.rfind(prefix, 0), 0u) << image->image;
    // Decodes what follows the prefix back into a picture. Getting 6 by 4 shows that the data is a
    // complete image, not just a well-formed address.
    const QImage read = QImage::fromData(
        QByteArray::fromBase64(QByteArray::fromStdString(image->image.substr(prefix.size()))));
    EXPECT_EQ(read.size(), QSize(6, 4));
    // The blanks beside the picture belong to the text and must not be lost where the picture cuts
    // the sentence.
    EXPECT_NE(markdown.find("Before "), std::string::npos);
    EXPECT_NE(markdown.find(" after"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
