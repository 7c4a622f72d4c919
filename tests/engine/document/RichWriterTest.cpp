#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/ConvertError.h"
#include "engine/document/DocumentWriters.h"
#include "engine/markdown/MarkdownRenderer.h"
#include "tests/support/StyledRuns.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Refusal {
    std::string optionId;
    std::string message;
};

class RichWriterRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(RichWriterRefusal, NamesTheIdInUpperCaseAndWritesNothing) {
    TempFolder folder;
    QTextDocument text;
    QTextCursor(&text).insertText("words");
    try {
        ConvertEngine::writeRich(text, folder / "out", GetParam().optionId);
        FAIL() << "no failure";
    } catch (const ConvertError& failure) {
        EXPECT_EQ(failure.message(), GetParam().message);
    }
    EXPECT_TRUE(folder.names().empty());
}

INSTANTIATE_TEST_SUITE_P(Ids, RichWriterRefusal,
                         ::testing::Values(Refusal{"txt", "I can't write TXT files"},
                                           Refusal{"pdf", "I can't write PDF files"},
                                           Refusal{"HTML", "I can't write HTML files"},
                                           Refusal{"odt", "I can't write ODT files"}));

// Reads the written HTML back with Qt's reader and finds the format of a run.
class HtmlRoundTrip : public ::testing::Test {
  protected:
    void write(const std::string& markdown) {
        ConvertEngine::markdown(markdown, source_);
        ConvertEngine::writeRich(source_, folder_ / "out.html", "html");
        html_ = contentOf(folder_ / "out.html");
        back_.setHtml(QString::fromStdString(html_));
    }

    TempFolder folder_;
    QTextDocument source_;
    QTextDocument back_;
    std::string html_;
};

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
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, e.bold);
        EXPECT_EQ(format.fontItalic(), e.italic);
        EXPECT_EQ(QFontInfo(format.font()).fixedPitch(), e.monospaced);
        EXPECT_EQ(format.isAnchor() ? format.anchorHref() : QString(), e.link);
    }
    EXPECT_EQ(back_.toPlainText(), source_.toPlainText());
}

TEST_F(HtmlRoundTrip, ShowsMarkupCharactersAsText) {
    write("`<b>&amp;</b>` and \"quotes\"");
    EXPECT_EQ(back_.toPlainText(), u"<b>&amp;</b> and \"quotes\""_qs);
}

TEST(HtmlWriter, GivesTheSameBytesOffTheMainThread) {
    TempFolder folder;
    QTextDocument text;
    ConvertEngine::markdown("# Title\n\n- item with `code`", text);
    ConvertEngine::writeRich(text, folder / "main.html", "html");
    std::thread worker([&] { ConvertEngine::writeRich(text, folder / "worker.html", "html"); });
    worker.join();
    EXPECT_EQ(contentOf(folder / "worker.html"), contentOf(folder / "main.html"));
}

}  // namespace
}  // namespace kelvo
