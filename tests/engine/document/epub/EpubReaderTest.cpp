// EPUB books read in their spine's order through the HTML reader, with the pictures and style
// sheets the book holds and nothing from elsewhere.

#include <gtest/gtest.h>

#include <QFont>
#include <QTextCursor>

#include "EpubFixtures.h"
#include "engine/core/ConvertError.h"
#include "engine/document/DocumentConverter.h"
#include "engine/document/epub/EpubBook.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Reads small books made at test time and checks the text, pictures and failure messages that come
// out. The two helpers write manifest and spine entries, which epubBytes packs with the chapters;
// an id must be the same in both for a chapter to be found. Most tests go through the whole reader
// by way of a file in a temporary folder, while the last opens EpubBook directly on an archive so
// that it can set a small byte budget.
std::string item(const std::string& id, const std::string& href,
                 const std::string& type = "media-type=\"application/xhtml+xml\"") {
    return "<item id=\"" + id + "\" href=\"" + href + "\" " + type + "/>";
}

std::string itemref(const std::string& id) {
    return "<itemref idref=\"" + id + "\"/>";
}

TEST(EpubReader, ChaptersFollowTheSpineWithTheirStructure) {
    TempFolder folder;
    // The manifest lists the second chapter first; the spine decides.
    const auto book = folder.write(
        "book.epub",
        epubBytes(item("two", "text/two.xhtml") + item("one", "text/one.xhtml") +
                      item("nav", "nav.xhtml"),
                  itemref("one") + itemref("two"),
                  {{"OEBPS/text/one.xhtml",
                    chapterXhtml("<section><h1>Chapter One</h1><p>First <b>words</b>.</p>"
                                 "<ul><li>apple</li><li>pear</li></ul></section>")},
                   {"OEBPS/text/two.xhtml",
                    chapterXhtml("<h2>Chapter Two</h2><table><tr><td>cell a</td><td>cell b</td>"
                                 "</tr></table><p>The end.</p>")},
                   {"OEBPS/nav.xhtml", chapterXhtml("<p>Not in the spine</p>")}},
                  "<dc:title>Small Book</dc:title>"));
    const auto text = readRich(book);
    const std::string plain = plainOf(*text);
    // The match runs across the chapter border: the last list item and the next heading must stand
    // on lines of their own, with nothing in between.
    EXPECT_NE(plain.find("Chapter One\nFirst words.\n• apple\n• pear\nChapter Two"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find("The end."), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Not in the spine"), std::string::npos) << plain;
    EXPECT_EQ(headingLevelOf(*text, "Chapter One"), 1);
    EXPECT_EQ(headingLevelOf(*text, "Chapter Two"), 2);
    // The second chapter starts a paragraph of its own, outside the first one's list.
    EXPECT_EQ(blockWith(*text, "Chapter Two").textList(), nullptr);
    // Being inside a table at "cell b" shows that the table was kept as one and not flattened to
    // text.
    EXPECT_NE(QTextCursor(blockWith(*text, "cell b")).currentTable(), nullptr);
    EXPECT_TRUE(formatOf(*text, "words").font().bold());
    EXPECT_EQ(text->metaInformation(QTextDocument::DocumentTitle).toStdString(), "Small Book");
}

TEST(EpubReader, PicturesAndStyleSheetsComeOnlyFromInsideTheBook) {
    TempFolder folder;
    // A picture and a style sheet beside the book: a book that names them must not reach them.
    const auto outsidePicture = folder.write("outside.png", bluePng(30, 20));
    // Had this sheet been loaded, "Quiet" would be bold; the check at the end of the test relies
    // on that.
    folder.write("outside.css", ".quiet { font-weight: bold }");
    // Nine pictures are named and two of them are in the book, one as an img and one inside the
    // SVG. The others try a path beside the book, a device, a file address, an absolute path and a
    // network address.
    const std::string pictures =
        "<p>Pictures</p><img src=\"../images/in.png\"/>"
        // A cover page's SVG image, as calibre writes one.
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<image width=\"8\" height=\"6\" xlink:href=\"../images/in.png\"/>"
        "<image xlink:href=\"../../outside.png\"/></svg>"
        "<img src=\"../../outside.png\"/><img src=\"../../../../../../../../dev/zero\"/>"
        "<img src=\"file://" +
        outsidePicture.string() + "\"/><img src=\"" + outsidePicture.string() +
        "\"/><img src=\"http://127.0.0.1:9/x.png\"/><img src=\"/dev/zero\"/>"
        "<p class=\"loud\">Loud</p><p class=\"quiet\">Quiet</p>";
    // The chapter lies in OEBPS/text, so "../" leads to OEBPS, where the picture and the style
    // sheet are, and "../../" to the book's root, which holds no outside.png or outside.css.
    const auto book = folder.write(
        "book.epub",
        epubBytes(
            item("c", "text/c.xhtml") + item("p", "images/in.png", "media-type=\"image/png\""),
            itemref("c"),
            {{"OEBPS/text/c.xhtml",
              chapterXhtml(
                  pictures,
                  "<link rel=\"stylesheet\" type=\"text/css\" href=\"../style/book.css\"/>"
                  "<link rel=\"stylesheet\" type=\"text/css\" href=\"../../outside.css\"/>")},
             {"OEBPS/images/in.png", bluePng(8, 6)},
             {"OEBPS/style/book.css", ".loud { font-weight: bold }"}}));
    // As the converter reads it: files in the book's own folder would be allowed to a page.
    ResourceLimitedDocument text;
    // Allowing the folder makes the check strict: the document itself would now load outside.png,
    // so it is the EPUB reading that has to refuse it.
    text.allowFilesIn(folder.path());
    readDocument(book, text);
    // Has to run after reading and before counting, since pictures that could not be loaded would
    // otherwise still be in the text.
    text.removeMissingPictures();
    const std::vector<QTextImageFormat> shown = picturesOf(text);
    ASSERT_EQ(shown.size(), 2u);
    // Both references resolve to one path inside the book, so they share one name and one
    // resource.
    EXPECT_EQ(shown[0].name().toStdString(), "epub:OEBPS/images/in.png");
    EXPECT_EQ(shown[1].name().toStdString(), "epub:OEBPS/images/in.png");
    const QImage image =
        text.resource(QTextDocument::ImageResource, QUrl(shown[0].name())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_TRUE(formatOf(text, "Loud").font().bold());
    EXPECT_FALSE(formatOf(text, "Quiet").font().bold());
}

TEST(EpubReader, DamagedBooksSayWhatIsWrong) {
    const std::string chapter = item("c", "c.xhtml");
    // A book that reads well, cut in half below to make the truncated one.
    const std::string good =
        epubBytes(chapter, itemref("c"), {{"OEBPS/c.xhtml", chapterXhtml("<p>Text</p>")}});
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Half a book still begins like a zip but has lost the directory at its end, so its message
    // differs from the one for plain text. The bomb is 65 MB of spaces, one more than the limit,
    // and packs to very little. The entity book is refused for its declarations, although "&b;"
    // would grow to just 32 letters.
    const Case cases[] = {
        {"not-a-zip.epub", "This is a shopping list, not a book.\n",
         "This EPUB book is damaged: it isn't a zip archive"},
        {"truncated.epub", good.substr(0, good.size() / 2),
         "This document is damaged: its zip container can't be read"},
        {"no-container.epub",
         zipBytes({{"mimetype", "application/epub+zip"}, {"OEBPS/c.xhtml", "<p>x</p>"}}),
         "This EPUB book is damaged: it doesn't say where its contents are"},
        {"container-outside.epub",
         zipBytes({{"mimetype", "application/epub+zip"},
                   {"META-INF/container.xml",
                    "<container><rootfiles><rootfile full-path=\"../x.opf\"/></rootfiles>"
                    "</container>"}}),
         "This EPUB book is damaged: it doesn't say where its contents are"},
        {"no-package.epub",
         zipBytes({{"mimetype", "application/epub+zip"},
                   {"META-INF/container.xml",
                    "<container><rootfiles><rootfile full-path=\"gone.opf\"/></rootfiles>"
                    "</container>"}}),
         "This EPUB book is damaged: its list of contents is missing"},
        {"no-chapters.epub", epubBytes(chapter, "", {{"OEBPS/c.xhtml", "<p>x</p>"}}),
         "This EPUB book is damaged: it lists no chapters"},
        {"bomb.epub",
         epubBytes(chapter, itemref("c"),
                   {{"OEBPS/c.xhtml", std::string(std::size_t{65} << 20, ' ')}}),
         "This document is too large to open: a part of it unpacks to more than 64 MB"},
        {"entities.epub",
         zipBytes({{"mimetype", "application/epub+zip"},
                   {"META-INF/container.xml",
                    "<!DOCTYPE c [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                    "<container><rootfiles><rootfile full-path=\"&b;\"/></rootfiles>"
                    "</container>"}}),
         "This document holds XML declarations that I don't accept"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(readFailure(folder.write(c.name, c.bytes)), c.message) << c.name;
    }
}

TEST(EpubReader, OneBudgetOfBytesCoversTheWholeBook) {
    // Four chapters of 300 bytes each: within 1000 bytes each, not together.
    std::vector<EpubPart> parts;
    std::string manifest, spine;
    for (int n = 0; n < 4; ++n) {
        const std::string id = "c" + std::to_string(n);
        manifest += item(id, id + ".xhtml");
        spine += itemref(id);
        // The four chapters come to 1200 bytes before the container and package document are
        // counted, so a budget of 1000 is too small and 2000 leaves room.
        parts.push_back({"OEBPS/" + id + ".xhtml", std::string(300, ' ')});
    }
    const auto archive = ZipArchive::open(epubBytes(manifest, spine, parts));
    ASSERT_TRUE(archive);
    try {
        // The constructor itself must throw, before a chapter is asked for. FAIL leaves the test
        // without an exception, so the handler below does not catch it.
        EpubBook book(*archive, 1000);
        FAIL() << "a book over its budget was opened";
    } catch (const ConvertError& error) {
        // The limit is stated in whole megabytes, and 1000 bytes round down to 0.
        EXPECT_EQ(std::string(error.what()),
                  "This EPUB book is too large to open: it unpacks to more than 0 MB");
    }
    // Within the budget, each part read spends it.
    EpubBook book(*archive, 2000);
    EXPECT_TRUE(book.part("OEBPS/c0.xhtml"));
    // Reading the same part again costs its 300 bytes again. After c0 at most 1700 bytes are left,
    // enough for five more reads, so the sixth at the latest must throw; eight leave a margin.
    EXPECT_THROW(
        {
            for (int n = 0; n < 8; ++n) {
                book.part("OEBPS/c1.xhtml");
            }
        },
        ConvertError);
}

}  // namespace
}  // namespace kelvo::test
