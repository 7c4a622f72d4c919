/*
 * Runs conversions that must end in an exact error message and checks that they leave nothing
 * behind. Each table row holds a recipe for an input file, the options to try on it and the one
 * message they share. The parameterised test builds the input in a fresh temporary folder, takes a
 * snapshot, runs the options in turn on that same file, then compares the folder and the snapshot.
 * Two separate tests cover a very large blank picture and a file name with brackets, which must
 * convert normally.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// A valid PNG whose header claims 60000 x 60000 RGB pixels, with a few bytes of data.
std::string pngClaimingHugeSize() {
    static const char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\xea\x60"
        "\x00\x00\xea\x60\x08\x02\x00\x00\x00\x0f\xb0\xe2\x15\x00\x00\x00\x11\x49\x44\x41"
        "\x54\x78\x9c\x63\x60\x18\x05\xa3\x60\x14\x0c\x77\x00\x00\x03\xe8\x00\x01\xb3\xa6"
        "\xd3\x46\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The explicit length matters: the data contains zero bytes, at which a plain C-string
    // constructor would stop. The minus one drops the terminator the compiler adds to the literal.
    return std::string(bytes, sizeof bytes - 1);
}

struct BadInput {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    std::string label;
    std::string name;
    // Called in the test body with the full path to create, so the input exists only while its own
    // test runs.
    std::function<void(const std::filesystem::path&)> make;
    std::vector<std::string> optionIds;
    std::string message;
};

// The content is captured by value because the returned function runs long after the table's
// temporary strings are gone.
std::function<void(const std::filesystem::path&)> bytes(const std::string& content) {
    return [content](const std::filesystem::path& file) {
        std::ofstream(file, std::ios::binary) << content;
    };
}

std::function<void(const std::filesystem::path&)> dataCopy(const std::string& relative) {
    return [relative](const std::filesystem::path& file) { test::copyOfDataFile(relative, file); };
}

// Gives a plain white picture. It is built when the recipe is called, so listing a 40000 x 4 row
// costs nothing until its test runs.
std::function<void(const std::filesystem::path&)> picture(int width, int height) {
    return [width, height](const std::filesystem::path& file) {
        test::saveFixture(vips::VImage::black(width, height) + 255, file);
    };
}

const std::vector<std::string> everyOption = {"png",   "jpg",      "pdf", "half", "rotate",
                                              "strip", "compress", "ocr", "qr"};

// The table below registers this suite as Inputs/BadImage, which keeps it apart from the plain
// BadImage tests at the end.
class BadImage : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadImage, FailsWithASentenceAndLeavesNothing) {
    const BadInput& c = GetParam();
    TempFolder folder;
    const auto source = folder / c.name;
    c.make(source);
    const auto before = test::snapshotOf(source);
    for (const std::string& id : c.optionIds) {
        SCOPED_TRACE(id);
        const ConvertResult result = ConvertEngine::runHere(id, source);
        // Must be an ASSERT: std::get on the next line would throw if the conversion had
        // succeeded. It also ends the test, so later options of the row are not tried.
        ASSERT_TRUE(std::holds_alternative<ConvertError>(result));
        EXPECT_EQ(std::get<ConvertError>(result).message(), c.message);
    }
    // Only the input may remain, so a partial output or a leftover temporary file from any of the
    // options fails here.
    EXPECT_EQ(folder.names(), std::set<std::string>{c.name});
    EXPECT_EQ(test::snapshotOf(source), before);
}

// Rows using everyOption expect the same message from all nine options, so a broken input must be
// reported alike whatever was asked of it. The size rows exceed the limit their message names:
// 16385 is one pixel past 16384, and 40000 is past both 16384 and 32767.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadImage,
    ::testing::Values(
        BadInput{"TextNamedPng", "photo.png", bytes("just some text\n"), everyOption,
                 "I couldn't open photo.png"},
        BadInput{"ZeroBytes", "photo.jpg", bytes(""), everyOption, "I couldn't open photo.jpg"},
        BadInput{"PdfNamedPng", "photo.png", dataCopy("pdf/pdfjs_tracemonkey.pdf"), everyOption,
                 "I couldn't open photo.png"},
        BadInput{"IconNamedPng", "photo.png", dataCopy("images/libvips_favicon.ico"), everyOption,
                 "I couldn't open photo.png"},
        BadInput{"TruncatedJpeg", "photo.jpg", dataCopy("images/libvips_truncated.jpg"),
                 everyOption, "I couldn't read this image"},
        BadInput{"HugeHeader", "photo.png", bytes(pngClaimingHugeSize()), everyOption,
                 "Not enough memory for this image"},
        BadInput{"OnePixelHalved",
                 "photo.png",
                 picture(1, 1),
                 {"half"},
                 "This image is too small to halve"},
        BadInput{
            "OnePixelOcr", "photo.png", picture(1, 1), {"ocr"}, "I found no text in this image"},
        BadInput{
            "OnePixelQr", "photo.png", picture(1, 1), {"qr"}, "I found no QR code in this image"},
        BadInput{
            "BlankOcr", "photo.png", picture(800, 600), {"ocr"}, "I found no text in this image"},
        BadInput{
            "BlankQr", "photo.png", picture(800, 600), {"qr"}, "I found no QR code in this image"},
        // libheif refuses to read HEIC files past 16384 pixels a side, though the encoder writes
        // them.
        BadInput{"PanoramaToHeic",
                 "photo.png",
                 picture(40000, 4),
                 {"heic"},
                 "This image is too large for HEIC: it may be at most 16384 pixels a side"},
        BadInput{"TowerToHeic",
                 "photo.png",
                 picture(3, 16385),
                 {"heic"},
                 "This image is too large for HEIC: it may be at most 16384 pixels a side"},
        BadInput{"PanoramaToPdf",
                 "photo.png",
                 picture(40000, 4),
                 {"pdf"},
                 "This image is too large for a PDF page: it may be at most 32767 pixels a side"},
        BadInput{"JxlTarget", "photo.png", picture(8, 8), {"jxl"}, "I can't write JXL files"},
        BadInput{
            "JpegSpelledOut", "photo.png", picture(8, 8), {"jpeg"}, "I can't write JPEG files"},
        BadInput{"UpperCaseJpg", "photo.png", picture(8, 8), {"JPG"}, "I can't write JPG files"}),
    [](const auto& info) { return info.param.label; });

// 20000 x 20000 is 400 million pixels, yet the expected answer is the ordinary one for a blank
// picture, not the memory message.
TEST(BadImage, HugeBlankImageIsScannedAtAReadableSize) {
    TempFolder folder;
    const auto source =
        test::saveFixture(vips::VImage::black(20000, 20000) + 255, folder / "wall.png");
    for (const auto& [id, message] : std::vector<std::pair<std::string, std::string>>{
             {"ocr", "I found no text in this image"},
             {"qr", "I found no QR code in this image"}}) {
        const ConvertResult result = ConvertEngine::runHere(id, source);
        ASSERT_TRUE(std::holds_alternative<ConvertError>(result));
        EXPECT_EQ(std::get<ConvertError>(result).message(), message);
    }
}

TEST(BadImage, BracketsInTheNameAreNoLoaderOptions) {
    TempFolder folder;
    // Saved under a plain name and renamed afterwards, because libvips file names can carry
    // options in brackets and the writer should not see any.
    const auto source = test::saveFixture(test::markedPicture(), folder / "plain.png");
    std::filesystem::rename(source, folder / "photo[shrink=4].png");
    const auto file =
        test::madeFile(ConvertEngine::runHere("half", folder / "photo[shrink=4].png"));
    EXPECT_EQ(file.filename(), "photo[shrink=4]-half.png");
    // Half of 400. Had shrink=4 been applied on loading, the width would be 400 / 4 / 2 = 50.
    EXPECT_EQ(test::decodedOutput(file).width(), 200);
}

}  // namespace
}  // namespace kelvo
