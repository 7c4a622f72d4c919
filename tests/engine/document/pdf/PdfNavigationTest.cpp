// Printed PDFs carry the document's title, its headings as the outline, and its links.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "tests/engine/document/PdfProbe.h"
#include "tests/engine/document/PrintedText.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::OutlineEntry;

// Checks what a reader navigates a printed PDF by: its title, its nested outline, the links inside
// the document and those leading out of it. Most tests build a QTextDocument from HTML and print
// it directly, while the two on Pandoc's files go through converted(), which runs the engine on a
// copy of the fixture. Either way the PDF is read back with the probe functions and compared with
// literal values. The fixture skips a test when qpdf is not installed or when the base class has
// already skipped it.
class PdfNavigation : public test::PrintedPdfTest {
  protected:
    void SetUp() override {
        test::PrintedPdfTest::SetUp();
        // A skip in the base SetUp returns from that function only, so IsSkipped() is asked before
        // going on to look for qpdf.
        if (!IsSkipped() && !test::qpdfInstalled()) {
            GTEST_SKIP() << "qpdf is not installed";
        }
    }

    // `fixture` from tests/data converted to PDF through the engine, from a copy.
    std::filesystem::path converted(const std::string& fixture) {
        // Only the file name is kept, so the copy lies directly in folder_. copy_file throws when
        // the target exists, so one test can convert a given file name once.
        const auto source = folder_ / std::filesystem::path(fixture).filename().string();
        std::filesystem::copy_file(test::dataFile(fixture), source);
        const auto made = test::filesOf(test::runAndWait("pdf", source));
        // ASSERT_ macros need a function returning void, so a wrong count is recorded here and an
        // empty path tells the caller to stop.
        EXPECT_EQ(made.size(), 1u) << fixture;
        return made.empty() ? std::filesystem::path() : made[0];
    }
};

TEST_F(PdfNavigation, TheTitleIsTheStatedOneElseTheFirstHeading) {
    // The first case also has its double space collapsed to one. In the second the h2 wins over
    // the later h1, so order counts and not level, and the bold part joins the title as plain
    // text.
    const struct {
        const char* name;
        QString html;
        std::string title;
    } cases[] = {
        {"stated", u"<title>Quarterly  figures</title><h1>Heading</h1>"_qs, "Quarterly figures"},
        {"first heading", u"<p>Intro</p><h2>Budget <b>overview</b></h2><h1>Later</h1>"_qs,
         "Budget overview"},
        {"empty heading skipped", u"<h1> </h1><p>x</p><h3>Real one</h3>"_qs, "Real one"},
        {"none", u"<p>Just words</p>"_qs, ""},
    };
    for (const auto& c : cases) {
        QTextDocument text;
        text.setHtml(c.html);
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");
        EXPECT_EQ(test::pdfInfo(pdf, "Title"), c.title) << c.name;
    }
}

TEST_F(PdfNavigation, HeadingsBecomeAnOutlineNestedByLevelPointingAtTheirPages) {
    QTextDocument text;
    const QString pageBreak = u"<p style=\"page-break-before: always\">more</p>"_qs;
    text.setHtml(u"<h1>Introduction</h1><p>words</p><h2>Scope</h2>"_qs + pageBreak +
                 u"<h3>Détails fins</h3><h2>Method</h2>"_qs + pageBreak +
                 u"<h1>Results</h1><h3>Skipped level</h3><h2>Table</h2>"_qs + pageBreak +
                 u"<h1>Annex</h1>"_qs);
    const auto pdf = test::printed(text, folder_.path());

    // Depth follows nesting, not the heading's number: the h3 straight under "Results" gets depth
    // 1, the same as the h2 after it, while the h3 under "Scope" gets 2. Each page break paragraph
    // adds one to the page.
    const std::vector<OutlineEntry> expected = {
        {0, "Introduction", 1}, {1, "Scope", 1},         {2, "Détails fins", 2}, {1, "Method", 2},
        {0, "Results", 3},      {1, "Skipped level", 3}, {1, "Table", 3},        {0, "Annex", 4},
    };
    EXPECT_EQ(test::pdfOutline(pdf), expected);
    EXPECT_TRUE(test::qpdfChecks(pdf));
}

