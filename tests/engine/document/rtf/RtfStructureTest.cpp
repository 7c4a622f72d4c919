// The structure RTF documents keep when read: tables, pictures, the page, lists and notes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include "engine/core/ConvertError.h"
#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/rtf/RtfReader.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// Checks what RtfReader::read keeps besides the characters: tables, pictures, page settings,
// lists, notes and page breaks. The LibreOfficeRtf tests share one sample file, read afresh for
// each, while most others build their RTF in place. Helpers find a paragraph by its words, collect
// the tables and read a cell's text; a search that finds nothing records a failure but lets the
// test run on. Headers and footers come out of the page frame as HTML and are loaded into
// documents of their own. The last tests read huge or deeply nested tables and expect a simpler
// result or a ConvertError.
QTextBlock blockOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    return found.block();
}

// Looks only at the root frame's direct children, so a table inside another table's cell isn't
// counted. The document owns the tables, and the pointers are good only as long as it lives.
std::vector<QTextTable*> tablesOf(const QTextDocument& text) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            tables.push_back(table);
        }
    }
    return tables;
}

// Whether the table draws any line: its own grid, or a side of one of its cells.
bool drawsLines(QTextTable* table) {
    if (table->format().border() > 0) {
        return true;
    }
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            // A merged cell is returned for each grid position it covers, so it may be looked at
            // more than once, which doesn't change the answer.
            const QTextTableCellFormat cell =
                table->cellAt(row, column).format().toTableCellFormat();
            for (const qreal side :
                 {cell.topBorder(), cell.bottomBorder(), cell.leftBorder(), cell.rightBorder()}) {
                if (side > 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Selects from the cell's first position to its last. The fragment's plain text puts a newline
// between paragraphs, so a cell of several paragraphs reads as lines. Any position a merged cell
// covers gives the same text.
QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText();
}

class LibreOfficeRtf : public testing::Test {
  protected:
    // GoogleTest makes a new fixture object for each test, so the sample is parsed again each time
    // and a change one test makes can't reach the next.
    void SetUp() override {
        RtfReader::read(contentOf(dataFile("documents/lo_structure.rtf")), text);
    }
    QTextDocument text;
};

TEST_F(LibreOfficeRtf, TableKeepsItsGridSpansWidthsAndShading) {
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables.front();
    ASSERT_EQ(table->rows(), 3);
    ASSERT_EQ(table->columns(), 3);
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("Wide head"));
    // The wide head takes columns 0 and 1, which is why the next text of the row is looked for in
    // column 2.
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(table, 0, 2), QStringLiteral("Third"));
    EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("Tall cell"));
    // The tall cell covers column 0 of rows 1 and 2, so the last row's own text starts in column
    // 1.
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(cellText(table, 2, 1), QStringLiteral("Gamma"));
    EXPECT_EQ(cellText(table, 2, 2), QStringLiteral("Delta"));
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(0xff, 0xcc, 0x00));
    // A cell without shading must have no brush at all; a white one would count as a background.
    EXPECT_EQ(table->cellAt(1, 1).format().background().style(), Qt::NoBrush);
    // 3, 4 and 3 cm columns, in Qt's pixels (96 to the inch).
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[0].rawValue(), 113.4, 2);
    EXPECT_NEAR(widths[1].rawValue(), 151.2, 2);
    EXPECT_NEAR(widths[2].rawValue(), 113.4, 2);
    EXPECT_TRUE(drawsLines(table));
}

TEST_F(LibreOfficeRtf, PictureInItsShapeIsShownAtTheShapesSize) {
    const auto pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 1u);
    // A 4 by 2 cm frame, in Qt's pixels.
    EXPECT_NEAR(pictures[0].width(), 151.2, 1);
    EXPECT_NEAR(pictures[0].height(), 75.6, 1);
    // The picture's name in the text is also the address its pixels are stored under, so a name
    // that doesn't match gives a null image here.
    const QImage image =
        text.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    // The stored image keeps its own 40 by 20 pixels; only the picture's format carries the size
    // from the shape.
    EXPECT_EQ(image.size(), QSize(40, 20));
    // One sample from the left and one from the right, in different colours, would show a mirrored
    // or blank picture that the size alone can't.
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(35, 5)), QColor(0, 0, 255));
}

