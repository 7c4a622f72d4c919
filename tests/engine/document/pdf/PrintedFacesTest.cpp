// The faces a document names print in that face, or in one with the same metrics.

#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>
#include <string>

#include "tests/engine/document/PrintedText.h"
#include "tests/support/RunProgram.h"

namespace kelvo::test {
namespace {

class PrintedFaces : public PrintedPdfTest {};

// The fonts the PDF embeds, as pdffonts lists them.
std::string fontsOf(const std::filesystem::path& pdf) {
    return runProgram("/usr/bin/pdffonts", {pdf.string()}).standardOutput;
}

struct FaceCase {
    const char* named;
    const char* printedAs;  // the face itself, or its metric-compatible stand-in
};

TEST_F(PrintedFaces, EachNamedFacePrintsInItselfOrItsMetricTwin) {
    const FaceCase cases[] = {
        {"Times New Roman", "LiberationSerif"},
        {"Arial", "LiberationSans"},
        {"Courier New", "LiberationMono"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
        {"DejaVu Serif", "DejaVuSerif"},
    };
    for (const FaceCase& face : cases) {
        SCOPED_TRACE(face.named);
        QTextDocument text;
        text.setHtml(QStringLiteral("<p style=\"font-family: '%1'\">Words in a named face</p>")
                         .arg(QString::fromLatin1(face.named)));
        const auto pdf = printed(text, folder_.path(), std::string(face.printedAs) + ".pdf");
        EXPECT_NE(fontsOf(pdf).find(face.printedAs), std::string::npos) << fontsOf(pdf);
    }
}

// Chinese prints in the shipped CJK face, not as missing-glyph boxes.
TEST_F(PrintedFaces, ChineseFindsTheShippedCjkFace) {
    QTextDocument text;
    text.setHtml(QStringLiteral(u"<p>Hello 你好世界</p>"));
    const auto pdf = printed(text, folder_.path());
    EXPECT_NE(fontsOf(pdf).find("CJK"), std::string::npos) << fontsOf(pdf);
    EXPECT_NE(pdfText(pdf).find("你好世界"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
