// The text layer of printed PDFs: every word once, with its own characters.

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <map>

#include "tests/engine/document/PdfProbe.h"
#include "tests/engine/document/PrintedText.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using PdfTextLayer = test::PrintedPdfTest;

// Paragraph `index` of words "p<index>w<word>", every word of the document its own.
QString uniqueWords(int index, int words) {
    QString paragraph;
    for (int word = 1; word <= words; ++word) {
        paragraph += u'p' + QString::number(index).rightJustified(4, u'0') + u'w' +
                     QString::number(word).rightJustified(2, u'0') + u' ';
    }
    return paragraph;
}

QString mixedSizes(int count) {
    const int sizes[] = {9, 11, 14, 20, 28, 11};
    QString html;
    for (int index = 1; index <= count; ++index) {
        html += u"<p style=\"font-size:"_qs + QString::number(sizes[index % 6]) + u"pt\">"_qs +
                uniqueWords(index, 5 + index % 37) + u"</p>"_qs;
    }
    return html;
}

QString longTable(int rows) {
    QString html = u"<table border=\"1\" cellpadding=\"2\">"_qs;
    for (int row = 1; row <= rows; ++row) {
        html += u"<tr><td>"_qs + uniqueWords(5000 + row, 4) + u"</td><td>"_qs +
                uniqueWords(7000 + row, 6 + row % 30) + u"</td></tr>"_qs;
    }
    return html + u"</table>"_qs;
}

// Pictures between the paragraphs: small ones, a wide one, and one taller than a page.
QString withPictures(QTextDocument& text, int count) {
    const QSize sizes[] = {{120, 80}, {2400, 300}, {200, 3000}, {60, 60}};
    QString html;
    for (int index = 1; index <= count; ++index) {
        const QString name = u"picture"_qs + QString::number(index);
        QImage picture(sizes[index % 4], QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(index * 40 % 360, 200, 200));
        text.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        html += u"<p>"_qs + uniqueWords(index, 20) + u"<img src=\""_qs + name + u"\"> "_qs +
                uniqueWords(3000 + index, 3) + u"</p>"_qs;
    }
    return html;
}

std::map<std::string, int> wordCounts(const std::string& text) {
    static const QRegularExpression word(u"p\\d{4}w\\d{2}"_qs);
    std::map<std::string, int> counts;
    for (auto it = word.globalMatch(QString::fromStdString(text)); it.hasNext();) {
        ++counts[it.next().captured().toStdString()];
    }
    return counts;
}

TEST_F(PdfTextLayer, EveryWordIsStoredOnceAcrossPageBreaks) {
    struct Case {
        const char* name;
        std::function<QString(QTextDocument&)> html;
        int pictures;
    };
    const Case cases[] = {
        {"mixed font sizes", [](QTextDocument&) { return mixedSizes(260); }, 0},
        {"a table with long cells", [](QTextDocument&) { return longTable(120); }, 0},
        {"pictures", [](QTextDocument& text) { return withPictures(text, 24); }, 24},
        {"all of them",
         [](QTextDocument& text) {
             return mixedSizes(80) + longTable(40) + withPictures(text, 8) + mixedSizes(40);
         },
         8},
    };
    for (const Case& c : cases) {
        QTextDocument text;
        text.setHtml(c.html(text));
        const QString expected = text.toPlainText();
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");
        ASSERT_GE(std::stoi(test::pdfInfo(pdf, "Pages")), 3) << c.name;

        const auto stored = wordCounts(test::pdfText(pdf));
        const auto written = wordCounts(expected.toStdString());
        EXPECT_EQ(stored.size(), written.size()) << c.name;
        int twice = 0;
        for (const auto& [word, count] : written) {
            const auto found = stored.find(word);
            EXPECT_TRUE(found != stored.end()) << c.name << ": " << word << " is missing";
            if (found != stored.end() && found->second != count && ++twice <= 5) {
                ADD_FAILURE() << c.name << ": " << word << " stored " << found->second << " times";
            }
        }
        EXPECT_EQ(twice, 0) << c.name;
        EXPECT_EQ(test::pdfImageCount(pdf), c.pictures) << c.name;
    }
}

