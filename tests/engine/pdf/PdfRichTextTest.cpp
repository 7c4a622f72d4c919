// Poppler's GLib headers come before Qt's, whose "signals" keyword clashes with GIO.
#include "engine/pdf/PageStyledText.h"
#include "engine/pdf/PdfOpening.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <fstream>

#include "PdfFixtures.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::FixturePage;
using test::TempFolder;

// A stretch of text in one format, reduced to the traits the test compares.
struct StyledRun {
    QString text;
    QString family;
    double size;
    bool bold;
    bool italic;
    QColor colour;
};

// Goes through the paragraphs in order and through the fragments of each. A fragment has a single
// character format, so a change of font or colour starts a new run; an empty paragraph adds none.
std::vector<StyledRun> runsOf(const QTextDocument& document) {
    std::vector<StyledRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // value(0) gives an empty string when no family is set, where an index would be out of
            // range. Every weight from Bold upwards counts as bold.
            runs.push_back({fragment.fragment().text(),
                            format.fontFamilies().toStringList().value(0), format.fontPointSize(),
                            format.fontWeight() >= QFont::Bold, format.fontItalic(),
                            format.foreground().color()});
        }
    }
    return runs;
}

// The font names carry their traits as a suffix, which has to be taken apart: "Helvetica-Bold"
// must come out as the family "Helvetica" with bold set. The third line gives no colour and so is
// drawn in the fixture's default, black.
TEST(PageStyledText, KeepsFontSizeTraitsAndColourOfEachRun) {
    TempFolder folder;
    FixturePage page;
    page.width = 300;
    page.lines = {{"Bold red", "Helvetica-Bold", 14, 1, 0, 0},
                  {"Italic blue", "Times-Italic", 10, 0, 0, 1},
                  {"Plain", "Courier", 12}};
    const PdfDocument document = openPdf(folder.write("styled.pdf", test::pdfBytes({page})));
    QTextDocument styled;
    QTextCursor cursor(&styled);

    // The unnamed PageList lives until the end of this statement, so it outlasts the call that
    // reads its page.
    const int inserted = insertStyledText(*PageList(*document).page(0), cursor);

    EXPECT_EQ(inserted, styled.characterCount() - 1);  // the document's own final separator
    const std::vector<StyledRun> runs = runsOf(styled);
    // The loop below indexes three runs. Further ones are allowed and not compared.
    ASSERT_GE(runs.size(), 3u);
    const std::vector<StyledRun> expected = {{"Bold red", "Helvetica", 14, true, false, Qt::red},
                                             {"Italic blue", "Times", 10, false, true, Qt::blue},
                                             {"Plain", "Courier", 12, false, false, Qt::black}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Trimmed, so a space or line break kept at the end of a run makes no difference.
        EXPECT_EQ(runs[i].text.trimmed(), expected[i].text) << i;
        EXPECT_EQ(runs[i].family, expected[i].family) << i;
        // An exact comparison: 14, 10 and 12 have exact values as doubles, so a size that comes
        // back slightly off fails.
        EXPECT_EQ(runs[i].size, expected[i].size) << i;
        EXPECT_EQ(runs[i].bold, expected[i].bold) << i;
        EXPECT_EQ(runs[i].italic, expected[i].italic) << i;
        EXPECT_EQ(runs[i].colour, expected[i].colour) << i;
    }
}

// These two formats do not fall back to reading the picture as TXT does; the sentence sends the
// user there instead.
TEST(PdfRichText, RefusesScansAndPointsToText) {
    FixturePage scan;
    // Half of scanOf's default 900 x 240 pixels, so the picture keeps its proportions at two
    // pixels a point.
    scan.width = 450;
    scan.height = 120;
    scan.scan = test::scanOf("Only a picture");
    for (const std::string id : {"docx", "rtf"}) {
        TempFolder folder;
        const auto source = folder.write("scan.pdf", test::pdfBytes({scan, scan}));
        EXPECT_EQ(test::failureOf(test::runAndWait(id, source)),
                  "This PDF has no text I can lift out. Try TXT, which reads scans");
        EXPECT_EQ(folder.names(), std::set<std::string>{"scan.pdf"});
    }
}

// LibreOffice is the reader most users open these files with; its plain-text export shows
// that every page's text arrived, in order.
TEST(PdfRichText, WritesWordAndRtfThatLibreOfficeReadsInFull) {
    const std::filesystem::path office = "/usr/bin/soffice";
    if (!std::filesystem::exists(office)) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
    for (const std::string id : {"docx", "rtf"}) {
        TempFolder folder;
        const auto source = folder.write("report.pdf", test::pdfBytes(test::numberedPages(3)));

        const auto made = test::filesOf(test::runAndWait(id, source));

        ASSERT_EQ(made, std::vector{folder / ("report." + id)});
        // A profile folder of its own keeps this run apart from the user's settings and from a
        // LibreOffice that is already open, which would otherwise take over the job. The export
        // keeps the base name, so both formats end up as out/report.txt.
        const auto run = test::runProgram(
            office, {"-env:UserInstallation=file://" + (folder / "profile").string(), "--headless",
                     "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                     (folder / "out").string(), made[0].string()});
        // Stops here with the program's own error output, as there may be no exported file to
        // read.
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        std::ifstream in(folder / "out" / "report.txt", std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        // The three bytes are the UTF-8 byte order mark, which the exporter may put first.
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.erase(0, 3);
        }
        // Makes CRLF and LF line ends compare equal.
        std::erase(text, '\r');
        // Cuts the newlines at the end. For a text that is empty or holds only newlines,
        // find_last_not_of gives npos, and npos + 1 is 0, so the comparison fails on an empty
        // string rather than throwing.
        EXPECT_EQ(text.substr(0, text.find_last_not_of('\n') + 1), "Page 1\nPage 2\nPage 3") << id;
    }
}

}  // namespace
}  // namespace kelvo