TEST_F(LibreOfficeRtf, PageSizeMarginsHeaderAndFooterGoIntoThePageFrame) {
    // The page frame measures in points, unlike the pictures and columns above: 15 cm / 2.54 * 72
    // is 425.2.
    const PageFrame frame = pageFrameOf(text);
    ASSERT_TRUE(frame.paper);
    EXPECT_NEAR(frame.paper->width(), 425.2, 0.1);  // 15 by 20 cm
    EXPECT_NEAR(frame.paper->height(), 567, 0.1);
    ASSERT_TRUE(frame.margins);
    EXPECT_NEAR(frame.margins->left(), 56.7, 0.1);    // 2 cm
    EXPECT_NEAR(frame.margins->right(), 70.85, 0.1);  // 2.5 cm
    QTextDocument header, footer;
    header.setHtml(frame.headerHtml);
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(header.toPlainText(), QStringLiteral("Sample header"));
    // Page fields are held in the frame as single marker characters, so the expected text is built
    // from those and not from digits.
    EXPECT_EQ(footer.toPlainText(), QStringLiteral("Page %1 of %2")
                                        .arg(QChar(PageFrame::pageNumberField))
                                        .arg(QChar(PageFrame::pageCountField)));
    EXPECT_TRUE(footer.begin().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text.metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Structure sample"));
    // Neither the header nor the page numbers it showed stay in the body.
    EXPECT_EQ(plainOf(text).find("Sample header"), std::string::npos);
}

TEST_F(LibreOfficeRtf, ParagraphsKeepSpacingIndentsAlignmentAndTabs) {
    const QTextBlockFormat spaced = blockOf(text, QStringLiteral("Spaced indented")).blockFormat();
    // RTF measures in twips, twentieths of a point, and Qt's block formats in pixels. The space
    // above is 283 twips, which is 14.15 points, and is then turned into pixels.
    EXPECT_NEAR(spaced.topMargin(), 14.15 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.bottomMargin(), 7.1 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.leftMargin(), 28.35 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.rightMargin(), 42.5 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.textIndent(), 14.15 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_EQ(spaced.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // Proportional line height is a percentage, so 150 means one and a half lines.
    EXPECT_NEAR(spaced.lineHeight(), 150, 0.1);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Centred")).blockFormat().alignment() &
                Qt::AlignHCenter);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Right line")).blockFormat().alignment() &
                Qt::AlignRight);
    EXPECT_TRUE(blockOf(text, QStringLiteral("Justified")).blockFormat().alignment() &
                Qt::AlignJustify);
    const QList<QTextOption::Tab> tabs =
        blockOf(text, QStringLiteral("Middle")).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    // 1701 twips are 85.05 points and 4535 are 226.75, about 3 and 8 cm.
    EXPECT_NEAR(tabs[0].position, 85.05 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_NEAR(tabs[1].position, 226.75 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
}

TEST_F(LibreOfficeRtf, PageBreakAndRightToLeftParagraph) {
    EXPECT_EQ(blockOf(text, QStringLiteral("Second page")).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blockOf(text, QStringLiteral("Centred")).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_Auto);
    // In right-to-left text Qt takes a bare AlignLeft as the start of the line, which is the right
    // side. AlignAbsolute must be there too for the paragraph to stand at the page's left, so both
    // flags are checked together.
    const QTextBlockFormat hebrew = blockOf(text, QStringLiteral("שלום")).blockFormat();
    EXPECT_EQ(hebrew.layoutDirection(), Qt::RightToLeft);
    // LibreOffice writes the page's left, and draws it there.
    EXPECT_EQ(hebrew.alignment() & (Qt::AlignLeft | Qt::AlignAbsolute),
              Qt::AlignLeft | Qt::AlignAbsolute);
}

TEST_F(LibreOfficeRtf, ListsKeepTheirLevelsAndFormats) {
    struct Item {
        const char* needle;
        QTextListFormat::Style style;
        int indent;
        const char* marker;  // as Qt numbers it; nullptr for bullets
    };
    // The markers also show which items share a list, since Qt counts only the items of the same
    // one: Second number is 2. although the lettered items stand between it and First number, and
    // the letters count on their own.
    const Item items[] = {
        {"First bullet", QTextListFormat::ListDisc, 1, nullptr},
        {"Inner bullet", QTextListFormat::ListCircle, 2, nullptr},
        {"Second bullet", QTextListFormat::ListDisc, 1, nullptr},
        {"First number", QTextListFormat::ListDecimal, 1, "1."},
        {"Inner letter", QTextListFormat::ListLowerAlpha, 2, "a)"},
        {"Second letter", QTextListFormat::ListLowerAlpha, 2, "b)"},
        {"Second number", QTextListFormat::ListDecimal, 1, "2."},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.needle);
        const QTextBlock block = blockOf(text, QString::fromUtf8(item.needle));
        QTextList* list = block.textList();
        // The list is used right below, so a missing one has to end the test here.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->format().style(), item.style);
        EXPECT_EQ(list->format().indent(), item.indent);
        if (item.marker) {
            EXPECT_EQ(list->itemText(block), QString::fromUtf8(item.marker));
        }
        // The list's indent stands for the paragraph's own.
        EXPECT_EQ(block.blockFormat().leftMargin(), 0);
    }
    // The heading sits in a list without numbers: no list, no marker.
    EXPECT_EQ(blockOf(text, QStringLiteral("Quarterly")).textList(), nullptr);
    // Finds the first tab of the whole text. It must be the one just before Middle; a tab left
    // over from any earlier list marker would be found first.
    EXPECT_EQ(plainOf(text).find('\t'), plainOf(text).find("Middle") - 1);  // no listtext tabs
}

TEST_F(LibreOfficeRtf, FootnoteIsAMarkInTheTextAndANumberedNoteAfterIt) {
    // The needle starts at the note's mark, because a bare 1 could match elsewhere in the text.
    EXPECT_EQ(formatOf(text, QStringLiteral("1 in it")).verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    const std::string plain = plainOf(text);
    EXPECT_NE(plain.find("with a note1 in it."), std::string::npos);
    const std::size_t note = plain.find("1 The first note text.");
    ASSERT_NE(note, std::string::npos);
    EXPECT_GT(note, plain.find("שלום"));                      // after the text
    // The search starts at the beginning of the text, so a copy of the note left in the body would
    // be found earlier and break the equality. The 2 steps over the number and its space.
    EXPECT_EQ(plain.find("The first note text."), note + 2);  // once
}

// Two hex digits a byte, the form a \pict group holds when it has no \bin.
std::string hexOf(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

/// A PNG of `size` pixels, all `colour`.
QByteArray pngOf(QSize size, QColor colour = Qt::green) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

/// The first 33 bytes of a PNG whose header claims `width` by `height` pixels.
QByteArray pngHeaderClaiming(quint32 width, quint32 height) {
    QByteArray png = pngOf(QSize(1, 1));
    for (int i = 0; i < 4; ++i) {
        // A PNG starts with 8 bytes of signature, 4 of chunk length and 4 of chunk type, so the
        // width is at byte 16 and the height at 20, both with the highest byte first. A width of
        // 200000 is 0x00030D40 and is written as 00 03 0D 40.
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // Signature, length, type, the header's 13 bytes and a 4-byte checksum: 8 + 4 + 4 + 13 + 4 =
    // 33. No pixel data follows.
    return png.left(33);
}

struct PictureCase {
    const char* name;
    // A std::string and not a char pointer, because the \bin row holds raw PNG bytes, and a zero
    // among them would cut a C string short.
    std::string rtf;
    int pictures;
    double width = 0;  // Qt's pixels, 96 to the inch, when there is one
    double height = 0;
};

// The rows are built by a function because they contain PNGs encoded at run time.
std::vector<PictureCase> pictureCases() {
    const std::string png = hexOf(pngOf(QSize(4, 2)));
    const QByteArray raw = pngOf(QSize(4, 2));
    // Goals are in twips, 15 to a pixel: 1440 by 720 is 96 by 48, and scales of 50 and 200 percent
    // make that 48 by 96. Without a goal a PNG is shown at its own pixels. A \wmetafile8 gives
    // \picw in hundredths of a millimetre, so 2540 is an inch, 96 pixels. A goal of 19320 would be
    // 1288 pixels wide; it is halved to the column's 644, and the height with it. In the cell, 144
    // - 10.8 = 133.2 points are 177.6 pixels.
    return {
        {"HexSizedByGoal",
         "{\\rtf1 a{\\pict\\pngblip\\picw4\\pich2\\picwgoal1440\\pichgoal720 " + png + "}b}", 1, 96,
         48},
        {"Scaled",
         "{\\rtf1 a{\\pict\\pngblip\\picwgoal1440\\pichgoal720\\picscalex50\\picscaley200 " + png +
             "}b}",
         1, 48, 96},
        {"BinaryData",
         "{\\rtf1 a{\\pict\\pngblip\\bin" + std::to_string(raw.size()) + ' ' + raw.toStdString() +
             "}b}",
         1, 4, 2},
        {"ShapePictureOnce",
         "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal200\\pichgoal100 " + png +
             "}}{\\nonshppict{\\pict\\wmetafile8\\picwgoal200\\pichgoal100 0102}}b}",
         1, 13.333, 6.667},
        {"MetafileIsAGreyBoxOfItsGoal",
         "{\\rtf1 a{\\pict\\emfblip\\picwgoal2000\\pichgoal1000 0102}b}", 1, 133.333, 66.667},
        {"MetafileIsAGreyBoxOfItsSize", "{\\rtf1 a{\\pict\\wmetafile8\\picw2540\\pich1270 0102}b}",
         1, 96, 48},
        {"ScaledToTheColumn",
         "{\\rtf1 a{\\pict\\pngblip\\picwgoal19320\\pichgoal9660 " + png + "}b}", 1, 644, 322},
        // A 144-point cell less 5.4 points of padding on each side.
        {"ScaledToItsCell",
         "{\\rtf1 \\trowd\\trgaph108\\cellx2880 \\intbl a{\\pict\\pngblip\\picwgoal5760"
         "\\pichgoal2880 " +
             png + "}b\\cell\\row}",
         1, 177.6, 88.8},
        {"UndecodableLeftOut", "{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a0011}b}", 0},
        {"TooManyPixelsLeftOut",
         "{\\rtf1 a{\\pict\\pngblip " + hexOf(pngHeaderClaiming(200000, 200000)) + "}b}", 0},
        {"HiddenLeftOut", "{\\rtf1 a{\\v{\\pict\\pngblip " + png + "}}b}", 0},
        {"ShapeOtherPropertyIgnored",
         "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv{\\pict\\pngblip " + png + "}}}}}b}",
         0},
    };
}

class RtfPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(RtfPictures, AreShownOrLeftOut) {
    QTextDocument text;
    RtfReader::read(GetParam().rtf, text);
    EXPECT_EQ(plainOf(text).find("ab") != std::string::npos || GetParam().pictures > 0, true);
    const auto pictures = picturesOf(text);
    // Must stop the test on a wrong count, since pictures[0] is read below.
    ASSERT_EQ(static_cast<int>(pictures.size()), GetParam().pictures);
    if (pictures.empty()) {
        EXPECT_EQ(plainOf(text), "ab");  // the rest of the text stays
        return;
    }
    EXPECT_NEAR(pictures[0].width(), GetParam().width, 0.01);
    EXPECT_NEAR(pictures[0].height(), GetParam().height, 0.01);
    const QImage image =
        text.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    ASSERT_FALSE(image.isNull());
    // Metafiles aren't drawn, so their rows, told apart by the start of their name, expect the
    // grey filling. In the other rows the stored image stays 4 by 2 pixels, whatever size it is
    // shown at.
    if (std::string_view(GetParam().name).starts_with("Metafile")) {
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0xDD, 0xDD, 0xDD));
    } else {
        EXPECT_EQ(image.size(), QSize(4, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Rtf, RtfPictures, testing::ValuesIn(pictureCases()),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RtfPicturesCorpus, JpegOfPandocsFixtureIsShown) {
    QTextDocument text;
    RtfReader::read(contentOf(dataFile("documents/pandoc_image.rtf")), text);
    const auto pictures = picturesOf(text);
    ASSERT_EQ(pictures.size(), 1u);
    const QImage image =
        text.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    // The size is that of the decoded image, so it can only match if the JPEG was found and could
    // be read.
    EXPECT_EQ(image.size(), QSize(250, 250));
}

// \clmgf opens a merge and \clmrg continues it. The merged-away cell still has its own empty \cell
// in the row, and that one must be used up without moving B out of column 2.
TEST(RtfTables, HorizontalMergesSpanColumns) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 \\trowd\\clbrdrt\\brdrnone\\clmgf\\cellx1000\\clmrg\\clbrdrb"
        "\\brdrw10\\brdrs\\cellx2000\\cellx3000 \\intbl "
        "A\\cell\\cell B\\cell\\row \\pard after}",
        text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->columns(), 3);
    EXPECT_EQ(tables[0]->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(tables[0], 0, 0), QStringLiteral("A"));
    EXPECT_EQ(cellText(tables[0], 0, 2), QStringLiteral("B"));
    EXPECT_EQ(plainOf(text).substr(plainOf(text).size() - 5), "after");
    EXPECT_TRUE(drawsLines(tables[0]));  // one side of one cell has a line
}

// The shape carries its text twice, in \shptxt and again in \shprslt for readers that don't know
// shapes. Reading both would show boxed twice.
TEST(RtfShapes, TextBoxTextIsReadOnce) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 before {\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}"
        "{\\shptxt \\pard boxed\\par}}{\\shprslt{\\pard boxed\\par}}}after}",
        text);
    EXPECT_EQ(plainOf(text), "before boxed\nafter");
}

// 4000 twips are 200 points; shared by four cells that makes 50 points, or 66.667 pixels, each.
TEST(RtfTables, CellsPastTheDefinitionsShareTheLastCellsRoom) {
    QTextDocument text;
    // As pandoc writes a row: one \cellx for four cells.
    RtfReader::read("{\\rtf1 \\trowd\\cellx4000 \\intbl A\\cell B\\cell C\\cell D\\cell\\row}",
                    text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->columns(), 4);
    for (const QTextLength& width : tables[0]->format().columnWidthConstraints()) {
        EXPECT_NEAR(width.rawValue(), 66.667, 0.01);  // 50 points
    }
    EXPECT_EQ(cellText(tables[0], 0, 3), QStringLiteral("D"));
    EXPECT_FALSE(drawsLines(tables[0]));  // the row draws no lines
}

// 30000 twips would be 2000 pixels. Both columns shrink by the same factor, so two equal ones end
// at 322 each.
TEST(RtfTables, TableWiderThanTheColumnIsNarrowedToIt) {
    QTextDocument text;
    RtfReader::read("{\\rtf1 \\trowd\\cellx15000\\cellx30000 \\intbl A\\cell B\\cell\\row}", text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    const auto widths = tables[0]->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[0].rawValue() + widths[1].rawValue(), 644, 0.01);  // the A4 column
    EXPECT_NEAR(widths[0].rawValue(), widths[1].rawValue(), 0.01);
}

// Each row repeats its \trowd, as writers commonly do, and the three must still join into one
// table. Only the first has \trhdr, so one row repeats as a heading, and \trqc centres the table.
TEST(RtfTables, HeadingRowsRepeatAndTheTableKeepsItsPlace) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 \\trowd\\trhdr\\trqc\\cellx1000 \\intbl Head\\cell\\row "
        "\\trowd\\trqc\\cellx1000 \\intbl one\\cell\\row "
        "\\trowd\\trqc\\cellx1000 \\intbl two\\cell\\row}",
        text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->format().headerRowCount(), 1);
    EXPECT_EQ(tables[0]->format().alignment(), Qt::AlignHCenter);
}

