// Printed PDFs take the page a document states, its header and footer, and its page breaks.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <optional>

#include "engine/document/model/PageFrame.h"
#include "tests/engine/document/PdfProbe.h"
#include "tests/engine/document/PrintedText.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// Checks the geometry of printed pages: paper size, margins, header and footer, and where pages
// break. Most tests build a QTextDocument, attach a PageFrame with setPageFrame before printing,
// and then measure the boxes of the words found in the PDF. extentOf joins those boxes into one
// rectangle, which is compared with edges worked out from the paper and the margins. Measures are
// in points from the top left corner of the page, so a larger top means lower down.
constexpr double slack = 2;  // glyph boxes against an exact edge, in points

using PdfPageFrame = test::PrintedPdfTest;

// The starting values lie beyond any page on the far side, so the first word replaces all four.
// With no words they stay, and a top of 1e9 then fails any check that it is near or above an edge.
struct Extent {
    double left = 1e9, top = 1e9, right = 0, bottom = 0;
};

// Gives the smallest rectangle around all the words: boxes spanning 60 to 90 and 85 to 140 across
// give left 60 and right 140.
Extent extentOf(const std::vector<test::PlacedWord>& words) {
    Extent extent;
    for (const auto& word : words) {
        extent.left = std::min(extent.left, word.box.left());
        extent.top = std::min(extent.top, word.box.top());
        extent.right = std::max(extent.right, word.box.right());
        extent.bottom = std::max(extent.bottom, word.box.bottom());
    }
    return extent;
}

// Short words fill lines almost to the column's right edge.
QString shortWords(int count) {
    QString text;
    for (int index = 0; index < count; ++index) {
        text += QStringLiteral("ab cd ");
    }
    return text;
}

// One stated page and the page expected from it. An empty optional leaves that part of the frame
// unstated; the printed values are always given in full, in points.
struct PaperCase {
    const char* name;
    std::optional<QSizeF> paper;
    std::optional<QMarginsF> margins;  // left, top, right, bottom
    QSizeF printedPaper;
    QMarginsF printedMargins;
};

// The margins expected wherever the stated ones are missing or cannot be used.
const QMarginsF standard(56, 56, 56, 56);

// Paper and margins fall back separately: paper of no size prints as 595 by 842 but keeps its
// 72-point margins. Margins of 400 on both sides need 800 of the 595 points across, so the
// standard ones take their place, as they do when one margin is negative.
const PaperCase paperCases[] = {
    {"nothing stated", {}, {}, {595, 842}, standard},
    {"Letter with inch margins",
     QSizeF(612, 792),
     QMarginsF(72, 72, 72, 72),
     {612, 792},
     QMarginsF(72, 72, 72, 72)},
    {"A5 with four different margins",
     QSizeF(420, 595),
     QMarginsF(30, 40, 50, 60),
     {420, 595},
     QMarginsF(30, 40, 50, 60)},
    {"landscape A4",
     QSizeF(842, 595),
     QMarginsF(40, 40, 40, 40),
     {842, 595},
     QMarginsF(40, 40, 40, 40)},
    {"margins wider than the paper",
     QSizeF(595, 842),
     QMarginsF(400, 56, 400, 56),
     {595, 842},
     standard},
    {"negative margins", {}, QMarginsF(-10, 56, 56, 56), {595, 842}, standard},
    {"paper of no size",
     QSizeF(0, 0),
     QMarginsF(72, 72, 72, 72),
     {595, 842},
     QMarginsF(72, 72, 72, 72)},
    {"paper larger than a PDF page", QSizeF(20000, 20000), {}, {595, 842}, standard},
};

