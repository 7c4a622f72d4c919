// Flat OpenDocument texts read as the OpenDocument reader reads a package: LibreOffice's flat
// copy of a document reads like the document, and its pictures come from the file itself.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTextCursor>

#include "engine/document/DocumentConverter.h"
#include "engine/document/fodt/FlatOdtReader.h"
#include "engine/document/model/PageFrame.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

/// A flat document of `body`, a picture of `picture` bytes inside its one frame.
std::string flatDocument(const std::string& body, const std::string& picture = "") {
    std::string frame;
    // Without picture bytes the frame is left out altogether, so the damaged-file tests start from
    // plain text.
    if (!picture.empty()) {
        frame =
            "<text:p><draw:frame svg:width=\"1in\" svg:height=\"0.5in\"><draw:image>\n"
            "  <office:binary-data>" +
            QByteArray::fromStdString(picture).toBase64(QByteArray::Base64Encoding).toStdString() +
            "</office:binary-data>\n</draw:image></draw:frame></text:p>";
    }
    // The mimetype attribute on the root says that this is a text; the spreadsheet case below
    // differs in it and is refused.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.3\" "
           "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
           "<office:body><office:text>" +
           body + frame + "</office:text></office:body></office:document>";
}

// LibreOffice converts a stored package to its flat form, and both are read and compared with each
// other. No expected text is written down here, so the package reader's result is the measure for
// the flat one.
TEST(FlatOdtReader, LibreOfficesFlatCopyReadsLikeTheDocument) {
    const std::filesystem::path soffice = programPath("soffice");
    if (soffice.empty()) {
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/setup.sh installs it";
    }
    TempFolder folder;
    const std::filesystem::path odt = dataFile("documents/lo_structure.odt");
    const ProgramRun run = runProgram(
        soffice, {"-env:UserInstallation=file://" + (folder / "profile").string(), "--headless",
                  "--convert-to", "fodt", "--outdir", folder.path().string(), odt.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const std::filesystem::path flat = folder / "lo_structure.fodt";
    // Checked before reading, so that a file which is not recognised stops the test here and not
    // as a puzzling difference in the text.
    ASSERT_TRUE(FlatOdtReader::looksLikeFlatOdt(contentOf(flat)));
    const auto fromFlat = readRich(flat);
    const auto fromPackage = readRich(odt);
    EXPECT_EQ(plainOf(*fromFlat), plainOf(*fromPackage));
    EXPECT_EQ(headingLevelOf(*fromFlat, "Quarterly"), headingLevelOf(*fromPackage, "Quarterly"));
    // The picture LibreOffice embedded as base64 is drawn at the frame's size.
    const std::vector<QTextImageFormat> flatPictures = picturesOf(*fromFlat);
    const std::vector<QTextImageFormat> packagePictures = picturesOf(*fromPackage);
    ASSERT_EQ(flatPictures.size(), packagePictures.size());
    // Two empty lists would have equal sizes; this makes sure there is a first picture to compare.
    ASSERT_FALSE(flatPictures.empty());
    EXPECT_NEAR(flatPictures[0].width(), packagePictures[0].width(), 0.5);
    const PageFrame flatFrame = pageFrameOf(*fromFlat);
    const PageFrame packageFrame = pageFrameOf(*fromPackage);
    // Just the presence of a header is checked, while paper and margins must match exactly.
    EXPECT_FALSE(flatFrame.headerHtml.isEmpty());
    EXPECT_EQ(flatFrame.paper, packageFrame.paper);
    EXPECT_EQ(flatFrame.margins, packageFrame.margins);
    EXPECT_EQ(fromFlat->metaInformation(QTextDocument::DocumentTitle),
              fromPackage->metaInformation(QTextDocument::DocumentTitle));
}

TEST(FlatOdtReader, EmbeddedPictureIsShownFromTheFileItself) {
    TempFolder folder;
    const auto file =
        folder.write("note.fodt", flatDocument("<text:h text:outline-level=\"2\">Heading</text:h>"
                                               "<text:p>Body text.</text:p>",
                                               bluePng(16, 8)));
    const auto text = readRich(file);
    EXPECT_EQ(headingLevelOf(*text, "Heading"), 2);
    const std::vector<QTextImageFormat> pictures = picturesOf(*text);
    ASSERT_EQ(pictures.size(), 1u);
    // The resource is looked up by the name the picture has in the text. It must be the 16 by 8
    // bitmap itself, whatever size the frame asks for.
    const QImage image =
        text->resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(16, 8));
    // A flat document under another document's name is known by its content.
    const auto renamed = folder.write("note.doc", contentOf(file));
    // The name now ends in .doc, so an equal text shows that the content decided which reader was
    // used.
    EXPECT_EQ(plainOf(*readRich(renamed)), plainOf(*text));
}

// Each damaged file must fail with one exact message. XML that can't be parsed and XML that is
// well formed but no OpenDocument text are told apart, and too deep nesting has a message of its
// own.
TEST(FlatOdtReader, DamagedFilesSayWhatIsWrong) {
    const std::string good = flatDocument("<text:p>Text</text:p>");
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The entity case puts a new prolog before the root element and cuts off the old one, because
    // an XML declaration may stand just at the very start. Its entities are never used in the
    // body, yet the file is refused.
    const Case cases[] = {
        {"truncated.fodt", good.substr(0, good.size() / 2),
         "This flat OpenDocument text is damaged: its XML is malformed"},
        {"random.fodt", "\x01\x02 not xml at all",
         "This flat OpenDocument text is damaged: its XML is malformed"},
        {"spreadsheet.fodt",
         "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\"/>",
         "This flat OpenDocument text is damaged: it isn't an OpenDocument text"},
        {"page.fodt", "<html><body><p>A web page</p></body></html>",
         "This flat OpenDocument text is damaged: it isn't an OpenDocument text"},
        {"entities.fodt",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>" +
             good.substr(good.find("<office:document")),
         "This flat OpenDocument text is damaged: its XML is malformed"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(readFailure(folder.write(c.name, c.bytes)), c.message) << c.name;
    }
    // The 600 spans go in right before the word "Text", inside the paragraph, and are never
    // closed. The expected message is still the one about depth, so the limit has to stop the
    // reading before the parser meets the first end tag that doesn't match.
    std::string deep = good;
    std::string spans;
    for (int level = 0; level < 600; ++level) {
        spans += "<text:span>";
    }
    deep.insert(deep.find("Text"), spans);
    EXPECT_EQ(readFailure(folder.write("nested.fodt", deep)),
              "This document is nested too deeply to read");
}

}  // namespace
}  // namespace kelvo::test
