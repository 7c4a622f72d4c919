// Word documents printed to PDF through the engine keep what the page shows: table rows,
// pictures, page breaks and the title.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

/// The PDF the engine prints from the made fixture `name`, copied into `folder`.
std::filesystem::path printed(const TempFolder& folder, const char* name) {
    const std::filesystem::path source = folder / name;
    std::filesystem::copy_file(dataFile(std::string("documents/made/") + name), source);
    const ConvertResult result = runAndWait("pdf", source);
    EXPECT_EQ(failureOf(result), "");
    const auto files = filesOf(result);
    return files.empty() ? std::filesystem::path() : files.front();
}

/// The lines of pdftotext -layout, each with its runs of spaces made one.
QStringList layoutLines(const std::filesystem::path& pdf) {
    const ProgramRun run =
        runProgram("/usr/bin/pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"});
    QStringList lines;
    for (const QString& line : QString::fromStdString(run.standardOutput).split(u'\n')) {
        lines.append(line.simplified());
    }
    return lines;
}

class DocxPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

TEST_F(DocxPdf, TableRowsStayRowsAndPicturesAndPagesAreKept) {
    const std::filesystem::path pdf = printed(folder_, "lo_report.docx");
    ASSERT_FALSE(pdf.empty());
    const QStringList lines = layoutLines(pdf);
    for (const char* row : {"Region Product Units", "North Kettles 120", "Toasters 85",
                            "Total for all products 205"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << "no row \"" << row << "\" in\n"
                                                            << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(pdfImageCount(pdf), 1);
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Quarterly Report");
}

TEST_F(DocxPdf, ListStylesTablesAndPageBreakOfPythonDocx) {
    const std::filesystem::path pdf = printed(folder_, "pydocx_list_styles.docx");
    ASSERT_FALSE(pdf.empty());
    const QStringList lines = layoutLines(pdf);
    for (const char* line : {"1. Wash", "2. Cut", "3. Serve", "Name Count", "Apples 3"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << "no line \"" << line << "\" in\n"
                                                             << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");
    EXPECT_EQ(pdfImageCount(pdf), 1);
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Style lists");
}

// python-docx's page breaks stand alone in empty paragraphs; like Word and LibreOffice, the
// next page starts with the paragraph after the break, not with an empty line.
TEST_F(DocxPdf, APageBreakAloneInItsParagraphLeavesNoEmptyLineAtTheTopOfThePage) {
    const std::filesystem::path pdf = printed(folder_, "pydocx_title_page.docx");
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(pdfInfo(pdf, "Pages"), "3");
    const double topMargin = 72;  // w:pgMar w:top="1440"
    for (const auto& [page, first] : {std::pair{2, "Second"}, std::pair{3, "Third"}}) {
        const auto places = wordPlaces(pdf, page);
        const auto found = places.find(first);
        ASSERT_NE(found, places.end()) << first << " on page " << page;
        EXPECT_NEAR(found->second.top(), topMargin, 2) << "page " << page;
    }
}

// A header's picture, legacy form fields and charts print: the fields as their box and
// chosen entry, a chart as the picture it falls back on, or a box saying what it was.
TEST_F(DocxPdf, HeaderPicturesFormFieldsAndChartsPrint) {
    const std::filesystem::path pdf = printed(folder_, "pydocx_drawn.docx");
    ASSERT_FALSE(pdf.empty());
    const QStringList lines = layoutLines(pdf);
    for (const char* line :
         {"Logo", "\u2612 Agree", "\u2610 Decline", "Choice: Second entry", "Closing words."}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << "no line \"" << line << "\" in\n"
                                                             << lines.join(u'\n').toStdString();
    }
    // The header's logo, the chart's own picture (once, not from both renderings) and the
    // box of the chart that has none, 2 by 1 inches at 144 pixels to the inch.
    const std::vector<QSize> sizes = pdfImageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    for (const QSize size : {QSize(60, 20), QSize(120, 80), QSize(288, 144)}) {
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end())
            << size.width() << "x" << size.height();
    }
    EXPECT_LT(wordPlaces(pdf, 1).at("Logo").top(), wordPlaces(pdf, 1).at("Form").top());
}

}  // namespace
}  // namespace kelvo::test