TEST_F(PdfPageFrame, TextFillsTheStatedPaperInsideTheStatedMargins) {
    for (const PaperCase& c : paperCases) {
        QTextDocument text;
        QTextCursor(&text).insertText(shortWords(2400));
        PageFrame frame;
        frame.paper = c.paper;
        frame.margins = c.margins;
        // The frame has to be attached before printing, since printed() is handed only the
        // document.
        setPageFrame(text, frame);
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");

        const std::string size = test::pdfInfo(pdf, "Page size");
        const std::string expected = std::to_string(int(c.printedPaper.width())) + " x " +
                                     std::to_string(int(c.printedPaper.height()));
        // rfind from position 0 matches only at the start, so this is a prefix test and whatever
        // pdfinfo prints after the size does not matter.
        EXPECT_EQ(size.rfind(expected, 0), 0u) << c.name << ": " << size;
        // A second page proves that the first one is full, without which the check on its lower
        // edge would mean nothing.
        ASSERT_GE(std::stoi(test::pdfInfo(pdf, "Pages")), 2) << c.name;
        const Extent extent = extentOf(test::placedWords(pdf, 1));
        const QMarginsF& m = c.printedMargins;
        EXPECT_NEAR(extent.left, m.left(), slack) << c.name;
        EXPECT_NEAR(extent.top, m.top(), slack + 2) << c.name;
        // The lines reach the right margin and the page is full down to the bottom one.
        EXPECT_LE(extent.right, c.printedPaper.width() - m.right() + slack) << c.name;
        // The two-sided limits show that the text fills the column as well as staying in it. On
        // the standard page the right edge is 595 - 56 = 539, so the extent must end between 519
        // and 541. The 20 points allow for a last word that did not fit.
        EXPECT_GE(extent.right, c.printedPaper.width() - m.right() - 20) << c.name;
        EXPECT_LE(extent.bottom, c.printedPaper.height() - m.bottom() + slack) << c.name;
        // The 30 points leave room for a last line that did not fit: on the standard page the text
        // must end between 756 and 788, around the edge at 786.
        EXPECT_GE(extent.bottom, c.printedPaper.height() - m.bottom() - 30) << c.name;
    }
}

TEST_F(PdfPageFrame, HeaderAndFooterShowOnEveryPageWithItsNumberAndTheCount) {
    QTextDocument text;
    text.setHtml(test::numberedParagraphsHtml(u"body"_qs, 150));
    PageFrame frame;
    frame.margins = QMarginsF(60, 72, 60, 72);
    // Each field is a single character within the HTML, and on the printed page a number stands in
    // its place, as in "Annual review page 2 of 3" on the second of three pages.
    frame.headerHtml = u"<p>Annual review page "_qs + QChar(PageFrame::pageNumberField) +
                       u" of "_qs + QChar(PageFrame::pageCountField) + u"</p>"_qs;
    frame.footerHtml = u"<p align=\"center\">Footnote line "_qs +
                       QChar(PageFrame::pageNumberField) + u", office staff</p>"_qs;
    setPageFrame(text, frame);
    const auto pdf = test::printed(text, folder_.path());

    const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const std::string words = test::pdfPageText(pdf, page);
        const std::string number = std::to_string(page);
        EXPECT_NE(words.find("Annual review page " + number + " of " + std::to_string(pages)),
                  std::string::npos)
            << "page " << page << ": " << words;
        EXPECT_NE(words.find("Footnote line " + number + ", office staff"), std::string::npos)
            << "page " << page;

        // Each prefix picks out one kind of line by its first word, so header, footer and body can
        // be measured apart on the same page.
        const Extent header = extentOf(test::placedWordsStarting(pdf, page, "Annual"));
        const Extent footer = extentOf(test::placedWordsStarting(pdf, page, "Footnote"));
        const Extent body = extentOf(test::placedWordsStarting(pdf, page, "body"));
        EXPECT_GT(header.top, 0) << "page " << page;
        EXPECT_LT(header.bottom, 72) << "page " << page;
        // With 72-point margins the footer must lie between 770 and 842, and the header above 72,
        // each wholly within its own margin.
        EXPECT_GT(footer.top, 842 - 72) << "page " << page;
        EXPECT_LT(footer.bottom, 842) << "page " << page;
        EXPECT_NEAR(body.left, 60, slack) << "page " << page;
        // A paragraph that starts a page keeps its spacing before.
        EXPECT_GE(body.top, 72 - slack) << "page " << page;
        // The 12 points are room for that spacing, so the body may start anywhere from 70 to 84.
        EXPECT_LE(body.top, 72 + 12) << "page " << page;
        EXPECT_LE(body.bottom, 842 - 72 + slack) << "page " << page;
    }
}

