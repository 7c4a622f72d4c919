// The structure RTF outputs carry: read back by our reader, and by LibreOffice.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <regex>

#include "engine/document/model/PageFrame.h"
#include "engine/document/model/QtLengths.h"
#include "engine/document/rtf/RtfReader.h"
#include "engine/document/rtf/RtfWriter.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// Checks the RTF that RtfWriter::bytes makes from a QTextDocument in three ways: by reading it
// back with RtfReader, by searching it for control words, and by having LibreOffice turn it into a
// PDF. The RtfWrittenBack tests share a sample that is read, written and read again, and hold the
// second document against the first or against fixed numbers. The other tests build a small
// document for one feature. The PDF test needs programs from outside and skips itself if it can't
// find them. The first helper returns null when there is no table, so its result has to be
// asserted before use.
QTextTable* firstTable(const QTextDocument& text) {
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

// Text that isn't found records a failure and gives back a default format, so the checks that
// follow may fail as well.
QTextBlockFormat blockFormatOf(const QTextDocument& text, const QString& needle) {
    const QTextCursor found = text.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    return found.block().blockFormat();
}

/// The LibreOffice fixture read, written by our writer and read again.
class RtfWrittenBack : public testing::Test {
  protected:
    // The order matters: written is made from source, and back from written. Both documents come
    // through the same reader, so comparing them shows what the round trip loses, not what the
    // reader gets wrong both times.
    void SetUp() override {
        RtfReader::read(contentOf(dataFile("documents/lo_structure.rtf")), source);
        written = RtfWriter::bytes(source);
        RtfReader::read(written, back);
    }
    QTextDocument source, back;
    std::string written;
};

TEST_F(RtfWrittenBack, TableKeepsSpansWidthsAndShading) {
    QTextTable* before = firstTable(source);
    QTextTable* after = firstTable(back);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->rows(), before->rows());
    ASSERT_EQ(after->columns(), before->columns());
    // Visits each grid position and not each cell. A position under a merged cell returns the cell
    // that covers it, so comparing row and column also shows whether the merge starts in the same
    // place.
    for (int row = 0; row < before->rows(); ++row) {
        for (int column = 0; column < before->columns(); ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << row << "," << column);
            const QTextTableCell was = before->cellAt(row, column);
            const QTextTableCell is = after->cellAt(row, column);
            EXPECT_EQ(is.row(), was.row());
            EXPECT_EQ(is.column(), was.column());
            EXPECT_EQ(is.rowSpan(), was.rowSpan());
            EXPECT_EQ(is.columnSpan(), was.columnSpan());
            EXPECT_EQ(is.format().background(), was.format().background());
        }
    }
    const auto widthsBefore = before->format().columnWidthConstraints();
    const auto widthsAfter = after->format().columnWidthConstraints();
    ASSERT_EQ(widthsAfter.size(), widthsBefore.size());
    for (qsizetype i = 0; i < widthsBefore.size(); ++i) {
        // Widths are written in whole twips, and a twip is 1/15 of a pixel, about 0.067, so 0.1
        // leaves room for the rounding of one.
        EXPECT_NEAR(widthsAfter[i].rawValue(), widthsBefore[i].rawValue(), 0.1);
    }
}

TEST_F(RtfWrittenBack, PictureKeepsItsPixelsAndSize) {
    const auto pictures = picturesOf(back);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].width(), picturesOf(source)[0].width(), 0.1);
    EXPECT_NEAR(pictures[0].height(), picturesOf(source)[0].height(), 0.1);
    const QImage image =
        back.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    // These are the stored pixels, which must not be resampled to the size the picture is shown
    // at.
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(QColor(image.pixel(35, 10)), QColor(0, 0, 255));
    EXPECT_NE(written.find("\\pngblip"), std::string::npos);
}

TEST_F(RtfWrittenBack, PageHeaderFooterAndFieldsStay) {
    const PageFrame was = pageFrameOf(source);
    const PageFrame is = pageFrameOf(back);
    ASSERT_TRUE(is.paper && is.margins);
    // 0.05 points is one twip, the smallest step RTF can write here.
    EXPECT_NEAR(is.paper->width(), was.paper->width(), 0.05);
    EXPECT_NEAR(is.paper->height(), was.paper->height(), 0.05);
    EXPECT_NEAR(is.margins->left(), was.margins->left(), 0.05);
    EXPECT_NEAR(is.margins->bottom(), was.margins->bottom(), 0.05);
    QTextDocument header, footer;
    header.setHtml(is.headerHtml);
    footer.setHtml(is.footerHtml);
    EXPECT_EQ(header.toPlainText(), QStringLiteral("Sample header"));
    EXPECT_EQ(footer.toPlainText(), QStringLiteral("Page %1 of %2")
                                        .arg(QChar(PageFrame::pageNumberField))
                                        .arg(QChar(PageFrame::pageCountField)));
    // In the document the fields are marker characters. They must be written as real fields, or
    // other programs would show a fixed character and not the page's number.
    EXPECT_NE(written.find("{\\field{\\*\\fldinst PAGE}"), std::string::npos);
    EXPECT_NE(written.find("{\\field{\\*\\fldinst NUMPAGES}"), std::string::npos);
}

