// A first page with a header and footer of its own (Word's "Different First Page", RTF's
// \titlepg): read from Word and RTF, written back by both writers, and printed on the first
// page only.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <filesystem>
#include <string>

#include "PdfProbe.h"
#include "RichTextQueries.h"
#include "engine/document/docx/DocxWriter.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/rtf/RtfReader.h"
#include "engine/document/rtf/RtfWriter.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// Reduces a header or footer to its words, so that differences in the markup around them don't
// matter. Empty HTML gives an empty string, which is how the tests recognise a part that is
// absent.
QString plainTextOf(const QString& html) {
    QTextDocument part;
    part.setHtml(html);
    return part.toPlainText().trimmed();
}

// python-docx's report and LibreOffice's RTF and Word 97 of it: a cover page and two more.
const char* const titlePageFixtures[] = {"pydocx_title_page.docx", "pydocx_title_page.rtf",
                                         "lo_title_page.doc"};

class TitlePageFixture : public ::testing::TestWithParam<const char*> {
  protected:
    // Works on a copy in the test's own folder, so output written beside the source stays out of
    // the test data. copy_file throws when the target exists, so a test can call this once only.
    std::filesystem::path copied() const {
        std::filesystem::path source = folder_ / GetParam();
        std::filesystem::copy_file(dataFile(std::string("documents/made/") + GetParam()), source);
        return source;
    }
    TempFolder folder_;
};

TEST_P(TitlePageFixture, KeepsTheCoverHeaderAndFooterBesideTheRunningOnes) {
    const auto text = readRich(copied());
    const PageFrame frame = pageFrameOf(*text);
    EXPECT_TRUE(frame.ownFirstPage);
    EXPECT_EQ(plainTextOf(frame.firstPageHeaderHtml), "Cover header of the report");
    EXPECT_EQ(plainTextOf(frame.firstPageFooterHtml), "Cover footer of the report");
    EXPECT_EQ(plainTextOf(frame.headerHtml), "Running header of the report");
    EXPECT_EQ(plainTextOf(frame.footerHtml), "Running footer of the report");
}

// Looks at the printed pages instead of the model, so it needs the PDF tools and is skipped
// without them. The page count is asserted first because the loop asks for pages 1 to 3.
TEST_P(TitlePageFixture, PrintsTheCoverHeaderOnTheFirstPageOnly) {
    if (!popplerToolsInstalled()) {
        GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
    }
    const ConvertResult result = runAndWait("pdf", copied());
    ASSERT_EQ(failureOf(result), "");
    const std::filesystem::path pdf = filesOf(result).front();
    ASSERT_EQ(pdfInfo(pdf, "Pages"), "3");
    for (int page = 1; page <= 3; ++page) {
        const std::string words = pdfPageText(pdf, page);
        const bool cover = page == 1;
        for (const char* part : {"Cover header", "Cover footer"}) {
            // Compares presence with the expected presence, so one line covers both directions: on
            // page 1 the cover words must be found, on pages 2 and 3 they must be missing. The
            // running words below follow the opposite rule.
            EXPECT_EQ(words.find(part) != std::string::npos, cover)
                << part << " on page " << page << ":\n"
                << words;
        }
        for (const char* part : {"Running header", "Running footer"}) {
            EXPECT_EQ(words.find(part) != std::string::npos, !cover)
                << part << " on page " << page << ":\n"
                << words;
        }
    }
}

// Names each test after the file's extension without its dot, so "lo_title_page.doc" becomes
// "doc". Test names must be unique, which holds as long as no two fixtures share an extension.
INSTANTIATE_TEST_SUITE_P(
    Made, TitlePageFixture, ::testing::ValuesIn(titlePageFixtures), [](const auto& info) {
        return std::filesystem::path(info.param).extension().string().substr(1);
    });

// A cover page of its own, with a header of its own or with none at all, as each writer
// writes it and its reader reads it back.
struct WrittenCase {
    const char* name;
    QString firstHeader;
};

// The second case leaves the first page's header empty while the page is still marked as having
// its own. An empty cover header must not be confused with having no separate first page.
const WrittenCase writtenCases[] = {
    {"OwnHeader", QStringLiteral("<p>Cover head</p>")},
    {"NoHeader", QString()},
};

// RTF is read back from memory, while Word bytes go through a file because readRich takes a path.
// The format is turned into a std::string so that its characters are compared, not the pointer.
std::unique_ptr<QTextDocument> writtenAndReadBack(const char* format, const QTextDocument& text,
                                                  const TempFolder& folder) {
    if (std::string(format) == "rtf") {
        auto back = std::make_unique<QTextDocument>();
        RtfReader::read(RtfWriter::bytes(text), *back);
        return back;
    }
    return readRich(folder.write("written.docx", DocxWriter::bytes(text)));
}

TEST(TitlePageWritten, EachWriterKeepsTheFirstPageApart) {
    for (const char* format : {"docx", "rtf"}) {
        for (const WrittenCase& c : writtenCases) {
            QTextDocument text;
            text.setPlainText(QStringLiteral("Body text"));
            PageFrame frame;
            frame.headerHtml = QStringLiteral("<p>Running head</p>");
            frame.ownFirstPage = true;
            frame.firstPageHeaderHtml = c.firstHeader;
            setPageFrame(text, frame);

            const TempFolder folder;
            const auto back = writtenAndReadBack(format, text, folder);
            const PageFrame read = pageFrameOf(*back);
            const std::string where = std::string(format) + ", " + c.name;
            EXPECT_TRUE(read.ownFirstPage) << where;
            EXPECT_EQ(plainTextOf(read.headerHtml), "Running head") << where;
            // Both sides pass through plainTextOf, so the reader may return other markup than was
            // set. For the case without a header both come out empty, which also shows that the
            // running head wasn't copied to the first page.
            EXPECT_EQ(plainTextOf(read.firstPageHeaderHtml), plainTextOf(c.firstHeader)) << where;
            EXPECT_EQ(plainTextOf(read.firstPageFooterHtml), "") << where;
        }
    }
}

}  // namespace
}  // namespace kelvo::test
