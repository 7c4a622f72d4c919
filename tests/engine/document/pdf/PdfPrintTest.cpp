/*
 * Prints text and Markdown to PDF through the engine and measures the result from outside, with
 * the poppler tools. The fixture writes the input bytes to a temporary folder and hands back the
 * one PDF made, which the tests then examine as page facts, word boxes, plain text or pixels. A
 * failed conversion comes back as an empty path, so it has to be ruled out before the PDF is
 * probed. The last test calls the printer directly and needs no tools.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>
#include <iterator>

#include "engine/ConvertEngine.h"
#include "engine/core/ConvertError.h"
#include "engine/document/pdf/PdfPrinter.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::filesOf;
using test::runAndWait;
using test::TempFolder;

// A4 in whole points: 210 x 297 mm is 595.28 x 841.89.
constexpr double paperWidth = 595;
constexpr double paperHeight = 842;
constexpr double margin = 56;
constexpr double slack = 1.5;  // glyph boxes against the exact margin, in points

class PdfPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
        }
    }

    // EXPECT rather than ASSERT, since a fatal assertion can't return from a function with a
    // result.
    std::filesystem::path convert(const std::string& name, const std::string& bytes) {
        const auto made = filesOf(runAndWait("pdf", folder_.write(name, bytes)));
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? std::filesystem::path() : made[0];
    }

    TempFolder folder_;
};

std::string numberedLines(int count, const std::string& tail = {}) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "line " + std::to_string(line) + tail + "\n";
    }
    return text;
}

TEST_F(PdfPrint, LongTextFlowsOverA4PagesInsideTheMargins) {
    // The 300 letters offer no space to break at, so they test that an overlong word is still kept
    // inside the right margin.
    const auto pdf = convert("long.txt", numberedLines(400) + std::string(300, 'x') + "\n");
    ASSERT_FALSE(pdf.empty());

    EXPECT_NE(test::pdfInfo(pdf, "Page size").find("595 x 842"), std::string::npos);
    const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
    // Four pages would mean 100 lines on each, at about 7.3 points a line in the 730 points
    // between the margins.
    EXPECT_GE(pages, 5);
    for (int page = 1; page <= pages; ++page) {
        const auto boxes = test::wordBoxes(pdf, page);
        ASSERT_FALSE(boxes.empty()) << "page " << page;
        // Each edge starts at the far side of the page, so the first box replaces all four.
        double left = paperWidth, top = paperHeight, right = 0, bottom = 0;
        for (const QRectF& box : boxes) {
            left = std::min(left, box.left());
            top = std::min(top, box.top());
            right = std::max(right, box.right());
            bottom = std::max(bottom, box.bottom());
        }
        EXPECT_NEAR(left, margin, slack) << "page " << page;
        EXPECT_NEAR(top, margin, slack + 2) << "page " << page;
        // Right and bottom are only limits: lines may end early and the last page may be part
        // filled.
        EXPECT_LE(right, paperWidth - margin + slack) << "page " << page;
        EXPECT_LE(bottom, paperHeight - margin + slack) << "page " << page;
    }
    const std::string text = test::pdfText(pdf);
    for (const char* line : {"line 1\n", "line 200\n", "line 400\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(PdfPrint, MarkdownKeepsItsText) {
    const auto pdf = convert("notes.md", "# Title\n\n- caf\xC3\xA9 *item*\n\n```\ncode\n```\n");
    ASSERT_FALSE(pdf.empty());
    const std::string text = test::pdfText(pdf);
    // The bullet stands for the list's hyphen, and "café item" matches only if the asterisks are
    // gone.
    for (const char* part : {"Title", "\xE2\x80\xA2", "caf\xC3\xA9 item", "code"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

TEST_F(PdfPrint, CorpusMarkdownSpecSpansManyPages) {
    const auto spec = test::dataFile("text/commonmark-spec_spec.txt");
    std::ifstream in(spec, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto pdf = convert("spec.txt", bytes);
    ASSERT_FALSE(pdf.empty());
    EXPECT_GT(std::stoi(test::pdfInfo(pdf, "Pages")), 100);
}

TEST_F(PdfPrint, DefaultColoursPrintDarkOnNoBackgroundUnderADarkTheme) {
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Window, Qt::black);
    QGuiApplication::setPalette(dark);
    const auto pdf = convert("dark.txt", numberedLines(30, " WWWWWWWWWWWWWWWWWWWW"));
    // The palette is shared by the whole process, so it is put back before an assertion can leave
    // the test.
    QGuiApplication::setPalette(original);
    ASSERT_FALSE(pdf.empty());

    const QImage page = test::pageImage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    // White text on white paper would leave this at 255.
    int darkest = 255;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
    }
    EXPECT_LT(darkest, 100);
    // Five pixels above the foot lies in the margin, where only a painted background could show.
    EXPECT_EQ(qGray(page.pixel(page.width() / 2, page.height() - 5)), 255);
}

TEST(PdfPrintFailure, AnUnwritablePlaceGivesTheSentence) {
    QTextDocument text;
    QTextCursor(&text).insertText("words");
    try {
        ConvertEngine::printPDF(text, "/nonexistent-folder/out.pdf");
        FAIL() << "no failure";
    } catch (const ConvertError& failure) {
        EXPECT_EQ(failure.message(), "I couldn't make the PDF");
    }
}

}  // namespace
}  // namespace kelvo