TEST_F(RtfWrittenBack, ParagraphLayoutStays) {
    const QTextBlockFormat spaced = blockFormatOf(back, QStringLiteral("Spaced indented"));
    EXPECT_NEAR(spaced.leftMargin(), 28.35 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.rightMargin(), 42.5 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.textIndent(), 14.15 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(spaced.topMargin(), 14.15 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_EQ(blockFormatOf(back, QStringLiteral("Second page")).pageBreakPolicy(),
              QTextFormat::PageBreak_AlwaysBefore);
    const QTextBlockFormat hebrew = blockFormatOf(back, QStringLiteral("שלום"));
    EXPECT_EQ(hebrew.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(hebrew.alignment() & (Qt::AlignLeft | Qt::AlignAbsolute),
              Qt::AlignLeft | Qt::AlignAbsolute);
    // List items keep their level's indent, with the marker as text hanging in it.
    const QTextBlockFormat inner = blockFormatOf(back, QStringLiteral("Inner letter"));
    // Each level is 18 points deep, so a second-level item stands at 36 and a first-level one at
    // 18. The negative first-line indent of 18 points pulls the marker back into that space.
    EXPECT_NEAR(inner.leftMargin(), 36 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(inner.textIndent(), -18 * QtLengths::pixelsPerPoint, 0.01);
    EXPECT_NEAR(blockFormatOf(back, QStringLiteral("Second number")).leftMargin(),
                18 * QtLengths::pixelsPerPoint, 0.01);
    // The marker comes back as part of the text, so in the written RTF the item is a plain
    // paragraph and no list.
    EXPECT_NE(plainOf(back).find("a) Inner letter"), std::string::npos);
}

// One alignment as Qt holds it and the RTF word it must become in a right-to-left paragraph.
struct Alignment {
    const char* name;
    Qt::Alignment qt;
    const char* word;
};

class RightToLeftAlignment : public testing::TestWithParam<Alignment> {};

// Qt's left and right are the line's start and end in right-to-left text; RTF's are the page's.
TEST_P(RightToLeftAlignment, IsWrittenAsThePageSide) {
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextBlockFormat format;
    format.setLayoutDirection(Qt::RightToLeft);
    format.setAlignment(GetParam().qt);
    cursor.setBlockFormat(format);
    cursor.insertText(QStringLiteral("שלום"));
    const std::string rtf = RtfWriter::bytes(text);
    // The word has to follow \rtlpar directly, and the space after it ends the control word, so a
    // change in the order the writer puts them in breaks this search.
    EXPECT_NE(rtf.find(std::string("\\rtlpar") + GetParam().word + ' '), std::string::npos) << rtf;
}

// A bare AlignLeft is the start of the line, on the right in Hebrew, so it gives \qr. With
// AlignAbsolute it means the page's left and gives \ql. Centre is the same in both directions.
INSTANTIATE_TEST_SUITE_P(
    Rtf, RightToLeftAlignment,
    testing::Values(Alignment{"Start", Qt::AlignLeft, "\\qr"},
                    Alignment{"End", Qt::AlignRight, "\\ql"},
                    Alignment{"PageLeft", Qt::AlignLeft | Qt::AlignAbsolute, "\\ql"},
                    Alignment{"PageRight", Qt::AlignRight | Qt::AlignAbsolute, "\\qr"},
                    Alignment{"Centre", Qt::AlignHCenter, "\\qc"}),
    [](const testing::TestParamInfo<Alignment>& info) { return std::string(info.param.name); });

TEST(RtfWriter, HeaderPictureIsWrittenInTheHeader) {
    QImage logo(6, 3, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    QTextDocument text;
    text.setPlainText(QStringLiteral("body"));
    PageFrame frame;
    // The picture sits in the header's HTML as a data address, so the writer has to take it from
    // there and not from the body's resources. It is shown at 30 by 15 but has 6 by 3 pixels, so
    // the two sizes can't be mixed up unnoticed.
    frame.headerHtml = QStringLiteral(
                           "<p>logo <img src=\"data:image/png;base64,%1\" width=\"30\" "
                           "height=\"15\"></p>")
                           .arg(QString::fromLatin1(png.toBase64()));
    setPageFrame(text, frame);
    const std::string rtf = RtfWriter::bytes(text);
    QTextDocument back;
    RtfReader::read(rtf, back);
    QTextDocument header;
    header.setHtml(pageFrameOf(back).headerHtml);
    // Only the first four characters are compared, because the picture itself also takes up a
    // character in the plain text.
    EXPECT_EQ(header.toPlainText().trimmed().left(4), QStringLiteral("logo"));
    const auto pictures = picturesOf(header);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].width(), 30, 0.01);
    EXPECT_EQ(header.resource(QTextDocument::ImageResource, QUrl(pictures[0].name()))
                  .value<QImage>()
                  .size(),
              QSize(6, 3));
}

TEST(RtfWriter, JpegPictureIsWrittenAsJpeg) {
    QImage photo(64, 32, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG"));
    QTextDocument text;
    // The resource is the encoded JPEG and not a decoded image. The name given to the picture
    // below must equal this address, or the two aren't connected.
    text.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("photo:1")), jpeg);
    QTextCursor cursor(&text);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("photo:1"));
    picture.setWidth(96);
    picture.setHeight(48);
    cursor.insertText(QStringLiteral("Photo "));
    cursor.insertImage(picture);
    const std::string rtf = RtfWriter::bytes(text);
    // 96 by 48 pixels show an inch by half an inch.
    EXPECT_NE(rtf.find("\\jpegblip\\picw64\\pich32\\picwgoal1440\\pichgoal720"), std::string::npos)
        << rtf.substr(0, 400);
    QTextDocument back;
    RtfReader::read(rtf, back);
    const auto pictures = picturesOf(back);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].width(), 96, 0.1);
    const QImage image =
        back.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(64, 32));
}

