#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Mean differences of an upright output from the upright reference stay far below what a
// wrong turn gives (74 to 88 for these photos).
constexpr double uprightTolerance = 8;

// The photo at a fifth of its size, its pixels still as stored and its Exif orientation
// kept, so that the eleven conversions stay quick.
std::filesystem::path smallCopy(const std::filesystem::path& photo,
                                const std::filesystem::path& file) {
    (void)test::decodedOutput(photo);  // starts libvips
    vips::VImage::thumbnail(photo.c_str(), 360, vips::VImage::option()->set("no_rotate", true))
        .jpegsave(file.c_str(), vips::VImage::option()->set("Q", 95));
    return file;
}

class EveryOrientation : public ::testing::TestWithParam<int> {};

TEST_P(EveryOrientation, ComesOutUprightInEveryOutput) {
    const int orientation = GetParam();
    const auto stored =
        test::dataFile("images/exif-orientation_Landscape_" + std::to_string(orientation) + ".jpg");
    const auto upright = test::dataFile("images/exif-orientation_Landscape_1.jpg");
    TempFolder folder;
    const auto source = smallCopy(stored, folder / "photo.jpg");
    const vips::VImage reference = test::decodedOutput(smallCopy(upright, folder / "upright.jpg"));

    for (const std::string id : {"png", "jpg", "webp", "avif", "heic", "tiff", "pdf", "half",
                                 "rotate", "strip", "compress"}) {
        SCOPED_TRACE(id);
        const auto file = test::madeFile(ConvertEngine::runHere(id, source));
        ASSERT_FALSE(file.empty());
        const vips::VImage output = test::decodedOutput(file);

        vips::VImage expected = reference;
        if (id == "half") {
            expected = reference.resize(0.5);
        } else if (id == "rotate") {
            expected = reference.rot90();
        }
        ASSERT_EQ(output.width(), expected.width());
        ASSERT_EQ(output.height(), expected.height());
        EXPECT_LT(test::meanDifference(output, expected), uprightTolerance);

        const bool formatRule = id == "png" || id == "jpg" || id == "heic";
        if (formatRule && test::haveExiftool()) {
            // Viewers must not turn the upright pixels again.
            EXPECT_EQ(test::exifValue(file, "Orientation"), "Horizontal (normal)");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, EveryOrientation, ::testing::Range(1, 9));

TEST(EveryOrientation, HeicRotatedByItsContainerIsNotTurnedTwice) {
    // Coded 4032 x 3024 with a container rotation and an Exif orientation that say the same.
    TempFolder folder;
    const auto photo =
        test::copyOfDataFile("images/libvips_heic-orientation-6.heic", folder / "photo.heic");
    const auto file = test::madeFile(ConvertEngine::runHere("half", photo));
    ASSERT_FALSE(file.empty());
    const vips::VImage half = test::decodedOutput(file);
    EXPECT_EQ(half.width(), 1512);
    EXPECT_EQ(half.height(), 2016);
}

}  // namespace
}  // namespace kelvo
