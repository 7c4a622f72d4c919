// Every image format read through libvips' own loaders, converted to every format the wheel
// offers for it, each output read back by libvips and compared with the source's pixels.

#include <gtest/gtest.h>

#include <vips/vips8>

#include <fstream>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "engine/image/ImageDecoding.h"
#include "engine/image/ImageSource.h"
#include "engine/vips/VipsStartup.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// The marked picture as a drawing: grey with a red top-left quarter.
constexpr const char* markedSvg =
    R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <rect width="400" height="300" fill="rgb(128,128,128)"/>
  <rect width="200" height="150" fill="rgb(220,20,20)"/>
</svg>
)svg";

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::filesystem::path makeInput(const TempFolder& folder, const std::string& name) {
    std::filesystem::path file = folder / name;
    const std::string extension = file.extension().string().substr(1);
    if (extension == "svg" || extension == "svgz") {
        if (extension == "svg") {
            writeText(file, markedSvg);
        } else {
            writeText(folder / "drawing.svg", markedSvg);
            const auto zipped =
                test::runProgram("/usr/bin/gzip", {"-kn", "drawing.svg"}, folder.path());
            EXPECT_EQ(zipped.exitStatus, 0);
            std::filesystem::rename(folder / "drawing.svg.gz", file);
        }
        return file;
    }
    vips::VImage picture = test::markedPicture();
    if (extension == "pgm") {
        picture = picture.colourspace(VIPS_INTERPRETATION_B_W);
    } else if (extension == "pbm") {
        picture = (picture.colourspace(VIPS_INTERPRETATION_B_W) > 100).cast(VIPS_FORMAT_UCHAR);
    }
    return test::saveFixture(picture, file);
}

// The loader names libvips gives each output format, by extension.
std::string loaderOf(const std::string& extension) {
    if (extension == "jpg") {
        return "jpegload";
    }
    if (extension == "avif" || extension == "heic") {
        return "heifload";
    }
    return extension + "load";
}

std::vector<std::string> offeredFormats(const std::filesystem::path& file) {
    std::vector<std::string> formats;
    for (const ConvertOption& option : ConvertEngine::options(file)) {
        if (option.ring == 0) {
            formats.push_back(option.id);
        }
    }
    return formats;
}

TEST(ImageInputs, EveryNewInputToEveryOfferedFormat) {
    const std::vector<std::string> inputs = {"photo.avif", "photo.jxl", "scan.jp2", "shot.ppm",
                                             "grey.pgm",   "dots.pbm",  "logo.svg", "logo.svgz"};
    for (const std::string& name : inputs) {
        TempFolder folder;
        const std::filesystem::path input = makeInput(folder, name);
        // What the source shows, drawn by libvips from the file itself.
        const vips::VImage source = test::decodedOutput(input).copy_memory();
        ASSERT_EQ(source.width(), 400) << name;
        const std::vector<std::string> formats = offeredFormats(input);
        // Seven formats, but never the file's own.
        ASSERT_EQ(formats.size(), input.extension() == ".avif" ? 6u : 7u) << name;
        for (const std::string& format : formats) {
            const std::filesystem::path made = test::madeFile(test::runAndWait(format, input));
            ASSERT_FALSE(made.empty()) << name << " to " << format;
            EXPECT_EQ(made.extension(), "." + format) << name;
            const vips::VImage output = test::decodedOutput(made);
            EXPECT_EQ(output.width(), 400) << name << " to " << format;
            EXPECT_EQ(output.height(), 300) << name << " to " << format;
            EXPECT_TRUE(std::string(output.get_string("vips-loader")).starts_with(loaderOf(format)))
                << name << " to " << format << ": " << output.get_string("vips-loader");
            if (format == "avif") {
                EXPECT_EQ(std::string(output.get_string("heif-compression")), "av1") << name;
            }
            EXPECT_LT(test::meanDifference(output, source), 6.0) << name << " to " << format;
        }
    }
}

// The first bytes choose the loader, whatever the name says: a drawing named like a PNG is
// drawn.
TEST(ImageInputs, ContentChoosesTheLoader) {
    TempFolder folder;
    writeText(folder / "logo.png", markedSvg);
    const std::filesystem::path made = test::madeFile(test::runAndWait("jpg", folder / "logo.png"));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(test::decodedOutput(made).width(), 400);
}

// A JPEG or PNG is read once: its checks, its orientation and its pixels all come from the
// bytes read when it was opened. Replaced by a cut-short copy of itself between the checks and
// the decode, it still decodes whole, and a replacement turned by its Exif does not turn it.
TEST(ImageInputs, ChecksAndDecoderSeeTheSameBytes) {
    struct Case {
        std::string picture;
        std::string replacement;
    };
    const std::vector<Case> cases = {
        {"images/exif-orientation_Landscape_1.jpg", "images/exif-orientation_Landscape_6.jpg"},
        {"images/libvips_rgba.png", "images/pillow_exif_imagemagick_orientation.png"},
    };
    ConvertEngine::startVips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        TempFolder folder;
        const std::string bytes = test::snapshotOf(test::dataFile(c.picture)).bytes;
        const std::filesystem::path file =
            folder.write("picture" + c.picture.substr(c.picture.rfind('.')), bytes);
        const vips::VImage expected =
            vips::VImage::new_from_buffer(bytes.data(), bytes.size(), "").autorot().copy_memory();
        for (const std::string& later : {bytes.substr(0, bytes.size() / 2),
                                         test::snapshotOf(test::dataFile(c.replacement)).bytes}) {
            const ImageSource source = ConvertEngine::openImageSource(file);
            folder.write(file.filename().string(), later);
            const vips::VImage decoded = ConvertEngine::upright(source);
            ASSERT_EQ(decoded.width(), expected.width());
            ASSERT_EQ(decoded.height(), expected.height());
            EXPECT_LT(test::meanDifference(decoded, expected), 0.5);
            folder.write(file.filename().string(), bytes);
        }
    }
}

// An SVG is drawn from itself alone: pictures it points to, beside it or on the network, are
// left out (the sibling would show as red).
TEST(ImageInputs, SvgNeverReadsWhatItReferences) {
    TempFolder folder;
    test::saveFixture(test::markedPicture(40, 30) * 0 + std::vector<double>{255, 0, 0},
                      folder / "sibling.png");
    writeText(
        folder / "refs.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        R"( width="40" height="30"><image xlink:href="sibling.png" width="40" height="30"/>)"
        R"(<image href="file:///etc/passwd" width="40" height="30"/>)"
        R"(<image href="http://192.0.2.1/x.png" width="40" height="30"/></svg>)");
    const std::filesystem::path made = test::madeFile(test::runAndWait("png", folder / "refs.svg"));
    ASSERT_FALSE(made.empty());
    const vips::VImage output = test::decodedOutput(made);
    EXPECT_EQ(output.width(), 40);
    EXPECT_EQ(output.max(), 0.0) << "something referenced was drawn";
}

}  // namespace
}  // namespace kelvo