// A title page takes its own header, or none; a taller one there gives every page the room.
TEST_F(PdfPageFrame, AFirstPageOfItsOwnTakesItsOwnHeaderOrNone) {
    struct Case {
        const char* name;
        QString firstHeader;
    };
    const Case cases[] = {
        {"own", u"<p>Cover line one</p><p>Cover line two</p><p>Cover line three</p>"_qs},
        {"none", QString()},
    };
    for (const Case& c : cases) {
        QTextDocument text;
        text.setHtml(test::numberedParagraphsHtml(u"body"_qs, 120));
        PageFrame frame;
        frame.margins = QMarginsF(60, 40, 60, 72);
        frame.headerHtml = u"<p>Running head</p>"_qs;
        // With this flag set, an empty firstPageHeaderHtml means a first page without a header; it
        // does not fall back to the running one.
        frame.ownFirstPage = true;
        frame.firstPageHeaderHtml = c.firstHeader;
        setPageFrame(text, frame);
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");

        const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
        ASSERT_GE(pages, 2) << c.name;
        const std::string first = test::pdfPageText(pdf, 1);
        EXPECT_EQ(first.find("Running head"), std::string::npos) << c.name;
        // Both sides are booleans, so the cover must be found in the case that states one and be
        // absent in the other.
        EXPECT_EQ(first.find("Cover line three") != std::string::npos, !c.firstHeader.isEmpty())
            << c.name;
        // Keeps the highest start of the body on any page. Comparing that one value with the
        // cover's lower edge shows that the later pages leave the same room, though their own
        // header is a single line.
        double bodyTop = 842;
        for (int page = 1; page <= pages; ++page) {
            bodyTop = std::min(bodyTop, extentOf(test::placedWordsStarting(pdf, page, "body")).top);
            if (page > 1) {
                EXPECT_NE(test::pdfPageText(pdf, page).find("Running head"), std::string::npos)
                    << c.name << ", page " << page;
            }
        }
        if (!c.firstHeader.isEmpty()) {
            const Extent cover = extentOf(test::placedWordsStarting(pdf, 1, "Cover"));
            EXPECT_GT(bodyTop, cover.bottom) << "the body starts below the cover's header";
        }
    }
}

TEST_F(PdfPageFrame, ATallHeaderAndFooterPushTheBodyBackInsteadOfCoveringIt) {
    QTextDocument text;
    text.setHtml(test::numberedParagraphsHtml(u"body"_qs, 120));
    PageFrame frame;  // the standard 56-point margins
    QString lines;
    for (int line = 1; line <= 5; ++line) {
        // Five lines at 14 points take at least 70 points, more than the 56-point margin they
        // start in.
        lines +=
            u"<p style=\"font-size:14pt\">Letterhead line "_qs + QString::number(line) + u"</p>"_qs;
    }
    frame.headerHtml = lines;
    frame.footerHtml = lines;
    setPageFrame(text, frame);
    const auto pdf = test::printed(text, folder_.path());

    const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const auto letterhead = test::placedWordsStarting(pdf, page, "Letterhead");
        // Five lines in the header and five in the footer. Both hold the same text, so only their
        // position tells them apart below.
        ASSERT_EQ(letterhead.size(), 10u) << "page " << page;
        const Extent body = extentOf(test::placedWordsStarting(pdf, page, "body"));
        // Each starts at the far edge of the page, so the loop moves them inwards to the header's
        // lowest and the footer's highest point.
        double headerBottom = 0, footerTop = 842;
        for (const auto& word : letterhead) {
            if (word.box.top() < 842.0 / 2) {  // in the upper half of the page
                headerBottom = std::max(headerBottom, word.box.bottom());
            } else {
                footerTop = std::min(footerTop, word.box.top());
            }
        }
        EXPECT_GT(body.top, headerBottom) << "page " << page;
        EXPECT_LT(body.bottom, footerTop) << "page " << page;
        // Guards the test itself: if the header fitted in the margin, the checks above would pass
        // without the body having been moved.
        EXPECT_GT(headerBottom, 56) << "the header is taller than the margin";
    }
}