TEST_F(PdfNavigation, LinksWithinTheDocumentGoToTheirTargetAndDeadOnesAreTakenOut) {
    QTextDocument text;
    text.setHtml(
        u"<p><a href=\"#results\">see the results</a>, <a href=\"#nowhere\">a dead end</a>, "
        "<a href=\"https://example.org/out\">outside</a></p>"
        "<p style=\"page-break-before: always\">second page</p>"
        "<p style=\"page-break-before: always\"><a name=\"results\"></a>The results</p>"
        "<p><a href=\"#top\">back up</a></p>"_qs);
    // The cursor stands at the start of the document, so the "top" anchor lands on page 1, two
    // page breaks before the link that names it.
    QTextCursor start(&text);
    QTextCharFormat named;
    named.setAnchor(true);
    named.setAnchorNames({u"top"_qs});
    start.insertText(u"Top "_qs, named);
    const auto pdf = test::printed(text, folder_.path());

    ASSERT_EQ(test::pdfInfo(pdf, "Pages"), "3");
    auto targets = test::pdfInnerLinkTargets(pdf);
    std::sort(targets.begin(), targets.end());
    // "#top" leads to page 1 and "#results" to page 3; "#nowhere" adds no target. Sorting
    // beforehand frees the check from the order in which links are reported.
    EXPECT_EQ(targets, (std::vector<int>{1, 3}));
    EXPECT_EQ(test::pdfLinks(pdf), std::vector<std::string>{"https://example.org/out"});
    EXPECT_TRUE(test::qpdfChecks(pdf));
}

TEST_F(PdfNavigation, ADocumentWithoutHeadingsHasNoOutline) {
    QTextDocument text;
    text.setHtml(u"<p>Only a paragraph</p>"_qs);
    const auto pdf = test::printed(text, folder_.path());
    EXPECT_TRUE(test::pdfOutline(pdf).empty());
    EXPECT_TRUE(test::qpdfChecks(pdf));
}

TEST_F(PdfNavigation, PandocsTestSuiteKeepsTitleOutlineAndLinks) {
    const auto pdf = converted("documents/pandoc_writer.html");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(test::pdfInfo(pdf, "Title"), "Pandoc Test Suite");
    const auto outline = test::pdfOutline(pdf);
    ASSERT_GE(outline.size(), 30u);
    const std::vector<OutlineEntry> opening(outline.begin(), outline.begin() + 4);
    // The page is taken from the outline itself, so the first four headings need only share a
    // page, whichever it is.
    const int page = outline[0].page;
    EXPECT_EQ(opening, (std::vector<OutlineEntry>{{0, "Pandoc Test Suite", page},
                                                  {0, "Headers", page},
                                                  {1, "Level 2 with an embedded link", page},
                                                  {2, "Level 3 with emphasis", page}}));
    EXPECT_EQ(outline.back().title, "Footnotes");
    EXPECT_GT(outline.back().page, 1);
    const auto links = test::pdfLinks(pdf);
    EXPECT_NE(std::find(links.begin(), links.end(), "http://example.com/?foo=1&bar=2"),
              links.end());
    EXPECT_TRUE(test::qpdfChecks(pdf));
}

TEST_F(PdfNavigation, PandocDocumentsKeepTheirWordsTitleOutlineAndLink) {
    for (const char* fixture : {"documents/printing_words.html", "documents/printing_words.docx"}) {
        const auto pdf = converted(fixture);
        ASSERT_FALSE(pdf.empty()) << fixture;
        const std::string words = test::pdfText(pdf);
        // These words hold ff, fi, fl, ffi and ffl, which fonts often draw as one joined glyph;
        // the text read back must still have the separate letters.
        for (const char* word : {"staff", "office", "figures", "affine", "efficient", "fluffy",
                                 "waffles", "Offaly", "fifty", "official", "Suffice"}) {
            EXPECT_NE(words.find(word), std::string::npos) << fixture << ": " << word;
        }
        EXPECT_EQ(test::pdfInfo(pdf, "Title"), "Staff office report") << fixture;
        std::vector<std::string> titles;
        for (const auto& entry : test::pdfOutline(pdf)) {
            // Depth and title are compared as one string, such as "1 Offices and staff". Pages are
            // left out, so the two formats may break pages differently.
            titles.push_back(std::to_string(entry.depth) + " " + entry.title);
        }
        // The HTML has its title as a heading too.
        if (!titles.empty() && titles.front() == "0 Staff office report") {
            // Only a leading entry is dropped, so the title turning up again further down would
            // still fail the comparison.
            titles.erase(titles.begin());
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"0 Efficient figures", "1 Offices and staff",
                                                    "2 Affine maps", "0 Final remarks"}))
            << fixture;
        const auto links = test::pdfLinks(pdf);
        EXPECT_NE(std::find(links.begin(), links.end(), "https://example.org/official"),
                  links.end())
            << fixture;
    }
}

}  // namespace
}  // namespace kelvo
