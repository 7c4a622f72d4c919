// Web archives show the pictures saved with them, decoded within the engine's limits, and
// nothing from anywhere else.

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>

#include "engine/document/DocumentConverter.h"
#include "engine/document/model/ResourceLimitedDocument.h"
#include "tests/engine/document/PictureFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WebArchiveFixture.h"

namespace kelvo::test {
namespace {

std::vector<QString> pictureNames(const QTextDocument& text) {
    std::vector<QString> names;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                names.push_back(it.fragment().charFormat().toImageFormat().name());
            }
        }
    }
    return names;
}

TEST(WebArchiveReader, ShowsItsOwnPicturesAndLeavesOutTheRest) {
    TempFolder folder;
    folder.write("beside.png", bluePng(4, 4));
    const std::string page =
        "<p>Saved <img src=\"pic.png\"> <img src=\"vast.png\"> <img src=\"broken.png\"> "
        "<img src=\"https://elsewhere.example/x.png\"> <img src=\"beside.png\"> end</p>";
    const auto file = folder.write(
        "page.webarchive",
        webArchiveBytes(page, "UTF-8", "text/html", "https://example.org/a/",
                        {{"https://example.org/a/pic.png", "image/png", bluePng(20, 10)},
                         {"https://example.org/a/vast.png", "image/png", claimedPng(100000)},
                         {"https://example.org/a/broken.png", "image/png", "not a picture"}}));
    ResourceLimitedDocument text;
    text.allowFilesIn(folder.path());
    readDocument(file, text);
    text.removeMissingPictures();
    const std::vector<QString> names = pictureNames(text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.front(), "pic.png");
    const QImage picture =
        text.resource(QTextDocument::ImageResource, QUrl(names.front())).value<QImage>();
    EXPECT_EQ(picture.size(), QSize(20, 10));
    EXPECT_NE(text.toPlainText().indexOf("end"), -1);
}

}  // namespace
}  // namespace kelvo::test
