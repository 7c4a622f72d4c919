// The reader goes by the content, whatever the file is called.

#include <gtest/gtest.h>

#include <QFont>
#include <memory>

#include "RichTextQueries.h"
#include "engine/document/io/ZipArchive.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WebArchiveFixture.h"

namespace kelvo::test {
namespace {

using test::webArchiveBytes;

// A small ODT body whose white space is part of the test. The two spaces in "Title  here" must
// collapse to one, while text:s with a count of 2 must give two real spaces, so the link line ends
// in "a link  end". The list style numbers with "1" and the suffix ".", which gives "1. first" and
// "2. second".
const char* const odtContent = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink">
<office:automatic-styles>
 <style:style style:name="B" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 <text:list-style style:name="N"><text:list-level-style-number text:level="1" style:num-format="1" style:num-suffix="."/></text:list-style>
</office:automatic-styles>
<office:body><office:text>
 <text:h text:outline-level="2">Title  here</text:h>
 <text:p>Plain <text:span text:style-name="B">strong</text:span> and <text:a xlink:href="https://example.org/">a link</text:a><text:s text:c="2"/>end</text:p>
 <text:list text:style-name="N"><text:list-item><text:p>first</text:p></text:list-item><text:list-item><text:p>second</text:p></text:list-item></text:list>
</office:text></office:body></office:document-content>)";

// One file whose name and content are set separately. The text is compared with the whole plain
// text, not searched for in it. The bytes come from a function, so a row's content is built when
// its test runs, not when the table is initialized.
struct DetectionCase {
    const char* name;
    const char* fileName;
    std::function<std::string()> bytes;
    const char* text;
    const char* boldWord;  // nullptr: not checked
};

// In the first four rows the extension disagrees with the content; the web archive rows vary the
// inner encoding and type instead.
const DetectionCase detectionCases[] = {
    {"DocThatIsRtf", "letter.doc", [] { return std::string("{\\rtf1\\ansi Hello {\\b world}}"); },
     "Hello world", "world"},
    {"DocThatIsHtml", "page.doc",
     [] { return std::string("<html><body><p>Hi <b>there</b></p></body></html>"); }, "Hi there",
     "there"},
    {"HtmlInLatin1", "page.doc",
     [] {
         // The byte E9 is "é" in Latin-1 but not valid UTF-8 on its own, so the declared charset
         // has to be used. A hex escape swallows following hex digits; here "<" ends it.
         return std::string(
             "<html><head><meta charset=\"iso-8859-1\"></head><body>caf\xE9</body></html>");
     },
     "café", nullptr},
    {"DocxThatIsOdt", "notes.docx",
     [] {
         // DOCX and ODT are both zip files, so the container alone can't tell them apart; the
         // entries have to.
         return zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"},
                          {"content.xml", odtContent}});
     },
     "Title here\nPlain strong and a link  end\n1. first\n2. second", "strong"},
    {"WebArchiveInWindows1252", "page.webarchive",
     [] { return webArchiveBytes("<p>Caf\xE9 <b>cr\xE8me</b></p>", "windows-1252", "text/html"); },
     "Café crème", "crème"},
    {"WebArchiveOfPlainText", "notes.webarchive",
     [] { return webArchiveBytes("line one\nline two", "utf-8", "text/plain"); },
     "line one\nline two", nullptr},
};

class ReaderDetection : public testing::TestWithParam<DetectionCase> {};

TEST_P(ReaderDetection, ReadsWhatTheContentIs) {
    const DetectionCase& c = GetParam();
    // Must live until the read is done, as it holds the file being read.
    TempFolder folder;
    const auto text = readRich(folder.write(c.fileName, c.bytes()));
    // Equality also catches stray blank lines, markup or extra spaces that a substring search
    // would miss.
    EXPECT_EQ(plainOf(*text), c.text);
    if (c.boldWord) {
        EXPECT_GE(formatOf(*text, QString::fromUtf8(c.boldWord)).fontWeight(), QFont::Bold);
    }
}

INSTANTIATE_TEST_SUITE_P(Detection, ReaderDetection, testing::ValuesIn(detectionCases),
                         [](const testing::TestParamInfo<DetectionCase>& info) {
                             // Row names are used as they are, so they must be unique and made of
                             // letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The same content as the DocxThatIsOdt row, now under its own extension, checked for what plain
// text can't show: the outline level and the link target.
TEST(ReaderDetection, OdtKeepsHeadingsAndLinks) {
    TempFolder folder;
    const auto text = readRich(
        folder.write("notes.odt", zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"},
                                            {"content.xml", odtContent}})));
    EXPECT_EQ(headingLevelOf(*text, QStringLiteral("Title")), 2);
    EXPECT_EQ(formatOf(*text, QStringLiteral("a link")).anchorHref().toStdString(),
              "https://example.org/");
}

// The reader is given the path of the bundle, which is a directory, and has to find the RTF inside
// it by itself.
TEST(ReaderDetection, RtfdBundleIsReadFromItsTxtRtf) {
    TempFolder folder;
    const std::filesystem::path bundle = folder / "note.rtfd";
    std::filesystem::create_directory(bundle);
    folder.write("note.rtfd/TXT.rtf", "{\\rtf1\\ansi {\\i slanted} text}");
    const auto text = readRich(bundle);
    EXPECT_EQ(plainOf(*text), "slanted text");
    EXPECT_TRUE(formatOf(*text, QStringLiteral("slanted")).fontItalic());
}

}  // namespace
}  // namespace kelvo::test
