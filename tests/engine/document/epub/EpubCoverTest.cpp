// The cover an EPUB book names, offered for its thumbnail.

#include <gtest/gtest.h>

#include "EpubFixtures.h"
#include "engine/document/epub/EpubCover.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {
namespace {

// Writes four small files to a temporary folder and asks EpubCover::of for the cover of each, and
// of a path where nothing exists. Just the book whose manifest marks an image as its cover gives a
// result, and its bytes must equal the picture that was packed. The other cases must give an empty
// optional rather than throw.
TEST(EpubCover, TheNamedCoverOrNothing) {
    TempFolder folder;
    const std::string cover = bluePng(12, 16);
    const std::string chapter =
        "<item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>";
    const std::vector<EpubPart> parts = {{"OEBPS/c.xhtml", chapterXhtml("<p>x</p>")},
                                         {"OEBPS/img/cover.png", cover}};
    const auto named = folder.write(
        "named.epub", epubBytes(chapter + "<item id=\"i\" href=\"img/cover.png\" "
                                          "media-type=\"image/png\" properties=\"cover-image\"/>",
                                "<itemref idref=\"c\"/>", parts));
    // Holds the same picture and lists it, but without a property or meta that calls it the cover.
    const auto none = folder.write(
        "none.epub",
        epubBytes(chapter + "<item id=\"i\" href=\"img/cover.png\" media-type=\"image/png\"/>",
                  "<itemref idref=\"c\"/>", parts));
    // Here the meta does name item "i", but its file img/gone.png is not among the parts.
    const auto missing = folder.write(
        "missing.epub",
        epubBytes(chapter + "<item id=\"i\" href=\"img/gone.png\" media-type=\"image/png\"/>",
                  "<itemref idref=\"c\"/>", parts, "<meta name=\"cover\" content=\"i\"/>"));
    const auto notABook = folder.write("text.epub", "not a book");

    const std::optional<QByteArray> found = EpubCover::of(named);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->toStdString(), cover);
    EXPECT_FALSE(EpubCover::of(none));
    EXPECT_FALSE(EpubCover::of(missing));
    EXPECT_FALSE(EpubCover::of(notABook));
    EXPECT_FALSE(EpubCover::of(folder / "absent.epub"));
}

}  // namespace
}  // namespace kelvo::test