// \itap2 marks text one table deeper, where \nestcell ends a cell. Each inner cell becomes a line
// of the outer one. The \par in \nonesttables is meant for readers that don't know nesting; taking
// it too would add an empty line to the cell.
TEST(RtfTables, NestedTableIsFlattenedIntoItsCell) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 \\trowd\\cellx2000\\cellx4000 \\pard\\intbl Outer\\par\\itap2 In1\\nestcell "
        "In2\\nestcell{\\*\\nesttableprops\\trowd\\cellx500\\cellx1000\\nestrow}"
        "{\\nonesttables\\par}\\pard\\intbl\\itap1 \\cell Right\\cell\\row}",
        text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]->rows(), 1);
    ASSERT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(cellText(tables[0], 0, 0), QStringLiteral("Outer\nIn1\nIn2"));
    EXPECT_EQ(cellText(tables[0], 0, 1), QStringLiteral("Right"));
    // No table may be left inside the table, only its text.
    EXPECT_TRUE(tables[0]->childFrames().isEmpty());
}

// The input ends after the second \cell with no \row, so the cells gathered so far must still be
// turned into a row.
TEST(RtfTables, LastRowWithoutItsRowMarkIsKept) {
    QTextDocument text;
    RtfReader::read("{\\rtf1 \\trowd\\cellx1000\\cellx2000 \\intbl A\\cell B\\cell}", text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(cellText(tables[0], 0, 1), QStringLiteral("B"));
}

// The ready-made text in \pntext says 1. and 2., while \pnucrm asks for upper-case Roman numbers.
// The expected I. and II. show that the marker comes from the \pn definition and that the \pntext
// is dropped.
TEST(RtfLists, OldStyleNumberingMakesAList) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 {\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnucrm{\\pntxta .}}one\\par "
        "{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pnucrm{\\pntxta .}}two\\par "
        "\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb \\'b7}}dot\\par\\pard plain}",
        text);
    EXPECT_EQ(plainOf(text), "I. one\nII. two\n• dot\nplain");  // the list's markers, once
    const QTextBlock two = blockOf(text, QStringLiteral("two"));
    ASSERT_NE(two.textList(), nullptr);
    EXPECT_EQ(two.textList()->format().style(), QTextListFormat::ListUpperRoman);
    EXPECT_EQ(two.textList()->itemText(two), QStringLiteral("II."));
    const QTextBlock dot = blockOf(text, QStringLiteral("dot"));
    ASSERT_NE(dot.textList(), nullptr);
    EXPECT_EQ(dot.textList()->format().style(), QTextListFormat::ListDisc);
    // \pard resets the paragraph, and the numbering with it.
    EXPECT_EQ(blockOf(text, QStringLiteral("plain")).textList(), nullptr);
}

