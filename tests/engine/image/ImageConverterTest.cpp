#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "engine/core/TextCase.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// One real file of each image kind, as the user would have it, with its upright size.
struct SourceKind {
    // Path of the file within the test data; the test works on a copy under `name`, never on the
    // original.
    std::string data;
    // Has to be "photo." and an extension, because the suite cuts the first six characters off to
    // name its cases.
    std::string name;
    int width;
    int height;
};
const std::vector<SourceKind> sourceKinds = {
    {"images/libvips_rgba.png", "photo.png", 128, 128},
    {"images/libvips_sample.jpg", "photo.jpg", 290, 442},
    {"images/libheif_rainbow-451x461.heic", "photo.heic", 451, 461},
    {"images/libvips_sample.tif", "photo.tiff", 290, 442},  // 16 bits per channel
    {"images/libvips_cogs.gif", "photo.gif", 85, 77},       // animated
    {"images/libvips_small.bmp", "photo.bmp", 16, 12},
    {"images/libvips_1.webp", "photo.webp", 550, 368},
};

// One case for each source kind; the target formats are a loop inside the test, so all outputs of
// a kind share one folder.
class EveryKindToEveryFormat : public ::testing::TestWithParam<SourceKind> {};

TEST_P(EveryKindToEveryFormat, WritesAnUprightFileOfTheTargetFormatBesideTheSource) {
    const SourceKind& kind = GetParam();
    TempFolder folder;
    const auto source = test::copyOfDataFile(kind.data, folder / kind.name);
    const auto before = test::snapshotOf(source);
    const std::string stem = source.stem().string();
    struct Target {
        std::string id;
        std::string loader;  // what libvips says read the output
    };
    for (const Target& target : std::vector<Target>{{"png", "pngload"},
                                                    {"jpg", "jpegload"},
                                                    {"webp", "webpload"},
                                                    {"avif", "heifload"},
                                                    {"heic", "heifload"},
                                                    {"tiff", "tiffload"},
                                                    {"pdf", "pdfload"}}) {
        SCOPED_TRACE(kind.name + " to " + target.id);
        const auto file = test::madeFile(ConvertEngine::runHere(target.id, source));
        ASSERT_FALSE(file.empty());
        const bool ownFormat = source.extension() == "." + target.id;
        EXPECT_EQ(file.filename(), stem + (ownFormat ? " 2." : ".") + target.id);
        const vips::VImage output = test::decodedOutput(file);
        EXPECT_EQ(output.get_string("vips-loader"), target.loader);
        EXPECT_EQ(output.width(), kind.width);
        EXPECT_EQ(output.height(), kind.height);
        if (output.get_typeof("n-pages") != 0) {
            EXPECT_EQ(output.get_int("n-pages"), 1);  // an animation's first frame only
        }
    }
    EXPECT_EQ(test::snapshotOf(source), before);
    EXPECT_EQ(folder.names().size(), 8u);  // the source and seven outputs, nothing else
}

// GIF and BMP are read but never written as a picture's new format: the wheel offers
// neither, and the test mode refuses them as it refuses any format not offered, naming what
// the picture can become.
TEST_P(EveryKindToEveryFormat, RefusesGifAndBmpAndWritesNothing) {
    const SourceKind& kind = GetParam();
    TempFolder folder;
    const auto source = test::copyOfDataFile(kind.data, folder / kind.name);
    for (const std::string id : {"gif", "bmp"}) {
        SCOPED_TRACE(kind.name + " to " + id);
        const ConvertResult result = ConvertEngine::runHere(id, source);
        const auto* failure = std::get_if<ConvertError>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->isRefusal());
        EXPECT_EQ(failure->message(), "I can't write " + upperCased(id) + " files");
        for (const ConvertOption& option : ConvertEngine::options(source)) {
            EXPECT_NE(option.id, id);
        }
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{kind.name});
}

// Names each case by its extension: "photo.png" without its first six characters is "png".
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindToEveryFormat, ::testing::ValuesIn(sourceKinds),
                         [](const auto& info) { return info.param.name.substr(6); });

// The actions: which file each makes, in which format and at what size.
struct ActionCase {
    std::string source;  // generated 400 x 300 marked picture, optionally transparent
    bool transparent;
    std::string optionId;
    std::string expectedName;
    std::string expectedLoader;
    // Size of the output, not of the source: halving 400 x 300 gives 200 x 150, and a quarter turn
    // gives 300 x 400.
    int width;
    int height;
    // Only says whether the output has an alpha channel; the pixel values are left to the single
    // tests below.
    bool alphaKept;
};

class ImageAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ImageAction, MakesTheNamedCopy) {
    const ActionCase& c = GetParam();
    TempFolder folder;
    const auto source =
        test::saveFixture(test::markedPicture(400, 300, c.transparent), folder / c.source);
    const auto file = test::madeFile(ConvertEngine::runHere(c.optionId, source));
    ASSERT_FALSE(file.empty());
    // Compares the full path, so the copy must also lie beside the source.
    EXPECT_EQ(file, folder / c.expectedName);
    const vips::VImage output = test::decodedOutput(file);
    EXPECT_EQ(output.get_string("vips-loader"), c.expectedLoader);
    EXPECT_EQ(output.width(), c.width);
    EXPECT_EQ(output.height(), c.height);
    EXPECT_EQ(output.has_alpha(), c.alphaKept);
    // The source and one output, so no temporary file may remain.
    EXPECT_EQ(folder.names().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ImageAction,
    ::testing::Values(
        ActionCase{"photo.jpg", false, "half", "photo-half.jpg", "jpegload", 200, 150, false},
        ActionCase{"photo.png", true, "half", "photo-half.png", "pngload", 200, 150, true},
        ActionCase{"photo.jxl", false, "half", "photo-half.png", "pngload", 200, 150, false},
        ActionCase{"photo.webp", false, "half", "photo-half.webp", "webpload", 200, 150, false},
        ActionCase{"photo.gif", true, "half", "photo-half.gif", "gifload", 200, 150, true},
        ActionCase{"photo.png", true, "rotate", "photo-rotated.png", "pngload", 300, 400, true},
        ActionCase{"photo.jpg", false, "rotate", "photo-rotated.jpg", "jpegload", 300, 400, false},
        ActionCase{"photo.jxl", true, "rotate", "photo-rotated.png", "pngload", 300, 400, true},
        ActionCase{"photo.avif", true, "rotate", "photo-rotated.avif", "heifload", 300, 400, true},
        ActionCase{"photo.tiff", true, "strip", "photo-clean.tiff", "tiffload", 400, 300, true},
        ActionCase{"photo.jxl", false, "strip", "photo-clean.png", "pngload", 400, 300, false},
        ActionCase{"photo.webp", false, "strip", "photo-clean.webp", "webpload", 400, 300, false},
        ActionCase{"photo.jpg", false, "compress", "photo-small.jpg", "jpegload", 400, 300, false},
        ActionCase{"photo.png", false, "compress", "photo-small.jpg", "jpegload", 400, 300, false},
        ActionCase{"photo.png", true, "compress", "photo-small.heic", "heifload", 400, 300, true},
        ActionCase{"photo.heic", false, "compress", "photo-small.heic", "heifload", 400, 300,
                   false},
        ActionCase{"photo.png", true, "tiff", "photo.tiff", "tiffload", 400, 300, true},
        ActionCase{"photo.png", true, "heic", "photo.heic", "heifload", 400, 300, true},
        ActionCase{"photo.png", true, "pdf", "photo.pdf", "pdfload", 400, 300, true}));

TEST(ImageAction, RotateTurnsClockwiseAndKeepsTransparency) {
    TempFolder folder;
    const auto source =
        test::saveFixture(test::markedPicture(400, 300, true), folder / "photo.png");
    const auto file = test::madeFile(ConvertEngine::runHere("rotate", source));
    ASSERT_FALSE(file.empty());
    // A clockwise turn moves the source pixel (x, y) to (299 - y, x), so the corner (0, 0) lands
    // on (299, 0).
    const vips::VImage turned = test::decodedOutput(file);
    // The red top-left quarter is now the top-right one; the transparent right half is at
    // the bottom.
    EXPECT_EQ(test::pixelAt(turned, 299, 0), (std::vector<double>{220, 20, 20, 255}));
    // This was the bottom-left corner of the source, (0, 299). PNG is lossless, so the values can
    // be compared exactly.
    EXPECT_EQ(test::pixelAt(turned, 0, 0), (std::vector<double>{128, 128, 128, 255}));
    // Comes from (399, 149) in the source, inside the transparent half. Only the alpha counts
    // here, since the colour under it can't be seen.
    EXPECT_EQ(test::pixelAt(turned, 150, 399)[3], 0);
}

// A transparent picture's clear half: JPEG has no alpha, so it becomes white there; compress
// writes HEIC instead and keeps it clear. The red quarter stays red and opaque in both.
TEST(ImageAction, TransparentPartsBecomeWhiteInJpegAndStayClearInACompressedCopy) {
    TempFolder folder;
    const auto source =
        test::saveFixture(test::markedPicture(400, 300, true), folder / "photo.png");
    struct Case {
        std::string optionId;
        std::string expectedName;
        bool alphaKept;
    };
    for (const Case& c :
         std::vector<Case>{{"jpg", "photo.jpg", false}, {"compress", "photo-small.heic", true}}) {
        SCOPED_TRACE(c.optionId);
        const auto file = test::madeFile(ConvertEngine::runHere(c.optionId, source));
        ASSERT_EQ(file, folder / c.expectedName);
        const vips::VImage output = test::decodedOutput(file);
        ASSERT_EQ(output.has_alpha(), c.alphaKept);
        const auto red = test::pixelAt(output, 50, 50);
        EXPECT_NEAR(red[0], 220, 12);
        EXPECT_LT(std::max(red[1], red[2]), 40);
        const auto clear = test::pixelAt(output, 350, 150);
        if (c.alphaKept) {
            EXPECT_GT(red[3], 245);
            EXPECT_LT(clear[3], 10);
        } else {
            EXPECT_GT(*std::min_element(clear.begin(), clear.begin() + 3), 245);
        }
    }
}

TEST(ImageAction, HalfOfALargePhotoIsExactlyHalf) {
    TempFolder folder;
    const auto source = test::saveFixture(test::markedPicture(4000, 3000), folder / "photo.jpg");
    const vips::VImage half =
        test::decodedOutput(test::madeFile(ConvertEngine::runHere("half", source)));
    // Both sides are even, so there is nothing to round and a result one pixel off is an error.
    EXPECT_EQ(half.width(), 2000);
    EXPECT_EQ(half.height(), 1500);
}

TEST(ImageAction, PdfPageIsThePixelSizeInPointsAndPngPixelsStayExact) {
    TempFolder folder;
    const vips::VImage picture = test::markedPicture(1200, 800);
    const auto source = test::saveFixture(picture, folder / "photo.png");
    const auto file = test::madeFile(ConvertEngine::runHere("pdf", source));
    // Also catches a failed conversion, as an empty path is not equal to this one.
    ASSERT_EQ(file, folder / "photo.pdf");
    const vips::VImage page = test::decodedOutput(file);
    // libvips renders PDF at 72 dpi by default, one pixel to a point, so a width of 1200 pixels
    // means a page of 1200 points.
    EXPECT_EQ(page.width(), 1200);
    EXPECT_EQ(page.height(), 800);
    EXPECT_EQ(page.get_int("n-pages"), 1);
    EXPECT_LT(test::meanDifference(page, picture), 0.5);
}

TEST(ImageAction, PdfKeepsPhotosAsJpegAndEverythingElseLossless) {
    struct Case {
        std::string name;
        bool transparent;
        bool jpegInside;
    };
    for (const Case& c : std::vector<Case>{{"photo.jpg", false, true},
                                           {"photo.heic", false, true},
                                           {"photo.heic", true, false},  // JPEG has no alpha
                                           {"photo.png", false, false},
                                           {"photo.tiff", false, false}}) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because "photo.heic" comes twice and every case makes a
        // "photo.pdf".
        TempFolder folder;
        const auto source =
            test::saveFixture(test::markedPicture(400, 300, c.transparent), folder / c.name);
        const auto file = test::madeFile(ConvertEngine::runHere("pdf", source));
        ASSERT_FALSE(file.empty());
        const std::string bytes = test::snapshotOf(file).bytes;
        // DCTDecode is the PDF filter for JPEG data, and its name stands uncompressed in the file.
        // Comparing two flags makes the test fail both when the JPEG is missing and when one
        // appears in a file that should be lossless.
        EXPECT_EQ(bytes.find("/DCTDecode") != std::string::npos, c.jpegInside);
        const vips::VImage page = test::decodedOutput(file);
        EXPECT_EQ(page.width(), 400);
        // Wider than the 0.5 of the PNG test above, because JPEG and HEIC sources have already
        // lost some detail.
        EXPECT_LT(test::meanDifference(page, test::markedPicture(400, 300, c.transparent)), 3);
    }
}

