// Lists print with the numbers LibreOffice prints for the same file: every level's number
// ("1.1.1."), start values, lists that go on after an interruption, a gap between marker
// and text, continuation paragraphs without a marker and nested levels indented. The
// expected prints were made by LibreOffice (tests/data/documents/made/make-list-fixtures.py).

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

/// A printed line: its words, bullets left out (LibreOffice's symbol-font bullets have no
/// text), and the column its first word after any marker starts at.
struct PrintedLine {
    QString words;
    qsizetype textColumn;
};

std::vector<PrintedLine> linesOf(const QString& layout) {
    static const QRegularExpression bullets(QStringLiteral("[•◦▪\\x{F000}-\\x{F0FF}]"));
    static const QRegularExpression marker(QStringLiteral("^\\s*([0-9a-zA-Z]+[.)])+\\s+"));
    std::vector<PrintedLine> lines;
    for (QString line : layout.split(u'\n')) {
        line.replace(bullets, QStringLiteral(" "));
        const QString words = line.simplified();
        if (words.isEmpty()) {
            continue;
        }
        const QRegularExpressionMatch numbered = marker.match(line);
        const qsizetype column = numbered.hasMatch()
                                     ? numbered.capturedEnd()
                                     : line.indexOf(QRegularExpression(QStringLiteral("\\S")));
        lines.push_back({words, column});
    }
    return lines;
}

QString layoutOf(const std::filesystem::path& pdf) {
    return QString::fromStdString(
        runProgram("/usr/bin/pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"})
            .standardOutput);
}

QString fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    return QString::fromStdString(content.str());
}

struct ListCase {
    const char* document;
    const char* libreOfficePrint;
};

class ListPrint : public ::testing::TestWithParam<ListCase> {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

TEST_P(ListPrint, NumbersAndNestingAreLibreOffices) {
    const std::filesystem::path source = folder_ / GetParam().document;
    std::filesystem::copy_file(dataFile(std::string("documents/made/") + GetParam().document),
                               source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    const std::vector<PrintedLine> ours = linesOf(layoutOf(filesOf(result).front()));
    const std::vector<PrintedLine> theirs =
        linesOf(fileText(dataFile(std::string("documents/made/") + GetParam().libreOfficePrint)));
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t line = 0; line < ours.size(); ++line) {
        // The marker stands apart from its text, with the number LibreOffice gives it.
        EXPECT_EQ(ours[line].words.toStdString(), theirs[line].words.toStdString());
        // A line's text starts right of, level with or left of the line before's, as there.
        if (line > 0) {
            const auto step = [](const std::vector<PrintedLine>& lines, std::size_t at) {
                const qsizetype change = lines[at].textColumn - lines[at - 1].textColumn;
                return change > 0 ? 1 : (change < 0 ? -1 : 0);
            };
            EXPECT_EQ(step(ours, line), step(theirs, line))
                << "at \"" << ours[line].words.toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Made, ListPrint,
    ::testing::Values(ListCase{"lo_lists.odt", "lo_lists.txt"},
                      ListCase{"lo_lists.docx", "lo_lists.txt"},
                      ListCase{"lo_lists.rtf", "lo_lists.rtf.txt"},
                      ListCase{"pydocx_nested_styles.docx", "pydocx_nested_styles.txt"}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        std::string name = info.param.document;
        for (char& character : name) {
            character = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

}  // namespace
}  // namespace kelvo::test