TEST_F(PdfPageFrame, AHeaderTooLongToDrawIsLeftOutAndTheBodyPrints) {
    QTextDocument text;
    text.setHtml(test::numberedParagraphsHtml(u"body"_qs, 200));
    PageFrame frame;
    QString huge = u"<p>Endless "_qs + QChar(PageFrame::pageNumberField) + u"</p>"_qs;
    // Doubling repeats the whole paragraph until the HTML is longer than 2,097,152 characters, so
    // it stays well-formed and ends at no more than twice that length.
    while (huge.size() <= qsizetype{2} * 1024 * 1024) {
        huge += huge;
    }
    frame.headerHtml = huge;
    // A footer of ordinary length shows that leaving out the header does not take the footer with
    // it.
    frame.footerHtml = u"<p>Kept footer</p>"_qs;
    setPageFrame(text, frame);
    const auto pdf = test::printed(text, folder_.path());

    const std::string words = test::pdfText(pdf);
    EXPECT_EQ(words.find("Endless"), std::string::npos);
    EXPECT_NE(words.find("Kept footer"), std::string::npos);
    // The last of the 200 paragraphs, so the body is printed to its end.
    EXPECT_NE(words.find("body0200"), std::string::npos);
    // The body starts at the standard margin, so no room is kept for the header that was left out.
    EXPECT_NEAR(extentOf(test::placedWordsStarting(pdf, 1, "body")).top, 56, slack + 2);
}