TEST_F(PdfTextLayer, PicturesAreStoredNoFinerThanPrintNeedsAndNeverEnlarged) {
    const struct {
        const char* name;
        QSize pixels;
        const char* size;  // HTML attributes, CSS pixels
        QSize stored;
    } cases[] = {
        // 150 x 100 CSS pixels are 1.5625 x 1.0417 inches: 469 x 313 pixels at 300 to the inch.
        {"photo shown small", {3000, 2000}, "width=\"150\" height=\"100\"", {469, 313}},
        {"photo with one side stated", {3000, 2000}, "width=\"150\"", {469, 313}},
        {"small picture shown large", {100, 80}, "width=\"400\" height=\"320\"", {100, 80}},
        // Its own size, 4000 CSS pixels wide, fitted to the 483-point column: 644 CSS pixels.
        {"photo of no stated size", {4000, 1000}, "", {2013, 503}},
    };
    for (const auto& c : cases) {
        QTextDocument text;
        QImage picture(c.pixels, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        text.addResource(QTextDocument::ImageResource, QUrl(u"photo"_qs), picture);
        text.setHtml(u"<p>before <img src=\"photo\" "_qs + QLatin1String(c.size) +
                     u"> after</p>"_qs);
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");
        const auto sizes = test::pdfImageSizes(pdf);
        ASSERT_EQ(sizes.size(), 1u) << c.name;
        EXPECT_NEAR(sizes[0].width(), c.stored.width(), 2) << c.name;
        EXPECT_NEAR(sizes[0].height(), c.stored.height(), 2) << c.name;
        EXPECT_NE(test::pdfText(pdf).find("before"), std::string::npos) << c.name;
    }
}

// Any ink at all: Qt draws the borders of HTML tables in light grey.
bool inked(const QImage& page, QPoint at) {
    return qGray(page.pixel(at)) < 235;
}

// How many inked runs the pixels from `from` down to `bottom` cross.
int runsDown(const QImage& page, QPoint from, int bottom) {
    int runs = 0;
    bool before = false;
    for (; from.y() <= bottom; from.ry()++) {
        const bool here = inked(page, from);
        runs += here && !before;
        before = here;
    }
    return runs;
}

// Whether a column of pixels within two of `x` is inked all the way from `top` to `bottom`.
bool lineDown(const QImage& page, int x, int top, int bottom) {
    for (int near = x - 2; near <= x + 2; ++near) {
        int y = top;
        while (y <= bottom && inked(page, {near, y})) {
            ++y;
        }
        if (y > bottom) {
            return true;
        }
    }
    return false;
}

TEST_F(PdfTextLayer, TablesWithBordersAreDrawnAsGridsOnEveryPageTheyCross) {
    // Three columns of 100 points (133 CSS pixels); far more rows than a page holds.
    QString html = u"<table border=\"1\" cellspacing=\"0\" style=\"border-collapse:collapse\">"_qs;
    for (int row = 1; row <= 150; ++row) {
        html += u"<tr>"_qs;
        for (int column = 1; column <= 3; ++column) {
            html += u"<td width=\"133\">r"_qs + QString::number(row) + u"</td>"_qs;
        }
        html += u"</tr>"_qs;
    }
    QTextDocument text;
    text.setHtml(html + u"</table>"_qs);
    const auto pdf = test::printed(text, folder_.path());
    const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
    ASSERT_GE(pages, 2);

    for (int page = 1; page <= pages; ++page) {
        // 72 pixels to the inch: a pixel a point. The column edges run down the whole table;
        // down the second column, clear of its words, a row edge above and below every row.
        const QImage image = test::pageImage(pdf, page, 72);
        const auto words = test::placedWordsStarting(pdf, page, "r");
        ASSERT_FALSE(words.empty()) << "page " << page;
        const int top = int(words.front().box.top()) + 1;
        const int bottom = int(words.back().box.bottom()) - 1;
        for (const int edge : {56, 156, 256, 356}) {
            EXPECT_TRUE(lineDown(image, edge, top, bottom)) << "page " << page << " x " << edge;
        }
        // Qt leaves a table with collapsed borders open at the foot of a page it continues on
        // (LibreOffice closes it there), so the last edge is asked for on the last page only.
        const int rows = static_cast<int>(words.size()) / 3;
        const int edges = runsDown(image, {226, top - 6}, bottom + 6);
        EXPECT_GE(edges, rows) << "page " << page;
        EXPECT_LE(edges, rows + 1) << "page " << page;
        if (page == pages) {
            EXPECT_EQ(edges, rows + 1);
        }
    }
}

TEST_F(PdfTextLayer, WordsWithLigaturesAreFoundInEveryFace) {
    const char* words[] = {"staff", "office", "figures", "affine", "efficient", "fluffy", "waffle"};
    const char* faces[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
    QString html;
    for (const char* face : faces) {
        for (const char* style : {"", "font-weight:bold;", "font-style:italic;"}) {
            html += u"<p style=\"font-family:'"_qs + QLatin1String(face) + u"';"_qs +
                    QLatin1String(style) + u"\">"_qs;
            for (const char* word : words) {
                html += QLatin1String(word) + u' ';
            }
            html += u"</p>"_qs;
        }
    }
    QTextDocument text;
    text.setHtml(html);
    const std::string stored = test::pdfText(test::printed(text, folder_.path()));

    for (const char* word : words) {
        size_t found = 0;
        for (size_t at = stored.find(word); at != std::string::npos;
             at = stored.find(word, at + 1)) {
            ++found;
        }
        EXPECT_EQ(found, 9u) << word << " in " << stored;
    }
    // U+FB00 to U+FB06, the ligatures of Latin letters, as UTF-8.
    EXPECT_EQ(stored.find("\xEF\xAC"), std::string::npos) << stored;
}

std::vector<double> widthsOf(const std::filesystem::path& pdf, const std::string& word) {
    std::vector<double> widths;
    for (const auto& placed : test::placedWords(pdf, 1)) {
        if (placed.text == word) {
            widths.push_back(placed.box.width());
        }
    }
    return widths;
}

TEST_F(PdfTextLayer, KerningAndADocumentsOwnLetterSpacingStay) {
    QTextDocument text;
    text.setHtml(
        u"<p style=\"font-family:'DejaVu Sans'\">AVAVAVAVAVAV</p>"
        "<p style=\"font-family:'DejaVu Serif'\">LTAVATLTAVAT</p>"
        "<p style=\"font-family:'DejaVu Sans'\">spaced</p>"_qs);
    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    QTextCharFormat spacing;
    spacing.setFontFamilies({u"DejaVu Sans"_qs});
    spacing.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spacing.setFontLetterSpacing(4);
    end.insertBlock(QTextBlockFormat(), spacing);
    end.insertText(u"spaced"_qs);
    QTextDocument unkerned;
    unkerned.setHtml(text.toHtml());
    QTextCursor all(&unkerned);
    all.select(QTextCursor::Document);
    QTextCharFormat noKerning;
    noKerning.setFontKerning(false);
    all.mergeCharFormat(noKerning);
    const auto kernedPdf = test::printed(text, folder_.path(), "kerned.pdf");
    const auto unkernedPdf = test::printed(unkerned, folder_.path(), "unkerned.pdf");

    for (const char* word : {"AVAVAVAVAVAV", "LTAVATLTAVAT"}) {
        ASSERT_EQ(widthsOf(kernedPdf, word).size(), 1u) << word;
        ASSERT_EQ(widthsOf(unkernedPdf, word).size(), 1u) << word;
        const double kerned = widthsOf(kernedPdf, word)[0];
        const double plain = widthsOf(unkernedPdf, word)[0];
        EXPECT_LT(kerned, plain - 3) << word << ": kerned " << kerned << ", not " << plain;
    }
    // Five gaps of 4 pixels (3 points) between the six letters of the spaced one.
    const auto spaced = widthsOf(kernedPdf, "spaced");
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_GT(spaced[1], spaced[0] + 12) << spaced[0] << " and " << spaced[1];
}

}  // namespace
}  // namespace kelvo