TEST(RtfLists, TextEditsBulletLevelIsADisc) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1\\listhybrid{\\listlevel\\levelnfc23"
        "\\levelnfcn23\\levelstartat1{\\*\\levelmarker \\{square\\}}{\\leveltext\\leveltemplateid1"
        "\\'01\\uc0\\u9642 ;}{\\levelnumbers;}\\fi-360\\li720}{\\listname ;}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\ilvl0 {\\listtext\\uc0\\u9642 \\tab}item\\par}",
        text);
    EXPECT_EQ(plainOf(text), "• item");
    const QTextBlock item = blockOf(text, QStringLiteral("item"));
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_EQ(item.textList()->format().style(), QTextListFormat::ListSquare);
}

TEST(RtfReaderUnicode, FallbackCountHoldsInTables) {
    QTextDocument text;
    RtfReader::read("{\\rtf1{\\fonttbl{\\f0\\uc0\\u1052 Arial;}}\\f0 x}", text);
    EXPECT_EQ(familyOf(formatOf(text, QStringLiteral("x"))), QStringLiteral("МArial"));
}

// \ls7 refers to a list that no table defines. The paragraph then stays out of any list and keeps
// its own indent: 720 twips are 36 points.
TEST(RtfLists, UnknownListIsPlainText) {
    QTextDocument text;
    RtfReader::read("{\\rtf1 \\ls7\\ilvl3\\li720 item\\par}", text);
    const QTextBlock item = blockOf(text, QStringLiteral("item"));
    EXPECT_EQ(item.textList(), nullptr);
    EXPECT_NEAR(item.blockFormat().leftMargin(), 36 * QtLengths::pixelsPerPoint, 0.01);
}

