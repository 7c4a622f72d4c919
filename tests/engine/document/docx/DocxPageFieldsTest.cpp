// Page fields in a Word document's footer, however the field is written, print the page's
// number.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <string>

#include "DocxFixtures.h"
#include "engine/document/model/PageFrame.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// `name` becomes the end of the test's name, so it may hold only letters, digits and underscores,
// and must differ from case to case.
struct FieldCase {
    const char* name;
    std::string runs;  // of the footer's paragraph, after "Page "
};

// A complex field is a series of runs: "begin", the instruction, optionally "separate" and a
// result, then "end".
std::string fieldCharacter(const char* type) {
    return std::string("<w:r><w:fldChar w:fldCharType=\"") + type + "\"/></w:r>";
}

const std::string instruction = "<w:r><w:instrText> PAGE </w:instrText></w:r>";

class DocxPageFields : public ::testing::TestWithParam<FieldCase> {
  protected:
    TempFolder folder_;
};

TEST_P(DocxPageFields, TheFooterHoldsThePageNumberField) {
    // The footer is a part of its own, so it declares the w prefix again. Without
    // xml:space="preserve" the blank after "Page" could be dropped.
    const std::string footer =
        "<?xml version=\"1.0\"?><w:ftr "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p>"
        "<w:r><w:t xml:space=\"preserve\">Page </w:t></w:r>" +
        GetParam().runs + "</w:p></w:ftr>";
    // The id has to match the r:id of the footer reference below. The target is relative to the
    // word folder, hence the part name word/footer1.xml.
    const std::string relationship =
        "<Relationship Id=\"rIdF\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
        "Target=\"footer1.xml\"/>";
    const std::string body =
        "<w:p><w:r><w:t>Body text</w:t></w:r></w:p><w:sectPr>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdF\"/></w:sectPr>";
    const auto file =
        folder_.write("fields.docx", docxWith(body, relationship, {{"word/footer1.xml", footer}}));
    const auto text = readRich(file);
    QTextDocument printed;
    // Reading the HTML back as plain text keeps the check free of how the footer is marked up. The
    // old result must be gone: "Page 9" fails here.
    printed.setHtml(pageFrameOf(*text).footerHtml);
    EXPECT_EQ(printed.toPlainText().trimmed(),
              QStringLiteral("Page ") + QChar(PageFrame::pageNumberField));
}

// Two of the cases carry 9 as a stored result, a number that would show up if the result were
// kept.
INSTANTIATE_TEST_SUITE_P(
    EachForm, DocxPageFields,
    ::testing::Values(
        // Word: the number it last printed as the result, replaced by the field.
        FieldCase{"WithResult", fieldCharacter("begin") + instruction + fieldCharacter("separate") +
                                    "<w:r><w:t>9</w:t></w:r>" + fieldCharacter("end")},
        // python-docx and other writers: no result at all.
        FieldCase{"WithoutResult", fieldCharacter("begin") + instruction + fieldCharacter("end")},
        FieldCase{"Simple",
                  "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>9</w:t></w:r>"
                  "</w:fldSimple>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::test
