/*
 * Checks pngLooksComplete by itself on real PNGs, shortened copies and a forged chunk length, then
 * checks through ConvertEngine::runHere that a PNG cut in half makes four different actions fail
 * with the same message. The conversion test keeps its cut copy in a temporary folder, so the
 * listing at the end shows whether a failed run left anything behind.
 */
#include <gtest/gtest.h>

#include "engine/ConvertEngine.h"
#include "engine/image/PngCompleteness.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

const std::vector<std::string> completePngs = {
    "images/libvips_indexed.png",
    "images/libvips_rgba.png",
    "images/libvips_trans-x.png",
    "images/pillow_exif_imagemagick_orientation.png",
    "images/tesseract_phototest-rotated-R.png",
};

TEST(PngCompleteness, TellsWholeFilesFromCutOnes) {
    for (const std::string& name : completePngs) {
        const auto file = test::dataFile(name);
        SCOPED_TRACE(name);
        const std::string bytes = test::snapshotOf(file).bytes;
        EXPECT_TRUE(pngLooksComplete(bytes));
        for (const double kept : {0.99, 0.5, 0.1}) {
            const auto cut = static_cast<std::size_t>(static_cast<double>(bytes.size()) * kept);
            EXPECT_FALSE(pngLooksComplete(bytes.substr(0, cut))) << kept;
        }
        // A chunk length pointing far past the end must not be followed.
        std::string lying = bytes.substr(0, 33) + std::string("\xff\xff\xff\xf0IDAT", 8);
        // The 33 bytes kept are the 8-byte signature and the whole IHDR chunk (4 length, 4 type,
        // 13 data, 4 checksum), so the forged length 0xfffffff0 stands exactly where the next
        // chunk begins.
        EXPECT_FALSE(pngLooksComplete(lying));
    }
    // Data without a PNG signature passes, so the check doesn't refuse files of other formats.
    EXPECT_TRUE(pngLooksComplete("not png data at all"));
}

// libvips notices a cut-short PNG only now and then; every attempt must fail, whatever the
// action, and leave nothing.
TEST(PngCompleteness, CutShortPngFailsEveryTime) {
    const auto whole = test::dataFile("images/libvips_rgba.png");
    test::TempFolder folder;
    const std::string bytes = test::snapshotOf(whole).bytes;
    const auto cut = folder.write("photo.png", bytes.substr(0, bytes.size() / 2));
    for (int attempt = 0; attempt < 8; ++attempt) {
        for (const std::string id : {"half", "rotate", "jpg", "compress"}) {
            EXPECT_EQ(test::failureOf(ConvertEngine::runHere(id, cut)),
                      "I couldn't read this image")
                << id << ", attempt " << attempt;
        }
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"photo.png"});
}

}  // namespace
}  // namespace kelvo