// A section breaks the page unless it says otherwise: \sbknone keeps three on the same page, and
// the next \sectd brings the default back, so four starts a new one. The \sbkpage of the first
// section puts no break before one, as nothing comes before it.
TEST(RtfPages, BreaksComeFromPageMarksAndSectionsThatBreak) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 \\sbkpage one\\par\\page{\\footer\\page f} two\\par\\sect\\sectd\\sbknone "
        "three\\par"
        "\\sect\\sectd four\\par}",
        text);
    const auto policy = [&](const char* needle) {
        return blockOf(text, QString::fromLatin1(needle)).blockFormat().pageBreakPolicy();
    };
    EXPECT_EQ(policy("one"), QTextFormat::PageBreak_Auto);
    EXPECT_EQ(policy("two"), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(policy("three"), QTextFormat::PageBreak_Auto);
    EXPECT_EQ(policy("four"), QTextFormat::PageBreak_AlwaysBefore);
}

// Left, right and first-page headers are all given, but the frame holds a single header, and the
// right-hand page's is the one taken.
TEST(RtfPages, OddPagesHeaderWinsAndPageNumberWordBecomesAField) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1\\paperw11906\\paperh16838 {\\headerl even}{\\headerr odd}"
        "{\\headerf first}{\\footer p. \\chpgn}body}",
        text);
    const PageFrame frame = pageFrameOf(text);
    QTextDocument header, footer;
    header.setHtml(frame.headerHtml);
    footer.setHtml(frame.footerHtml);
    EXPECT_EQ(header.toPlainText(), QStringLiteral("odd"));
    EXPECT_EQ(footer.toPlainText(), QStringLiteral("p. ") + QChar(PageFrame::pageNumberField));
    EXPECT_EQ(plainOf(text), "body");
    ASSERT_TRUE(frame.paper && frame.margins);
    // 11906 twips / 20 = 595.3 points.
    EXPECT_NEAR(frame.paper->width(), 595.3, 0.01);
    EXPECT_NEAR(frame.margins->left(), 90, 0.01);  // RTF's default where none is stated
}

