/*
 * Compares the size of the PNG that the engine makes from a photo with the one ImageMagick makes
 * from the same copy. Each case works in its own temporary folder, and the peer file has to exist
 * before the sizes are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// ImageMagick itself (adaptive filters, zlib level 7), not a wrapper earlier on PATH.
const std::filesystem::path magick = "/usr/bin/convert";

// Up to 5 percent larger passes: a peer of 1000000 bytes allows 1050000.
constexpr double mostOfMagicksSize = 1.05;

class PhotoPng : public ::testing::TestWithParam<const char*> {};

// A real photo written as PNG packs about as tightly as ImageMagick packs it.
TEST_P(PhotoPng, PacksAsTightlyAsImageMagick) {
    TempFolder folder;
    const std::filesystem::path photo = test::dataFile(std::string("images/") + GetParam());
    const auto source = folder / ("photo" + photo.extension().string());
    std::filesystem::copy_file(photo, source);
    const auto peer = folder / "peer.png";
    // Turned upright and stripped, so that the peer's size reflects the pixels and not metadata.
    const test::ProgramRun run =
        test::runProgram(magick, {source.string(), "-auto-orient", "-strip", peer.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    const auto made = test::filesOf(ConvertEngine::runHere("png", source));

    // Exactly one file must come out, since made[0] is read next.
    ASSERT_EQ(made, std::vector{folder / "photo.png"});
    EXPECT_LE(static_cast<double>(std::filesystem::file_size(made[0])),
              mostOfMagicksSize * static_cast<double>(std::filesystem::file_size(peer)));
}

INSTANTIATE_TEST_SUITE_P(PhonePhotos, PhotoPng,
                         ::testing::Values("exif-orientation_Landscape_1.jpg", "libvips_sample.jpg",
                                           "libvips_heic-orientation-6.heic"));

}  // namespace
}  // namespace kelvo
