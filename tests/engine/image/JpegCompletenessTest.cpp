#include <gtest/gtest.h>

#include "engine/image/JpegCompleteness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

// Real JPEGs of every make in the test data: baseline, progressive, CMYK, arithmetic coding,
// with odd Exif.
const std::vector<std::string> completeJpegs = {
    "images/libvips_sample.jpg",         "images/exif-orientation_Landscape_6.jpg",
    "images/pillow_pil_sample_cmyk.jpg", "images/libjpeg-turbo_testimgari.jpg",
    "images/pillow_exif_gps.jpg",        "qr/zxing_qrcode-2_high-res-1.jpg",
};

TEST(JpegCompleteness, TellsWholeFilesFromCutOnes) {
    for (const std::string& name : completeJpegs) {
        const auto file = test::dataFile(name);
        SCOPED_TRACE(name);
        const std::string bytes = test::snapshotOf(file).bytes;
        EXPECT_TRUE(jpegLooksComplete(bytes));
        EXPECT_TRUE(jpegLooksComplete(bytes + "trailing bytes a camera appended"));
        for (const double kept : {0.95, 0.5, 0.1}) {
            const auto cut = static_cast<std::size_t>(static_cast<double>(bytes.size()) * kept);
            EXPECT_FALSE(jpegLooksComplete(bytes.substr(0, cut))) << kept;
        }
    }
    const auto truncated = test::dataFile("images/libvips_truncated.jpg");
    EXPECT_FALSE(jpegLooksComplete(test::snapshotOf(truncated).bytes));
    // A multi-picture file: only the first picture, whole, is ever used.
    const std::string stereo =
        test::snapshotOf(test::dataFile("images/pillow_sugarshack.mpo")).bytes;
    EXPECT_TRUE(jpegLooksComplete(stereo.substr(0, stereo.size() * 3 / 4)));
}

}  // namespace
}  // namespace kelvo