TEST_F(RtfWrittenBack, LibreOfficePrintsItsPagesTableAndPicture) {
    const std::filesystem::path soffice = programPath("soffice");
    const std::filesystem::path pdftotext = programPath("pdftotext");
    if (soffice.empty() || pdftotext.empty()) {
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed; scripts/setup.sh "
                        "installs them";
    }
    TempFolder folder;
    folder.write("written.rtf", written);
    // The profile is put into the temporary folder, so a LibreOffice already running with the
    // user's own profile can't get in the way and no user settings change the result.
    const ProgramRun convert =
        runProgram(soffice, {"-env:UserInstallation=file://" + (folder / "profile").string(),
                             "--headless", "--convert-to", "pdf", "--outdir",
                             folder.path().string(), (folder / "written.rtf").string()});
    ASSERT_EQ(convert.exitStatus, 0) << convert.standardError;
    const std::string pdf = (folder / "written.pdf").string();
    // pdfinfo and pdfimages come with poppler-utils, as pdftotext does, which is why only the
    // latter is looked for above.
    const ProgramRun info = runProgram(programPath("pdfinfo"), {pdf});
    // The spaces are those pdfinfo prints to line up its values, so they are part of the match.
    EXPECT_NE(info.standardOutput.find("Pages:           2"), std::string::npos)
        << info.standardOutput;
    // The page's width in points: 15 cm / 2.54 * 72 is about 425.2.
    EXPECT_NE(info.standardOutput.find("425.19"), std::string::npos) << info.standardOutput;
    const ProgramRun images = runProgram(programPath("pdfimages"), {"-list", pdf});
    // The listing gives each image's width and height in pixels, which shows that the picture
    // reached the PDF at its original 40 by 20.
    EXPECT_NE(images.standardOutput.find(" 40    20 "), std::string::npos) << images.standardOutput;
    // -layout keeps text that stands side by side on one line. The table patterns below depend on
    // that, as they look for the cells of a row with spaces between them.
    const ProgramRun layout = runProgram(pdftotext, {"-layout", pdf, "-"});
    const std::string& rows = layout.standardOutput;
    for (const char* expected : {"Sample header", "Page 1 of 2", "Page 2 of 2"}) {
        EXPECT_NE(rows.find(expected), std::string::npos) << expected << " in:\n" << rows;
    }
    // The table's rows: the wide head beside the third cell, the tall cell beside Alpha.
    EXPECT_TRUE(std::regex_search(rows, std::regex("Wide head +Third"))) << rows;
    EXPECT_TRUE(std::regex_search(rows, std::regex("Tall cell +Alpha +Beta"))) << rows;
    // The last row starts with spaces because the tall cell to its left has its text beside Alpha,
    // one row up.
    EXPECT_TRUE(std::regex_search(rows, std::regex("\n +Gamma +Delta"))) << rows;
    // The page break puts the second page's text after the first footer.
    EXPECT_LT(rows.find("Page 1 of 2"), rows.find("Second page text"));
}

}  // namespace
}  // namespace kelvo::test