using ImageDownloads = test::ScopedHome;

TEST_F(ImageDownloads, ReadOnlySourceFolderWritesTheCopyIntoDownloads) {
    // The picture is first saved in a writable folder, and only its bytes are handed to the
    // read-only one.
    TempFolder seed;
    test::saveFixture(test::markedPicture(), seed / "photo.jpg");
    test::ReadOnlyFolder readOnly("photo.jpg", test::snapshotOf(seed / "photo.jpg").bytes);
    // Some users, such as root, can write anywhere; the fallback to Downloads can't be provoked
    // then, so the test is skipped.
    if (!readOnly.usable()) {
        GTEST_SKIP() << "no folder here is read-only for this user";
    }
    const auto file = test::madeFile(ConvertEngine::runHere("rotate", readOnly.file("photo.jpg")));
    EXPECT_EQ(file, home_ / "Downloads" / "photo-rotated.jpg");
    // The turned picture is as wide as the source was high, so this shows that the copy was really
    // rotated and not just moved.
    EXPECT_EQ(test::decodedOutput(file).width(), 300);
}

TEST(ImageAction, ConversionsRunSideBySide) {
    // The wheel converts one file after another, but nothing stops two picks overlapping.
    TempFolder folder;
    std::vector<std::filesystem::path> sources;
    sources.reserve(4);
    for (int i = 0; i < 4; ++i) {
        sources.push_back(test::saveFixture(test::markedPicture(),
                                            folder / ("photo" + std::to_string(i) + ".png")));
    }
    std::vector<std::thread> threads;
    std::vector<ConvertResult> results(sources.size(), ConvertError("not run"));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        threads.emplace_back(
            [&, i] { results[i] = ConvertEngine::runHere(i % 2 ? "ocr" : "heic", sources[i]); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string expected = i % 2 ? "I found no text in this image" : "";
        const auto* failure = std::get_if<ConvertError>(&results[i]);
        EXPECT_EQ(failure ? failure->message() : "", expected) << i;
    }
}

}  // namespace
}  // namespace kelvo
