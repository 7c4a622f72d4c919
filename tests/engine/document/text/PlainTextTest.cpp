// Plain text read as one monospaced run, and styled text written as plain lines.

#include <gtest/gtest.h>

#include <QFont>
#include <QTextDocument>

#include "engine/document/DocumentConverter.h"
#include "engine/document/model/TextFaces.h"
#include "engine/document/text/PlainTextWriter.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

TEST(DocumentPlainText, IsOneRunInTheMonospacedFaceAtElevenPoints) {
    TempFolder folder;
    const auto source = folder.write("notes.txt", "first line\nsecond *line*\n");
    QTextDocument text;
    readDocument(source, text);
    const QTextCharFormat first = test::formatOfRun(text, u"first"_qs);
    const QTextCharFormat last = test::formatOfRun(text, u"line*"_qs);
    EXPECT_EQ(first, last);
    EXPECT_DOUBLE_EQ(first.fontPointSize(), 11);
    EXPECT_TRUE(first.fontFixedPitch());
    EXPECT_LT(first.fontWeight(), QFont::Bold);
    EXPECT_FALSE(first.fontItalic());
    EXPECT_EQ(first.fontFamilies().toStringList().value(0),
              TextFaces::monospaced(11, false).family());
}

struct LinesCase {
    const char* name;
    const char* html;
    const char* lines;
};

class PlainLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(PlainLines, KeepParagraphsMarkersAndRows) {
    QTextDocument text;
    text.setHtml(QString::fromUtf8(GetParam().html));
    EXPECT_EQ(PlainTextWriter::bytes(text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlainLines,
    ::testing::Values(
        LinesCase{"ParagraphsAndBreaks", "<p>one</p><p>two<br>three</p>", "one\ntwo\nthree"},
        LinesCase{"ListMarkers", "<ul><li>dot</li></ul><ol><li>first</li><li>second</li></ol>",
                  "\u2022  dot\n1. first\n2. second"},
        LinesCase{"TableRowsWithTabs",
                  "<table><tr><td>a</td><td>b<br>c</td></tr>"
                  "<tr><td>d</td><td><p>e</p><p>f</p></td></tr></table>",
                  "\na\tb c\nd\te f\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
