// Markdown through our renderer into Word and RTF files, read back: heading sizes, bold,
// italic, monospaced code and links survive the trip.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "engine/document/DocumentConverter.h"
#include "engine/document/model/TextFaces.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// The character format of the first fragment holding `text`.
std::optional<QTextCharFormat> formatOf(const QTextDocument& document, const QString& text) {
    // A fragment is a stretch of one format, so the text must lie wholly inside one. A phrase that
    // the reader splits over two fragments isn't found and gives nullopt.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text)) {
                return it.fragment().charFormat();
            }
        }
    }
    return std::nullopt;
}

// The parameter is the target format handed to the conversion, so each value runs the whole trip
// once.
class MarkdownToRich : public ::testing::TestWithParam<std::string> {};

TEST_P(MarkdownToRich, KeepsHeadingsTraitsCodeAndLinks) {
    test::TempFolder folder;
    const auto source = folder.write(
        "notes.md",
        "# Big heading\n\nPlain words, **strong words**, *slanted words*, `code words` and "
        "[a link](https://example.org/page).\n");
    const auto made = test::filesOf(test::runAndWait(GetParam(), source));
    ASSERT_EQ(made.size(), 1u);

    QTextDocument back;
    readDocument(made[0], back);
    const auto heading = formatOf(back, "Big heading");
    const auto plain = formatOf(back, "Plain words");
    const auto strong = formatOf(back, "strong words");
    const auto slanted = formatOf(back, "slanted words");
    const auto code = formatOf(back, "code words");
    const auto link = formatOf(back, "a link");
    // All six must be there before the checks below dereference them. On failure the text read
    // back is printed.
    ASSERT_TRUE(heading && plain && strong && slanted && code && link)
        << back.toPlainText().toStdString();

    // The renderer sets this heading in 24 points and the body in 12, so asking for more than 4
    // leaves room for sizes that change on the way.
    EXPECT_GT(heading->fontPointSize(), plain->fontPointSize() + 4);
    // DemiBold is enough for the heading, and plain text must stay below it, so one weight for
    // both can't pass.
    EXPECT_GE(heading->fontWeight(), QFont::DemiBold);
    EXPECT_GE(strong->fontWeight(), QFont::Bold);
    EXPECT_LT(plain->fontWeight(), QFont::DemiBold);
    EXPECT_TRUE(slanted->fontItalic());
    EXPECT_FALSE(plain->fontItalic());
    // Only the family is compared, so the size given here has no effect on the outcome.
    const QFont mono = TextFaces::monospaced(12, false);
    EXPECT_EQ(code->fontFamilies().toStringList().value(0), mono.family());
    // Without this check, a file set in the monospaced face throughout would pass the line above.
    EXPECT_NE(plain->fontFamilies().toStringList().value(0), mono.family());
    EXPECT_EQ(link->anchorHref(), "https://example.org/page");
}

// A further target format is covered by adding its name here.
INSTANTIATE_TEST_SUITE_P(Writers, MarkdownToRich, ::testing::Values("docx", "rtf"));

}  // namespace
}  // namespace kelvo
