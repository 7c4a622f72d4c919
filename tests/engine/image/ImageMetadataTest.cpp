#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "engine/image/ImageDecoding.h"
#include "engine/image/ImageSource.h"
#include "engine/image/Redraw.h"
#include "engine/vips/VipsStartup.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

// A photo that carries every kind of metadata: Exif with a camera and GPS position, IPTC,
// XMP, a comment, an ICC profile (the source's own, Adobe RGB) and a turned orientation.
// Written with exiftool.
std::filesystem::path photoWithEverything(const TempFolder& folder) {
    auto photo = test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    const auto run = test::runProgram(
        "/usr/bin/exiftool",
        {"-q", "-overwrite_original", "-Make=Kelvo", "-Model=Tester", "-GPSLatitude=48.85",
         "-GPSLatitudeRef=N", "-GPSLongitude=2.35", "-GPSLongitudeRef=E", "-IPTC:Keywords=holiday",
         "-XMP-dc:Title=Secret", "-Comment=private note", "-Orientation#=6", photo.string()});
    EXPECT_EQ(run.exitStatus, 0) << "exiftool could not write the metadata";
    return photo;
}

// The types of a PNG file's chunks in order.
std::vector<std::string> pngChunkTypes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        std::uint32_t length = 0;
        for (int index = 0; index < 4; ++index) {
            length = length << 8 | static_cast<unsigned char>(bytes[at + index]);
        }
        types.push_back(bytes.substr(at + 4, 4));
        at += 12 + length;
    }
    return types;
}

bool hasXmp(const std::set<std::string>& groups) {
    return std::any_of(groups.begin(), groups.end(),
                       [](const std::string& group) { return group.rfind("XMP", 0) == 0; });
}

TEST(ImageMetadata, FormatConversionsKeepExifAndGpsUprightAndNothingElse) {
    if (!test::haveExiftool()) {
        GTEST_SKIP() << "needs exiftool";
    }
    TempFolder folder;
    const auto photo = photoWithEverything(folder);
    for (const std::string id : {"png", "jpg", "heic", "tiff"}) {
        SCOPED_TRACE(id);
        const auto file = test::madeFile(ConvertEngine::runHere(id, photo));
        const auto groups = test::metadataGroups(file);
        EXPECT_EQ(test::exifValue(file, "Make"), "Kelvo");
        EXPECT_EQ(groups.count("GPS"), 1u);
        EXPECT_EQ(test::exifValue(file, "GPSLatitude"), "48 deg 51' 0.00\" N");
        EXPECT_EQ(test::exifValue(file, "Orientation"), "Horizontal (normal)");
        EXPECT_FALSE(hasXmp(groups));
        EXPECT_EQ(groups.count("ICC_Profile"), 0u);
        EXPECT_EQ(test::exifValue(file, "Comment"), "");
        if (id == "jpg" || id == "tiff") {
            EXPECT_EQ(test::exifValue(file, "Keywords"), "holiday");  // IPTC
        }
        EXPECT_EQ(test::exifValue(file, "Warning"), "");
        if (id == "png") {
            // One eXIf chunk, before the image data, where every reader looks for it.
            const auto types = pngChunkTypes(file);
            EXPECT_EQ(std::count(types.begin(), types.end(), "eXIf"), 1);
            EXPECT_LT(std::find(types.begin(), types.end(), "eXIf"),
                      std::find(types.begin(), types.end(), "IDAT"));
            EXPECT_EQ(types.back(), "IEND");
        }
    }
}

// Exif in TIFF is written into the file after libvips saved it, so the check is that the image
// itself came through whole (the same pixels as the PNG, upright, one page), that the camera's
// Exif and GPS data arrived, and that its maker notes, whose offsets would point into the wrong
// places once moved, were left behind.
TEST(ImageMetadata, TiffFilesGetTheCameraExifWithoutLosingAnyPixel) {
    struct Camera {
        std::string data;
        std::string name;
        std::string makerNotes;  // the exiftool group of the camera's own notes
    };
    const Camera cameras[] = {
        {"images/libvips_heic-orientation-6.heic", "iphone.heic", "Apple"},
        {"images/pillow_sugarshack.mpo", "nintendo.jpg", "Nintendo"},
    };
    if (!test::haveExiftool()) {
        GTEST_SKIP() << "needs exiftool";
    }
    for (const Camera& camera : cameras) {
        SCOPED_TRACE(camera.name);
        TempFolder folder;
        const auto photo = test::copyOfDataFile(camera.data, folder / camera.name);
        const auto tiff = test::madeFile(ConvertEngine::runHere("tiff", photo));
        const auto png = test::madeFile(ConvertEngine::runHere("png", photo));
        const vips::VImage written = test::decodedOutput(tiff);
        const vips::VImage reference = test::decodedOutput(png);
        ASSERT_EQ(written.width(), reference.width());
        ASSERT_EQ(written.height(), reference.height());
        EXPECT_EQ(test::meanDifference(written, reference), 0.0);
        EXPECT_EQ(written.get_int("n-pages"), 1);
        for (const std::string tag : {"Make", "Model", "DateTimeOriginal", "GPSLatitude"}) {
            EXPECT_EQ(test::exifValue(tiff, tag), test::exifValue(photo, tag)) << tag;
        }
        EXPECT_EQ(test::exifValue(tiff, "Orientation"), "Horizontal (normal)");
        const auto groups = test::metadataGroups(tiff);
        EXPECT_EQ(groups.count(camera.makerNotes), 0u);
        EXPECT_EQ(groups.count("IFD1"), 0u);  // no thumbnail page
        const std::string width = test::exifValue(tiff, "ExifImageWidth");
        if (!width.empty()) {
            EXPECT_EQ(width, std::to_string(written.width()));
            EXPECT_EQ(test::exifValue(tiff, "ExifImageHeight"), std::to_string(written.height()));
        }
        EXPECT_EQ(test::exifValue(tiff, "Warning"), "");
    }
}

