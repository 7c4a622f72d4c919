/*
 * Checks what addToTiff writes into a TIFF: Exif data is built with Exiv2, packed into a blob,
 * handed over with the size of the output, and read back from the file. One test mixes properties
 * that must survive, be rewritten to fit the output, or be left out; the other passes damaged and
 * empty data and expects no change in size. Both decode the picture at the end, since a metadata
 * edit must not harm the pixels.
 */
#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

#include <string>

#include "ImageFixtures.h"
#include "engine/image/TiffMetadata.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// An Exif blob as libvips keeps it ("Exif\0\0" and the TIFF structure) holding these entries.
std::string exifBlob(const Exiv2::ExifData& exif) {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    // The explicit length 6 keeps both zero bytes, which a plain literal would lose.
    return std::string("Exif\0\0", 6) + std::string(blob.begin(), blob.end());
}

Exiv2::ExifData exifOf(const std::filesystem::path& file) {
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file.string());
    // exifData() holds nothing from the file until readMetadata() has parsed it.
    image->readMetadata();
    return image->exifData();
}

TEST(TiffMetadata, CarriesThePhotosPropertiesAndLeavesOutWhatBelongsElsewhere) {
    test::TempFolder folder;
    const auto tiff = test::saveFixture(test::markedPicture(40, 30), folder / "out.tif");

    Exiv2::ExifData photo;
    photo["Exif.Image.Make"] = "Kelvo";
    // Orientation 6 asks viewers for a quarter turn. The file must end up with 1, no turn, or its
    // picture would be shown turned.
    photo["Exif.Image.Orientation"] = std::uint16_t{6};
    photo["Exif.Image.ImageWidth"] = std::uint32_t{4000};  // of the camera's file, not ours
    photo["Exif.Image.XMLPacket"] = "<x:xmpmeta>secret</x:xmpmeta>";
    photo["Exif.Photo.DateTimeOriginal"] = "2026:12:18 10:00:00";
    photo["Exif.Photo.PixelXDimension"] = std::uint32_t{4000};
    photo["Exif.Photo.PixelYDimension"] = std::uint32_t{3000};
    photo["Exif.Photo.MakerNote"] = "camera-private";
    photo["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    photo["Exif.Thumbnail.ImageWidth"] = std::uint32_t{160};
    const std::string blob = exifBlob(photo);

    // The 40 x 30 given here must replace the camera's 4000 x 3000 in the size properties.
    addToTiff(tiff, {blob, {}, 40, 30});

    const Exiv2::ExifData written = exifOf(tiff);
    const auto value = [&](const char* key) {
        // A missing key reads as "(none)", so properties that must be absent fit the same table as
        // the others.
        const auto found = written.findKey(Exiv2::ExifKey(key));
        return found == written.end() ? std::string("(none)") : found->toString();
    };
    const struct {
        const char* key;
        std::string expected;
    } cases[] = {
        {"Exif.Image.Make", "Kelvo"},
        {"Exif.Image.Orientation", "1"},
        {"Exif.Image.ImageWidth", "40"},
        {"Exif.Image.XMLPacket", "(none)"},
        {"Exif.Photo.DateTimeOriginal", "2026:12:18 10:00:00"},
        {"Exif.Photo.PixelXDimension", "40"},
        {"Exif.Photo.PixelYDimension", "30"},
        {"Exif.Photo.MakerNote", "(none)"},
        {"Exif.GPSInfo.GPSLatitudeRef", "N"},
        {"Exif.Thumbnail.ImageWidth", "(none)"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(value(entry.key), entry.expected) << entry.key;
    }
    EXPECT_EQ(test::decodedOutput(tiff).width(), 40);
}

TEST(TiffMetadata, UnreadableDataLeavesTheFileAsItWas) {
    test::TempFolder folder;
    const auto tiff = test::saveFixture(test::markedPicture(40, 30), folder / "out.tif");
    const auto before = std::filesystem::file_size(tiff);
    // The 16 bytes are the 6-byte Exif prefix, a little-endian TIFF header pointing to a directory
    // at offset 8, and an entry count of 0xffff with no entries behind it.
    const std::string truncatedExif("Exif\0\0II*\0\x08\0\0\0\xff\xff", 16);
    addToTiff(tiff, {truncatedExif, "not IPTC at all", 40, 30});
    addToTiff(tiff, {});
    EXPECT_EQ(std::filesystem::file_size(tiff), before);
    EXPECT_EQ(test::decodedOutput(tiff).width(), 40);
}

}  // namespace
}  // namespace kelvo
