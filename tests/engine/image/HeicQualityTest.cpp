#include <gtest/gtest.h>
#include <vips/vips8>

#include "Similarity.h"
#include "engine/ConvertEngine.h"
#include "engine/image/ImageWriter.h"
#include "engine/vips/VipsStartup.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

vips::VImage opened(const std::filesystem::path& file) {
    ConvertEngine::startVips();
    return vips::VImage::new_from_file(file.c_str()).autorot();
}

// The picture as it shows on white; the alpha of these photos is opaque.
vips::VImage shown(const vips::VImage& image) {
    return image.has_alpha() ? image.flatten() : image;
}

struct HeicCase {
    const char* name;
    const char* optionId;
    double jpegQuality;  // what the same action writes as JPEG
    bool withAlpha;      // "compress" keeps transparency, so writes HEIC
    const char* made;
};

class HeicAgainstJpeg : public ::testing::TestWithParam<HeicCase> {};

// A HEIC of a photo is at least as close to it as the JPEG of the same quality, and no larger.
TEST_P(HeicAgainstJpeg, IsAsCloseAndNoLarger) {
    const HeicCase& c = GetParam();
    TempFolder folder;
    vips::VImage photo = opened(test::dataFile("images/exif-orientation_Landscape_1.jpg"));
    if (c.withAlpha) {
        photo = photo.bandjoin(255);  // opaque: the same picture, with an alpha channel
    }
    const auto source = folder / "photo.png";
    photo.pngsave(source.c_str());
    const auto jpeg = folder / "photo-same.jpg";
    ConvertEngine::write(photo, jpeg, ImageType::jpeg, c.jpegQuality);

    const auto made = test::filesOf(ConvertEngine::runHere(c.optionId, source));

    ASSERT_EQ(made, std::vector{folder / c.made});
    const vips::VImage picture = shown(photo);
    const double heicSimilarity = test::lumaSsim(picture, shown(opened(made[0])));
    const double jpegSimilarity = test::lumaSsim(picture, opened(jpeg));
    EXPECT_GE(heicSimilarity, jpegSimilarity);
    EXPECT_LE(std::filesystem::file_size(made[0]), std::filesystem::file_size(jpeg));
}

INSTANTIATE_TEST_SUITE_P(
    Photo, HeicAgainstJpeg,
    ::testing::Values(HeicCase{"Converted", "heic", 0.92, false, "photo.heic"},
                      HeicCase{"Compressed", "compress", 0.55, true, "photo-small.heic"},
                      // AVIF is held to the same: as close, no larger.
                      HeicCase{"ConvertedToAvif", "avif", 0.92, false, "photo.avif"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LumaSsim, TellsTheSamePictureFromAWorseCopy) {
    const vips::VImage photo = opened(test::dataFile("images/exif-orientation_Landscape_1.jpg"));
    EXPECT_DOUBLE_EQ(test::lumaSsim(photo, photo), 1.0);
    const double slightly = test::lumaSsim(photo, photo.gaussblur(1));
    const double badly = test::lumaSsim(photo, photo.gaussblur(3));
    EXPECT_LT(slightly, 1.0);
    EXPECT_LT(badly, slightly);
}

}  // namespace
}  // namespace kelvo
