/*
 * Checks writeDocument from both ends: an option id it refuses must throw and leave nothing on
 * disk, and the HTML it does write must read back with the same look and structure. HtmlRoundTrip
 * starts from Markdown, writes straight from the document in memory and reads back with Qt's own
 * setHtml. HtmlStructure instead sends a source file through runAndWait and reads the result with
 * readDocument. In both fixtures a helper, write or convert, has to run first, because it fills
 * html_ and back_, which the expectations then search.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/ConvertError.h"
#include "engine/document/DocumentConverter.h"
#include "engine/document/markdown/MarkdownRenderer.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "tests/support/RunSync.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparison of two
// written files relies on. A file that can't be opened gives an empty string, not an error.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Refusal {
    std::string optionId;
    std::string message;
};

class RichWriterRefusal : public ::testing::TestWithParam<Refusal> {};

// FAIL returns from the test body, so the folder is looked at only after a ConvertError was
// caught. Checking the names afterwards shows that the refusal comes before any output file is
// created, or that none is left behind.
TEST_P(RichWriterRefusal, NamesTheIdInUpperCaseAndWritesNothing) {
    TempFolder folder;
    QTextDocument text;
    QTextCursor(&text).insertText("words");
    try {
        writeDocument(text, folder / "out", GetParam().optionId);
        FAIL() << "no failure";
    } catch (const ConvertError& failure) {
        EXPECT_EQ(failure.message(), GetParam().message);
    }
    EXPECT_TRUE(folder.names().empty());
}

// "HTML" is refused although "html" is written elsewhere in these tests: ids are matched with
// their case. The message puts the id in upper case, so "epub" is reported as EPUB.
INSTANTIATE_TEST_SUITE_P(Ids, RichWriterRefusal,
                         ::testing::Values(Refusal{"epub", "I can't write EPUB files"},
                                           Refusal{"pdf", "I can't write PDF files"},
                                           Refusal{"HTML", "I can't write HTML files"},
                                           Refusal{"png", "I can't write PNG files"}));

// Reads the written HTML back with Qt's reader and finds the format of a run.
class HtmlRoundTrip : public ::testing::Test {
  protected:
    // Goes from Markdown to source_, to out.html, to html_, to back_. source_ is kept so that a
    // test can compare the text before and after the trip.
    void write(const std::string& markdown) {
        ConvertEngine::markdown(markdown, source_);
        writeDocument(source_, folder_ / "out.html", "html");
        html_ = contentOf(folder_ / "out.html");
        back_.setHtml(QString::fromStdString(html_));
    }

    TempFolder folder_;
    QTextDocument source_;
    QTextDocument back_;
    std::string html_;
};

// Sizes are in points against a body text of 12, so the first-level heading is expected at twice
// the body and the code one point below it. The link holds an ampersand, which has to come back as
// a plain "&" after its trip through an HTML attribute.
TEST_F(HtmlRoundTrip, KeepsSizesWeightsSlantCodeAndLinks) {
    write(
        "# Big\n\n### Middle\n\nplain *slanted* **heavy** `typed` "
        "[linked](https://example.org/a?b=1&c=2)");
    const test::RunLook expected[] = {
        {u"Big"_qs, 24, true, false, false, {}},
        {u"Middle"_qs, 16, true, false, false, {}},
        {u"plain"_qs, 12, false, false, false, {}},
        {u"slanted"_qs, 12, false, true, false, {}},
        {u"heavy"_qs, 12, true, false, false, {}},
        {u"typed"_qs, 11, false, false, true, {}},
        {u"linked"_qs, 12, false, false, false, u"https://example.org/a?b=1&c=2"_qs},
    };
    for (const test::RunLook& e : expected) {
        SCOPED_TRACE(e.run.toStdString());
        const QTextCharFormat format = test::formatOfRun(back_, e.run);
        EXPECT_DOUBLE_EQ(format.fontPointSize(), e.size);
        // A comparison with >= accepts weights heavier than Bold too, so the test asks whether the
        // run looks bold, not for one exact weight.
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, e.bold);
        EXPECT_EQ(format.fontItalic(), e.italic);
        // QFontInfo describes the font that Qt actually picks for the format, so the run passes
        // only if that font has a fixed pitch. This makes the check depend on the fonts installed
        // on the machine.
        EXPECT_EQ(QFontInfo(format.font()).fixedPitch(), e.monospaced);
        EXPECT_EQ(format.isAnchor() ? format.anchorHref() : QString(), e.link);
    }
    EXPECT_EQ(back_.toPlainText(), source_.toPlainText());
}

// The code span already contains an entity as literal text. Its "&" must be escaped once more when
// written: "&amp;" left as it is would be read back as a bare "&", and <b> would vanish as a tag.
TEST_F(HtmlRoundTrip, ShowsMarkupCharactersAsText) {
    write("`<b>&amp;</b>` and \"quotes\"");
    EXPECT_EQ(back_.toPlainText(), u"<b>&amp;</b> and \"quotes\""_qs);
}

TEST(HtmlWriter, GivesTheSameBytesOffTheMainThread) {
    TempFolder folder;
    QTextDocument text;
    ConvertEngine::markdown("# Title\n\n- item with `code`", text);
    writeDocument(text, folder / "main.html", "html");
    std::thread worker([&] { writeDocument(text, folder / "worker.html", "html"); });
    worker.join();
    EXPECT_EQ(contentOf(folder / "worker.html"), contentOf(folder / "main.html"));
}

// A page converted to HTML by the test mode's road and read back by ours.
class HtmlStructure : public ::testing::Test {
  protected:
    // Each call replaces html_ and reads into back_ again, so a test may convert several sources
    // in turn. The ASSERT returns from this helper only, not from the test that called it.
    void convert(const std::string& name, const std::string& content) {
        const auto source = folder_.write(name, content);
        const auto made = test::filesOf(test::runAndWait("html", source));
        ASSERT_EQ(made.size(), 1u);
        html_ = contentOf(made[0]);
        // Elsewhere, so that nothing beside the source can stand in for what the page holds.
        const auto copy = elsewhere_.write("copy.html", html_);
        // The allowed folder is that of the copy, which holds nothing but the HTML. A page that
        // still pointed at a file beside the source would find no such file here.
        back_.allowFilesIn(elsewhere_.path());
        readDocument(copy, back_);
    }

    // Gives null when the run isn't found or its paragraph is in no list. Paragraphs of one list
    // return the same pointer, which lets the tests compare lists by identity.
    const QTextList* listOf(const QString& run) const { return back_.find(run).block().textList(); }

    TempFolder folder_;
    TempFolder elsewhere_;
    ResourceLimitedDocument back_;
    std::string html_;
};

// Identity is what matters here: "outer two" must rejoin the list that was interrupted by the
// nested ones, not start a new one of the same look. Indents count from 1, so three levels give 1,
// 2 and 3.
TEST_F(HtmlStructure, NestedListsStayNested) {
    convert("lists.html",
            "<ul><li>outer one<ol><li>inner first<ul><li>deepest</li></ul></li>"
            "<li>inner second</li></ol></li><li>outer two</li></ul>");
    const QTextList* outer = listOf(u"outer one"_qs);
    const QTextList* inner = listOf(u"inner first"_qs);
    const QTextList* deepest = listOf(u"deepest"_qs);
    ASSERT_TRUE(outer && inner && deepest) << html_;
    EXPECT_EQ(listOf(u"outer two"_qs), outer);
    EXPECT_EQ(listOf(u"inner second"_qs), inner);
    EXPECT_EQ(outer->format().indent(), 1);
    EXPECT_EQ(inner->format().indent(), 2);
    EXPECT_EQ(deepest->format().indent(), 3);
    EXPECT_EQ(inner->format().style(), QTextListFormat::ListDecimal);
    // The deepest list stands between the two inner items, yet it must not restart or advance
    // their numbering, so the second is still "2.".
    EXPECT_EQ(inner->itemText(back_.find(u"inner second"_qs).block()), u"2."_qs);
}

// The four rows are the header, the shaded row and the two that "Tall" covers. In the last row
// column 0 belongs to that span, so "Right two" is found at column 1 although it is the only cell
// written in its row.
TEST_F(HtmlStructure, TablesKeepSpansWidthsShadingAndHeader) {
    convert("table.html",
            "<table width=\"80%\"><thead><tr><td width=\"30%\">Head A</td>"
            "<td width=\"70%\">Head B</td></tr></thead>"
            "<tr><td colspan=\"2\" bgcolor=\"#ffcc00\">Wide shaded</td></tr>"
            "<tr><td rowspan=\"2\">Tall</td><td>Right one</td></tr><tr><td>Right two</td></tr>"
            "</table><p>After</p>");
    const QTextTable* table = back_.find(u"Wide shaded"_qs).currentTable();
    ASSERT_NE(table, nullptr) << html_;
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->format().headerRowCount(), 1);
    EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 80));
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0], QTextLength(QTextLength::PercentageLength, 30));
    const QTextTableCell wide = table->cellAt(1, 0);
    EXPECT_EQ(wide.columnSpan(), 2);
    EXPECT_EQ(wide.format().background().color(), QColor(0xff, 0xcc, 0x00));
    EXPECT_EQ(table->cellAt(2, 0).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(3, 1).firstCursorPosition().block().text(), u"Right two"_qs);
    EXPECT_EQ(back_.find(u"After"_qs).currentTable(), nullptr);
    EXPECT_EQ(html_.find("border=\""), std::string::npos);  // it had none
}

// The width attribute of 60 is the size shown, while the file has 30 by 20 pixels. Both must
// survive separately: the format keeps 60 and the embedded image its own pixels. The file name
// must be gone from the page, since the picture now lives in the data URL.
TEST_F(HtmlStructure, PicturesTravelInsideThePage) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder_ / "chart.png").string())));
    convert("picture.html", "<p>Before <img src=\"chart.png\" width=\"60\"> after</p>");
    EXPECT_EQ(html_.find("chart.png"), std::string::npos);
    EXPECT_NE(html_.find("src=\"data:image/png;base64,"), std::string::npos);
    back_.removeMissingPictures();
    int pictures = 0;
    for (QTextBlock block = back_.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                ++pictures;
                EXPECT_DOUBLE_EQ(format.toImageFormat().width(), 60);
                const QImage shown =
                    back_
                        .resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                        .value<QImage>();
                EXPECT_EQ(shown.size(), QSize(30, 20));
                EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::darkGreen));
            }
        }
    }
    EXPECT_EQ(pictures, 1);
}

// Two conversions share this test, and the second replaces the results of the first. The escaped
// bytes are UTF-8 for the four letters searched for below: D7 A9 is U+05E9, for instance.
TEST_F(HtmlStructure, RightToLeftParagraphsHeadingsAndRulesStay) {
    convert("mixed.md", "# Heading\n\nplain\n\n---\n\nlast");
    EXPECT_NE(html_.find("<h1>"), std::string::npos) << html_;
    EXPECT_NE(html_.find("<hr>"), std::string::npos) << html_;
    EXPECT_EQ(back_.find(u"Heading"_qs).block().blockFormat().headingLevel(), 1);

    convert("rtl.html", "<p dir=\"rtl\">\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D</p><p>left</p>");
    EXPECT_NE(html_.find("dir=\"rtl\""), std::string::npos) << html_;
    EXPECT_EQ(back_.find(u"\u05E9\u05DC\u05D5\u05DD"_qs).block().blockFormat().layoutDirection(),
              Qt::RightToLeft);
    // Only "not right to left" is asked, because a paragraph without a stated direction may report
    // an automatic one instead of left to right.
    EXPECT_NE(back_.find(u"left"_qs).block().blockFormat().layoutDirection(), Qt::RightToLeft);
}

}  // namespace
}  // namespace kelvo
