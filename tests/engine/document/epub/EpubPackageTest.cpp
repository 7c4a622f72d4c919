// The package of an EPUB book: addresses resolved inside the book, the spine's order, the
// cover it names.

#include <gtest/gtest.h>

#include "engine/core/ConvertError.h"
#include "engine/document/epub/EpubPackage.h"

namespace kelvo::test {
namespace {

// Checks how a book's container and package document are understood, from strings alone and
// without a zip file. The calls follow the order of reading a book: rootFileOf finds the package
// document's path, and packageOf takes its bytes with that path and gives title, chapters and
// cover. Addresses resolve against the folder of the file that holds them, which insideBook does
// for a single address. An address that leaves the book gives an empty result, while XML that
// can't be accepted throws ConvertError.
TEST(EpubPackage, AddressesResolveInsideTheBookOrNotAtAll) {
    struct Case {
        const char* from;
        const char* href;
        const char* expected;  ///< nullptr: outside the book
    };
    // From the folder OEBPS/text, "../images/a.png" steps up to OEBPS and gives
    // OEBPS/images/a.png, while three steps up from a folder two levels deep would leave the book.
    // The %2F rows need the escapes decoded before the steps are counted. Queries and fragments
    // are cut off, and an address with nothing else left names no file.
    const Case cases[] = {
        {"OEBPS/text/ch1.xhtml", "../images/a.png", "OEBPS/images/a.png"},
        {"OEBPS/text/ch1.xhtml", "a%20b.png#top", "OEBPS/text/a b.png"},
        {"OEBPS/text/ch1.xhtml", "./x/../y.css", "OEBPS/text/y.css"},
        {"OEBPS/content.opf", "ch1.xhtml?q=1", "OEBPS/ch1.xhtml"},
        {"top.opf", "ch.xhtml", "ch.xhtml"},
        {"OEBPS/text/ch1.xhtml", "../../../etc/passwd", nullptr},
        {"OEBPS/text/ch1.xhtml", "..%2F..%2F..%2Fetc%2Fpasswd", nullptr},
        {"OEBPS/ch1.xhtml", "/etc/passwd", nullptr},
        {"OEBPS/ch1.xhtml", "file:///etc/passwd", nullptr},
        {"OEBPS/ch1.xhtml", "http://example.org/a.png", nullptr},
        {"OEBPS/ch1.xhtml", "HTTPS://example.org/a.png", nullptr},
        {"OEBPS/ch1.xhtml", "data:image/png;base64,AAAA", nullptr},
        {"OEBPS/ch1.xhtml", "//example.org/a.png", nullptr},
        {"OEBPS/ch1.xhtml", "..\\..\\secret.png", nullptr},
        {"OEBPS/ch1.xhtml", "", nullptr},
        {"OEBPS/ch1.xhtml", "#note", nullptr},
        {"OEBPS/ch1.xhtml", "folder/", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> got =
            EpubPackage::insideBook(QString::fromUtf8(c.from), QString::fromUtf8(c.href));
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.href;
            EXPECT_EQ(got->toStdString(), c.expected) << c.href;
        } else {
            // The message reads the value of got, which is fine because gtest builds it just when
            // the check fails, and then got has a value.
            EXPECT_FALSE(got.has_value()) << c.href << " gave " << got->toStdString();
        }
    }
}

TEST(EpubPackage, ContainerNamesItsFirstRootFileInsideTheBook) {
    EXPECT_EQ(EpubPackage::rootFileOf("<container><rootfiles><rootfile full-path=\"OPS/book.opf\"/>"
                                      "<rootfile full-path=\"other.opf\"/></rootfiles></container>")
                  .value_or(QString())
                  .toStdString(),
              "OPS/book.opf");
    // Nothing usable to name gives an empty optional; the two throwing cases below are broken XML
    // and a document type with an entity, even one that is not used.
    EXPECT_FALSE(EpubPackage::rootFileOf(
        "<container><rootfiles><rootfile full-path=\"../../etc/x.opf\"/></rootfiles></container>"));
    EXPECT_FALSE(EpubPackage::rootFileOf("<container/>"));
    EXPECT_THROW(EpubPackage::rootFileOf("<container><rootfiles>"), ConvertError);
    EXPECT_THROW(EpubPackage::rootFileOf("<!DOCTYPE x [<!ENTITY a \"b\">]><container/>"),
                 ConvertError);
}

TEST(EpubPackage, SpineOrderDecidesAndOnlyItsPagesInsideTheBookCount) {
    // The elements carry a prefix, so they must be matched without it. The manifest lists b before
    // a, the spine the other way round, and the title has extra spaces and a second title after
    // it.
    const QByteArray opf =
        "<opf:package xmlns:opf=\"http://www.idpf.org/2007/opf\"><opf:metadata>"
        "<dc:title xmlns:dc=\"x\">  The   Title </dc:title><dc:title xmlns:dc=\"x\">Sub</dc:title>"
        "</opf:metadata><opf:manifest>"
        "<opf:item id=\"b\" href=\"text/b.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"a\" href=\"text/a.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"svg\" href=\"pic.svg\" media-type=\"image/svg+xml\"/>"
        "<opf:item id=\"out\" href=\"../../out.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"web\" href=\"http://example.org/c.html\" media-type=\"text/html\"/>"
        "<opf:item id=\"c\" href=\"c.html\" media-type=\"text/html\"/>"
        "</opf:manifest><opf:spine><opf:itemref idref=\"a\"/><opf:itemref idref=\"svg\"/>"
        "<opf:itemref idref=\"missing\"/><opf:itemref idref=\"out\"/><opf:itemref idref=\"web\"/>"
        "<opf:itemref idref=\"b\" linear=\"no\"/><opf:itemref idref=\"c\"/></opf:spine>"
        "</opf:package>";
    const EpubPackage::Package package = EpubPackage::packageOf(opf, "OPS/book.opf");
    EXPECT_EQ(package.title.toStdString(), "The Title");
    std::vector<std::string> chapters;
    for (const QString& chapter : package.chapters) {
        chapters.push_back(chapter.toStdString());
    }
    // Of the seven spine entries three remain: the SVG is no page, "missing" has no manifest item,
    // "out" climbs above the root and "web" lies on the network. The entry with linear="no" still
    // counts.
    EXPECT_EQ(chapters,
              (std::vector<std::string>{"OPS/text/a.xhtml", "OPS/text/b.xhtml", "OPS/c.html"}));
    EXPECT_TRUE(package.cover.isEmpty());
}

TEST(EpubPackage, CoverIsTheCoverImageOrTheOneItsMetaNames) {
    struct Case {
        const char* metadata;
        const char* manifest;
        const char* cover;
    };
    // An empty cover stands for none. In the first case the properties are a list separated by
    // spaces, so cover-image must be found beside nav.
    const Case cases[] = {
        // EPUB 3: the item with the cover-image property.
        {"",
         "<item id=\"p\" href=\"p.png\" media-type=\"image/png\"/>"
         "<item id=\"c\" href=\"img/cover.jpg\" media-type=\"image/jpeg\" "
         "properties=\"nav cover-image\"/>",
         "OEBPS/img/cover.jpg"},
        // EPUB 2: the meta named cover.
        {"<meta name=\"cover\" content=\"cov\"/>",
         "<item id=\"cov\" href=\"c.png\" media-type=\"image/png\"/>", "OEBPS/c.png"},
        // A cover that is not a picture, or lies outside the book, is none.
        {"<meta name=\"cover\" content=\"cov\"/>",
         "<item id=\"cov\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>", ""},
        {"",
         "<item id=\"c\" href=\"../../c.png\" media-type=\"image/png\" "
         "properties=\"cover-image\"/>",
         ""},
    };
    for (const Case& c : cases) {
        // The spine is empty here, so packageOf has to accept a book without chapters; the reader
        // is what refuses one.
        const QByteArray opf = QByteArray("<package><metadata>") + c.metadata +
                               "</metadata><manifest>" + c.manifest +
                               "</manifest><spine/></package>";
        EXPECT_EQ(EpubPackage::packageOf(opf, "OEBPS/content.opf").cover.toStdString(), c.cover)
            << c.manifest;
    }
}

}  // namespace
}  // namespace kelvo::test