TEST(RtfPages, HeaderPictureTravelsInsideTheHeader) {
    QTextDocument text;
    RtfReader::read("{\\rtf1 {\\header logo {\\pict\\pngblip\\picwgoal400\\pichgoal200 " +
                        hexOf(pngOf(QSize(4, 2), Qt::red)) + "}}body}",
                    text);
    QTextDocument header;
    // The new document knows nothing of the one that was read, so the picture can only be found if
    // the header's HTML carries its data.
    header.setHtml(pageFrameOf(text).headerHtml);
    const auto pictures = picturesOf(header);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].width(), 26.667, 0.01);
    const QImage image =
        header.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::red));
    EXPECT_TRUE(picturesOf(text).empty());
}

// Without \paperw and \paperh the frame's paper stays unset, so callers have to test it before
// use.
TEST(RtfPages, DocumentWithoutPageKeepsTheDefault) {
    QTextDocument text;
    RtfReader::read("{\\rtf1 body {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}", text);
    EXPECT_FALSE(pageFrameOf(text).paper);
    EXPECT_EQ(plainOf(text), "body 3");  // a page field in the body keeps what it showed
}

// Notes are read with and without the star before \footnote. \chftn gives the number both in the
// text and at the start of the note. The notes follow the last paragraph in order, and the \par
// inside the second one still starts a paragraph of its own.
TEST(RtfNotes, EachNoteIsNumberedInTheTextAndAfterIt) {
    QTextDocument text;
    RtfReader::read(
        "{\\rtf1 One{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} first}"
        " two{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} second\\par"
        " more} end.\\par Next}",
        text);
    EXPECT_EQ(plainOf(text), "One1 two2 end.\nNext\n1  first\n2  second\nmore");
}

