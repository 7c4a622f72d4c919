// Tables print in the fills and lines their style or their cells give them: a Word table
// style's header row and bands of rows, and the same table as LibreOffice writes it in RTF
// (each cell's \clcbpat and \clbrdr lines) and Word 97 (each cell's shading), the colours
// sampled from the printed page.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/document/PrintedText.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

constexpr int dpi = 144;
constexpr double pixelsPerPoint = dpi / 72.0;

// Page 1 of `pdf` in colour.
QImage colourPage(const std::filesystem::path& pdf) {
    TempFolder folder;
    runProgram("/usr/bin/pdftoppm", {"-png", "-r", std::to_string(dpi), "-f", "1", "-l", "1",
                                     "-singlefile", pdf.string(), (folder / "page").string()});
    return QImage(QString::fromStdString((folder / "page.png").string()))
        .convertToFormat(QImage::Format_RGB32);
}

bool near(QColor seen, QColor expected, int slack) {
    return std::abs(seen.red() - expected.red()) <= slack &&
           std::abs(seen.green() - expected.green()) <= slack &&
           std::abs(seen.blue() - expected.blue()) <= slack;
}

QColor pixelAt(const QImage& page, double xPoints, double yPoints) {
    return page.pixelColor(static_cast<int>(xPoints * pixelsPerPoint),
                           static_cast<int>(yPoints * pixelsPerPoint));
}

struct Band {
    const char* word;  // the row's first word
    QColor fill;
};

// The fills of "Medium Shading 1 Accent 1": the first row's, then band 1 and band 2 in turn.
const std::vector<Band> bands = {{"HeadRow", QColor(0x4F, 0x81, 0xBD)},
                                 {"BandOne", QColor(0xD3, 0xDF, 0xEE)},
                                 {"BandTwo", QColor(Qt::white)},
                                 {"BandThree", QColor(0xD3, 0xDF, 0xEE)},
                                 {"BandFour", QColor(Qt::white)}};
const QColor line(0x7B, 0xA0, 0xCD);

struct Source {
    const char* file;
    bool linesOfTheStyle;  // whether the lines are checked too
};

class TableStyles : public PrintedPdfTest, public ::testing::WithParamInterface<Source> {};

TEST_P(TableStyles, CellsTakeTheFillsAndLinesOfTheirRows) {
    auto text = readRich(dataFile(std::string("documents/made/") + GetParam().file));
    const auto pdf = printed(*text, folder_.path());
    const QImage page = colourPage(pdf);
    ASSERT_FALSE(page.isNull());
    const auto places = wordPlaces(pdf, 1);
    for (const Band& band : bands) {
        SCOPED_TRACE(band.word);
        ASSERT_TRUE(places.count(band.word));
        const QRectF box = places.at(band.word);
        // Right of the word in its cell, and in the middle cell beside it.
        const QColor beside = pixelAt(page, box.right() + 3, box.center().y());
        EXPECT_TRUE(near(beside, band.fill, 16)) << beside.name().toStdString();
        const QColor middle = pixelAt(page, box.left() + 200, box.top() + 1);
        EXPECT_TRUE(near(middle, band.fill, 16)) << middle.name().toStdString();
    }
    if (!GetParam().linesOfTheStyle) {
        return;
    }
    // The table's left edge: a line of the style's colour a few points left of the text.
    const QRectF unfilled = places.at("BandTwo");
    bool edge = false;
    for (double x = unfilled.left() + 1; x > unfilled.left() - 12 && !edge; x -= 0.25) {
        edge = near(pixelAt(page, x, unfilled.center().y()), line, 40);
    }
    EXPECT_TRUE(edge) << "no line at the table's left edge";
    // Between two rows of the bands the style draws no line: the rows' fills meet.
    const QRectF above = places.at("BandOne");
    for (double y = above.bottom() + 1; y < unfilled.top() - 1; y += 0.25) {
        const QColor seen = pixelAt(page, above.left() + 200, y);
        EXPECT_TRUE(near(seen, bands[1].fill, 16) || near(seen, Qt::white, 16))
            << "a line between the bands at " << y << ": " << seen.name().toStdString();
    }
}

// Rows that state no height are as tall as LibreOffice prints them: their text and the cells'
// side margins, none above or below.
TEST_P(TableStyles, RowsAreAsTallAsLibreOfficePrintsThem) {
    const std::string file = GetParam().file;
    std::ifstream in(dataFile("documents/made/lo_banded_table.txt"));
    std::map<std::string, double> theirs;
    std::string copy, word;
    double top = 0;
    while (in >> copy >> word >> top) {
        if (copy == file) {
            theirs[word] = top;
        }
    }
    ASSERT_EQ(theirs.size(), bands.size() + 1);
    auto text = readRich(dataFile("documents/made/" + file));
    const auto places = wordPlaces(printed(*text, folder_.path()), 1);
    std::vector<const char*> words;
    for (const Band& band : bands) {
        words.push_back(band.word);
    }
    words.push_back("After");
    for (std::size_t index = 0; index + 1 < words.size(); ++index) {
        SCOPED_TRACE(words[index]);
        ASSERT_TRUE(places.count(words[index]) && places.count(words[index + 1]));
        EXPECT_NEAR(places.at(words[index + 1]).top() - places.at(words[index]).top(),
                    theirs.at(words[index + 1]) - theirs.at(words[index]), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TableStyles,
                         ::testing::Values(Source{"pydocx_banded_table.docx", true},
                                           Source{"lo_banded_table.rtf", true},
                                           Source{"lo_banded_table.doc", false}));

}  // namespace
}  // namespace kelvo::test
