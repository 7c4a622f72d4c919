// Long tables print whole whichever way they are laid out: Qt's table layout for small ones,
// row by row past GridTables::minCells. Either way every row prints on one page in order,
// the header row opens every page the table goes on to, each row is ruled off and the text
// after the table follows it.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "engine/document/pdf/GridTables.h"
#include "engine/document/pdf/PdfPrinter.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

constexpr int columns = 10;

QString rowText(int row) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        cells.append(row == 0 ? QStringLiteral("H%1").arg(column)
                              : QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    return cells.join(u' ');
}

void writeTable(QTextDocument& text, int rows) {
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("Before the table."));
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(rows, columns, format);
    for (int row = 0; row < rows; ++row) {
        const QStringList cells = rowText(row).split(u' ');
        for (int column = 0; column < columns; ++column) {
            table->cellAt(row, column).firstCursorPosition().insertText(cells[column]);
        }
    }
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("After the table."));
}

// Rows of pixels darker than the paper over most of the page's width: the table's rules.
int ruledLines(const QImage& page) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x) {
            dark += qGray(page.pixel(x, y)) < 230 ? 1 : 0;
        }
        const bool ruled = dark > page.width() * 6 / 10;
        lines += ruled && !inLine ? 1 : 0;
        inLine = ruled;
    }
    return lines;
}

class LongTables : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

TEST_P(LongTables, PrintEveryRowWholeUnderTheHeaderOfEveryPage) {
    const int rows = GetParam();
    QTextDocument text;
    writeTable(text, rows);
    const std::filesystem::path pdf = folder_ / "table.pdf";
    ConvertEngine::printPDF(text, pdf);
    const QStringList pages = QString::fromStdString(pdfLayoutText(pdf)).split(u'\f');
    ASSERT_GE(pages.size(), 3) << "the table fits on one page";
    int next = 1;  // the row expected next
    bool after = false;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QStringList lines;
        for (const QString& line : pages[page].split(u'\n')) {
            if (!line.simplified().isEmpty()) {
                lines.append(line.simplified());
            }
        }
        if (lines.isEmpty()) {
            continue;
        }
        const bool tableGoesOn = page > 0 && next < rows;
        if (tableGoesOn) {
            EXPECT_EQ(lines.front(), rowText(0)) << "page " << page + 1 << " opens without it";
        }
        int rowsHere = 0;
        for (const QString& line : lines) {
            if (line.startsWith(u'r')) {
                ASSERT_EQ(line, rowText(next)) << "page " << page + 1;
                ++next;
                ++rowsHere;
            }
            after |= line == u"After the table.";
        }
        if (tableGoesOn && page == 1) {
            // Each row of the page is ruled off, and the header too.
            EXPECT_GE(ruledLines(pageImage(pdf, static_cast<int>(page) + 1, 144)), rowsHere + 1);
        }
    }
    EXPECT_EQ(next, rows);
    EXPECT_TRUE(after);
}

// Below the size and above it.
INSTANTIATE_TEST_SUITE_P(Rows, LongTables,
                         ::testing::Values(200, GridTables::minCells / columns + 200));

}  // namespace
}  // namespace kelvo::test