TEST_F(PdfPageFrame, ATableWiderThanTheColumnShowsIntoTheRightMargin) {
    QTextDocument text;
    text.setHtml(
        u"<table border=\"1\" width=\"900\"><tr><td width=\"300\">first</td>"
        "<td width=\"300\">middle</td><td width=\"300\">WWWWWWWW</td></tr></table>"_qs);
    const auto pdf = test::printed(text, folder_.path());

    const auto last = test::placedWordsStarting(pdf, 1, "WWWW");
    ASSERT_EQ(last.size(), 1u);
    const QRectF box = last[0].box;
    // A precondition for the pixel check: the column ends at 539, and the word has to pass 549 for
    // there to be anything to look for beyond the edge.
    ASSERT_GT(box.right(), 595 - 56 + 10) << "the cell reaches into the margin";
    // Drawn there, not only stored: dark pixels right of the column's edge (36 pixels to the
    // inch, half a pixel to the point).
    const QImage page = test::pageImage(pdf, 1);
    // Starts at white and falls to the darkest grey found, so an area without ink leaves it at
    // 255.
    int darkest = 255;
    for (int y = int(box.top() / 2); y <= int(box.bottom() / 2); ++y) {
        // Points are halved to get pixels. The scan starts 4 points past the column's edge, at
        // (539 + 4) / 2, which truncates to 271, so ink on the edge itself is not counted.
        for (int x = int((595 - 56 + 4) / 2); x <= int(box.right() / 2); ++x) {
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
    }
    EXPECT_LT(darkest, 128);
}

// Returns the first page whose text contains the word, even as part of a longer one, or 0, which
// is no page's number, when none does.
int pageWith(const std::filesystem::path& pdf, int pages, const std::string& word) {
    for (int page = 1; page <= pages; ++page) {
        if (test::pdfPageText(pdf, page).find(word) != std::string::npos) {
            return page;
        }
    }
    return 0;
}

TEST_F(PdfPageFrame, HeadingsNeverEndAPageWithoutTheTextTheyHead) {
    // Somewhere in this range of one-line paragraphs before them, the headings fall at the
    // foot of the first page.
    int moved = 0;
    // How many lines fill a page depends on the font, so a range of lengths is tried instead of
    // one exact count.
    for (int lines = 18; lines <= 36; ++lines) {
        QTextDocument text;
        QString html;
        for (int line = 1; line <= lines; ++line) {
            html += u"<p>filler line</p>"_qs;
        }
        text.setHtml(html + u"<h1>Chapter</h1><h2>Stranded</h2><p>following words</p>"_qs);
        const auto pdf = test::printed(text, folder_.path(), std::to_string(lines) + ".pdf");
        const int pages = std::stoi(test::pdfInfo(pdf, "Pages"));
        const int following = pageWith(pdf, pages, "following");
        // The two headings follow each other directly, so the first must stay with the second and
        // the second with the text. Both are therefore compared with the page of "following".
        EXPECT_EQ(pageWith(pdf, pages, "Stranded"), following) << lines << " lines";
        EXPECT_EQ(pageWith(pdf, pages, "Chapter"), following) << lines << " lines";
        // Counts the lengths where page 2 opens with the headings and no filler is left on it,
        // which means the break fell right before "Chapter".
        if (following == 2 && test::pdfPageText(pdf, 2).find("filler") == std::string::npos) {
            ++moved;
        }
    }
    EXPECT_GT(moved, 0) << "no heading came to the foot of a page";
}

TEST_F(PdfPageFrame, PageBreaksBeforeAndAfterParagraphsAndTablesStartNewPages) {
    QTextDocument text;
    QTextCursor cursor(&text);
    cursor.insertText(u"opening"_qs);
    QTextBlockFormat before;
    before.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(before);
    cursor.insertText(u"chapter"_qs);
    QTextBlockFormat after;
    after.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    cursor.insertBlock(after);
    cursor.insertText(u"closing"_qs);
    // A fresh format is passed because insertBlock() without one would repeat the current block's,
    // break included. "annex" thus has no break of its own and reaches page 3 only through the
    // break after "closing".
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(u"annex"_qs);
    QTextTableFormat tableFormat;
    tableFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTable* table = cursor.insertTable(2, 2, tableFormat);
    table->cellAt(1, 1).firstCursorPosition().insertText(u"tabled"_qs);
    // insertTable leaves the cursor in the first cell, so it is moved to the end of the document
    // for "finale" to land in the paragraph after the table.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"finale"_qs);
    const auto pdf = test::printed(text, folder_.path());

    const struct {
        const char* word;
        int page;
    } expected[] = {{"opening", 1}, {"chapter", 2}, {"closing", 2},
                    {"annex", 3},   {"tabled", 4},  {"finale", 4}};
    ASSERT_EQ(test::pdfInfo(pdf, "Pages"), "4");
    for (const auto& e : expected) {
        for (int page = 1; page <= 4; ++page) {
            // Compares found with expected on every page, so a word must be on its own page and on
            // no other. "closing" shares page 2 with "chapter" because its break comes after it.
            EXPECT_EQ(test::pdfPageText(pdf, page).find(e.word) != std::string::npos,
                      page == e.page)
                << e.word << " on page " << page;
        }
    }
}

// The space after the paragraph a forced break ends is left at the foot of its page, as word
// processors leave it: the next page's first line starts at the top margin.
TEST_F(PdfPageFrame, AForcedBreakLeavesNoGapAtTheTopOfTheNextPage) {
    struct Case {
        const char* name;
        QTextFormat::PageBreakFlag breakBefore;  // on the page's first paragraph
        QTextFormat::PageBreakFlag breakAfter;   // on the paragraph that ends the page
    };
    // Each case forces the break from one side only and leaves the other at Auto, so a single
    // break separates the two paragraphs.
    const Case cases[] = {
        {"break before", QTextFormat::PageBreak_AlwaysBefore, QTextFormat::PageBreak_Auto},
        {"break after", QTextFormat::PageBreak_Auto, QTextFormat::PageBreak_AlwaysAfter},
    };
    for (const Case& c : cases) {
        QTextDocument text;
        QTextCursor cursor(&text);
        QTextBlockFormat spacedAfter;
        spacedAfter.setBottomMargin(60);
        spacedAfter.setPageBreakPolicy(c.breakAfter);
        // Formats the paragraph a new document already has; inserting a block instead would leave
        // an empty paragraph above "opening" and shift the reference position.
        cursor.setBlockFormat(spacedAfter);
        cursor.insertText(u"opening"_qs);
        QTextBlockFormat next;
        next.setPageBreakPolicy(c.breakBefore);
        cursor.insertBlock(next);
        cursor.insertText(u"continued"_qs);
        PageFrame frame;
        frame.margins = QMarginsF(72, 72, 72, 72);
        setPageFrame(text, frame);
        const auto pdf = test::printed(text, folder_.path(), std::string(c.name) + ".pdf");

        ASSERT_EQ(test::pdfInfo(pdf, "Pages"), "2") << c.name;
        const Extent opening = extentOf(test::placedWordsStarting(pdf, 1, "opening"));
        const Extent continued = extentOf(test::placedWordsStarting(pdf, 2, "continued"));
        // "opening" starts page 1 at the top margin and serves as the measure, so the offset
        // between a line and its glyph boxes cancels out. If the 60-point space were carried over,
        // "continued" would sit about 60 points lower, far outside the slack of 2.
        EXPECT_NEAR(continued.top, opening.top, slack) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
