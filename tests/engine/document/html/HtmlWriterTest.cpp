// The HTML writer keeps what a table's cells look like (each edge's border and padding) and a
// run's face with the generic family of its kind, so that a browser without the face still
// shows serif text with serifs.

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "engine/document/html/HtmlWriter.h"

namespace kelvo::test {
namespace {

QString htmlOf(const QTextDocument& text) {
    return QString::fromStdString(HtmlWriter::bytes(text));
}

// Checks the cell twice: first the CSS text that is written, then the values Qt gets when it reads
// that text back. The second step catches CSS that is present but attached to the wrong element.
TEST(HtmlWriter, CellsKeepTheirBordersAndPaddingThroughABrowsersReading) {
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextTable* table = cursor.insertTable(1, 2);
    // Each edge is set on its own, so a writer that used one border or one padding for the whole
    // cell would fail. The bottom edge has no width and no style, and must be written out as
    // "none".
    QTextTableCellFormat ruled;
    ruled.setTopBorder(2);
    ruled.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    ruled.setTopBorderBrush(QColor(0xc0, 0x00, 0x00));
    ruled.setBottomBorder(0);
    ruled.setBottomBorderStyle(QTextFrameFormat::BorderStyle_None);
    ruled.setLeftPadding(9);
    ruled.setTopPadding(3);
    table->cellAt(0, 0).setFormat(ruled);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("ruled"));
    // The second cell gets no format, so the table holds a ruled cell next to an ordinary one.
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("plain"));
    const QString html = htmlOf(text);
    for (const char* css : {"border-top: 2px solid #c00000", "border-bottom: none",
                            "padding-left: 9px", "padding-top: 3px"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(css))) << css << " not in\n"
                                                           << html.toStdString();
    }
    // Qt's own reader, like a browser, takes them back.
    QTextDocument read;
    read.setHtml(html);
    QTextTable* again = nullptr;
    for (QTextFrame* frame : read.rootFrame()->childFrames()) {
        // Keeps the first table found. The cast gives null for a child frame that is not a table,
        // and the search then goes on.
        again = again ? again : qobject_cast<QTextTable*>(frame);
    }
    // The table is dereferenced next, so a page read back without one must end the test here.
    ASSERT_NE(again, nullptr);
    // The cell's format comes back as a general character format and must be converted before
    // borders and padding can be asked for.
    const QTextTableCellFormat back = again->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(back.topBorder(), 2);
    EXPECT_DOUBLE_EQ(back.leftPadding(), 9);
    EXPECT_EQ(back.topBorderBrush().color(), QColor(0xc0, 0x00, 0x00));
}

// Builds a new document for each face, so that no earlier run can supply the text searched for.
TEST(HtmlWriter, FacesFallBackToTheirGenericFamily) {
    struct Case {
        const char* family;
        bool fixedPitch;
        const char* generic;
    };
    // The name alone often does not tell the kind: Georgia and Cambria have serifs without saying
    // so. "DejaVu Sans Mono" contains "Sans" and must still give monospace, so the fixed-pitch
    // test has to win over the sans-serif one.
    const Case cases[] = {{"Times New Roman", false, "serif"},
                          {"Cambria", false, "serif"},
                          {"DejaVu Serif", false, "serif"},
                          {"Georgia", false, "serif"},
                          {"Arial", false, "sans-serif"},
                          {"DejaVu Sans", false, "sans-serif"},
                          {"Calibri", false, "sans-serif"},
                          {"Courier New", true, "monospace"},
                          // The metric-compatible faces a document's are printed with.
                          {"Tinos", false, "serif"},
                          {"Liberation Serif", false, "serif"},
                          {"Caladea", false, "serif"},
                          {"Carlito", false, "sans-serif"},
                          {"Liberation Sans", false, "sans-serif"},
                          {"Noto Serif", false, "serif"},
                          {"Noto Sans", false, "sans-serif"},
                          {"Book Antiqua", false, "serif"},
                          {"MS Mincho", false, "serif"},
                          // A fixed-pitch face is monospaced whether or not the run says so.
                          {"Courier New", false, "monospace"},
                          {"Liberation Mono", false, "monospace"},
                          {"DejaVu Sans Mono", false, "monospace"}};
    for (const Case& each : cases) {
        QTextDocument text;
        QTextCharFormat format;
        format.setFontFamilies({QString::fromUtf8(each.family)});
        format.setFontFixedPitch(each.fixedPitch);
        QTextCursor(&text).insertText(QStringLiteral("words"), format);
        // The face comes first, in quotes because a name may hold blanks, and the generic family
        // follows as a bare CSS keyword. A quoted "serif" would name a face and not the family.
        const QString expected =
            QStringLiteral("font-family: '%1', %2")
                .arg(QString::fromUtf8(each.family), QString::fromUtf8(each.generic));
        // An expectation rather than an assertion, so one run lists each family that fails.
        EXPECT_TRUE(htmlOf(text).contains(expected)) << each.family;
    }
}

}  // namespace
}  // namespace kelvo::test