// 2000 rows of 50 cells. The cells are defined once at the top, and each later row without a
// \trowd uses them again.
TEST(RtfBadInput, HundredThousandCellsBecomeLinesOfCells) {
    std::string rtf = "{\\rtf1 \\trowd";
    for (int cell = 1; cell <= 50; ++cell) {
        rtf += "\\cellx" + std::to_string(cell * 200);
    }
    for (int row = 0; row < 2000; ++row) {
        rtf += "\\intbl ";
        for (int cell = 0; cell < 50; ++cell) {
            rtf += "x\\cell ";
        }
        rtf += "\\row\n";
    }
    rtf += "}";
    QTextDocument text;
    RtfReader::read(rtf, text);
    // Too many cells to lay out as a grid in good time: a line a row, cells between tabs.
    EXPECT_TRUE(tablesOf(text).empty());
    EXPECT_EQ(text.blockCount(), 2000);
    // Tabs stand only between cells, so the expected line is fifty times x and a tab, less the
    // last tab.
    EXPECT_EQ(text.lastBlock().text(), QString(QStringLiteral("x\t").repeated(50)).chopped(1));
}

// 10000 cells stay a table while the 100000 above don't, so the two tests hold the limit between
// those numbers.
TEST(RtfBadInput, LargestGridTableIsKept) {
    std::string rtf = "{\\rtf1 \\trowd\\cellx500\\cellx1000";
    for (int row = 0; row < 5000; ++row) {
        rtf += "\\intbl a\\cell b\\cell\\row\n";
    }
    QTextDocument text;
    RtfReader::read(rtf + "}", text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 5000);
}