TEST(ImageMetadata, ActionsAndPdfWriteNoMetadataAtAll) {
    if (!test::haveExiftool()) {
        GTEST_SKIP() << "needs exiftool";
    }
    TempFolder folder;
    const auto photo = photoWithEverything(folder);
    for (const std::string id : {"strip", "half", "rotate", "compress", "pdf"}) {
        SCOPED_TRACE(id);
        const auto file = test::madeFile(ConvertEngine::runHere(id, photo));
        const auto groups = test::metadataGroups(file);
        for (const std::string group :
             {"IFD0", "ExifIFD", "GPS", "IPTC", "ICC_Profile", "IFD1", "InteropIFD", "Photoshop"}) {
            EXPECT_EQ(groups.count(group), 0u) << group;
        }
        EXPECT_FALSE(hasXmp(groups));
        EXPECT_EQ(test::exifValue(file, "Comment"), "");
        EXPECT_EQ(test::exifValue(file, "GPSLatitude"), "");
    }
}

// The colour profile of a HEIC outlives its loader: a quarter turn copies the pixels and lets the
// loader go, and the turned image still carries the source's profile, byte for byte (libvips'
// HEIF loader hands out a profile that is freed with it; AddressSanitizer sees the read).
TEST(ImageMetadata, AHeicProfileOutlivesItsLoaderThroughAQuarterTurn) {
    ConvertEngine::startVips();
    for (const char* name :
         {"images/libvips_heic-orientation-6.heic", "images/libheif_rainbow-451x461.heic"}) {
        SCOPED_TRACE(name);
        const auto file = test::dataFile(name);
        const std::string expected = [&] {
            const vips::VImage header = vips::VImage::new_from_file(file.c_str());
            size_t length = 0;
            const void* data = header.get_blob(VIPS_META_ICC_NAME, &length);
            return std::string(static_cast<const char*>(data), length);
        }();
        ASSERT_FALSE(expected.empty());
        const vips::VImage turned = ConvertEngine::redraw(
            ConvertEngine::upright(ConvertEngine::openImageSource(file)), false, true);
        ASSERT_NE(turned.get_typeof(VIPS_META_ICC_NAME), 0u);
        size_t length = 0;
        const void* data = turned.get_blob(VIPS_META_ICC_NAME, &length);
        EXPECT_EQ(std::string(static_cast<const char*>(data), length), expected);
        // And the options that write a picture succeed: all of them on the small photo.
        TempFolder folder;
        const auto copy = test::copyOfDataFile(name, folder / "photo.heic");
        std::vector<std::string> ids = {"rotate"};
        if (std::filesystem::file_size(copy) < 100000) {
            ids.clear();
            for (const ConvertOption& option : ConvertEngine::options(copy)) {
                if (option.id != "ocr" && option.id != "qr") {
                    ids.push_back(option.id);
                }
            }
        }
        for (const std::string& id : ids) {
            const ConvertResult result = ConvertEngine::runHere(id, copy);
            EXPECT_TRUE(std::holds_alternative<ConvertOutcome>(result))
                << id << ": " << test::failureOf(result);
        }
    }
}

TEST(ImageMetadata, MalformedGpsDataDoesNotStopTheConversion) {
    TempFolder folder;
    test::copyOfDataFile("images/pillow_exif_gps.jpg", folder / "gps.jpg");
    for (const std::string id : {"png", "heic", "tiff", "strip"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(test::madeFile(ConvertEngine::runHere(id, folder / "gps.jpg")).empty());
    }
}

}  // namespace
}  // namespace kelvo