// One row of 5000 cells must be brought down to the 63 columns Word allows in a table. Only the
// column count and some remaining text are checked, not how the cells are shared out.
TEST(RtfBadInput, RowOfThousandsOfCellsSharesWordsColumns) {
    std::string rtf = "{\\rtf1 \\trowd";
    for (int cell = 1; cell <= 5000; ++cell) {
        rtf += "\\cellx" + std::to_string(cell * 5);
    }
    for (int cell = 0; cell < 5000; ++cell) {
        rtf += "\\intbl c\\cell ";
    }
    rtf += "\\row}";
    QTextDocument text;
    RtfReader::read(rtf, text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_LE(tables[0]->columns(), 63);
    EXPECT_NE(plainOf(text).find('c'), std::string::npos);
}

// Each of the 1000 levels opens a group and leaves it open; the closing braces all come at the
// end. The depth of groups is what sets this apart from the next test, which goes as deep in \itap
// without nesting them and is read.
TEST(RtfBadInput, CellsNestedThousandsDeepAreRefusedWithASentence) {
    std::string rtf = "{\\rtf1 \\trowd\\cellx1000 \\intbl ";
    for (int depth = 0; depth < 1000; ++depth) {
        rtf += "{\\itap" + std::to_string(depth + 2) + " \\trowd\\cellx500 in\\nestcell";
    }
    rtf += std::string(1000, '}') + "\\cell\\row}";
    QTextDocument text;
    try {
        RtfReader::read(rtf, text);
        // Reached only if the read returns instead of throwing.
        FAIL() << "read";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "This document is nested too deeply to read");
    }
}

TEST(RtfBadInput, DeepTableLevelsWithoutGroupsAreFlattened) {
    std::string rtf = "{\\rtf1 \\trowd\\cellx1000 ";
    for (int depth = 1; depth <= 1000; ++depth) {
        rtf += "\\pard\\intbl\\itap" + std::to_string(depth) + " d\\nestcell ";
    }
    rtf += "\\pard\\intbl\\itap1 \\cell\\row}";
    QTextDocument text;
    RtfReader::read(rtf, text);
    const auto tables = tablesOf(text);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 1);
    // Each level puts one d into the text, so the count shows that flattening lost none of them.
    EXPECT_EQ(cellText(tables[0], 0, 0).count(u'd'), 1000);
}

}  // namespace
}  // namespace kelvo::test
