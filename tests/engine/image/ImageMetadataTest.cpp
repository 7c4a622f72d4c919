#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

// A photo that carries every kind of metadata: Exif with a camera and GPS position, IPTC,
// XMP, a comment, an ICC profile (the source's own, Adobe RGB) and a turned orientation.
std::filesystem::path photoWithEverything(const TempFolder& folder) {
    const auto photo = test::copyOfCorpus("images/libvips_sample.jpg", folder / "photo.jpg");
    if (photo.empty() || !test::haveExiftool()) {
        return {};
    }
    const auto run = test::runProgram(
        "/usr/bin/exiftool",
        {"-q", "-overwrite_original", "-Make=Kelvo", "-Model=Tester", "-GPSLatitude=48.85",
         "-GPSLatitudeRef=N", "-GPSLongitude=2.35", "-GPSLongitudeRef=E", "-IPTC:Keywords=holiday",
         "-XMP-dc:Title=Secret", "-Comment=private note", "-Orientation#=6", photo.string()});
    return run.exitStatus == 0 ? photo : std::filesystem::path();
}

bool hasXmp(const std::set<std::string>& groups) {
    return std::any_of(groups.begin(), groups.end(),
                       [](const std::string& group) { return group.rfind("XMP", 0) == 0; });
}

TEST(ImageMetadata, FormatConversionsKeepExifAndGpsUprightAndNothingElse) {
    TempFolder folder;
    const auto photo = photoWithEverything(folder);
    if (photo.empty()) {
        GTEST_SKIP() << "needs exiftool and the shared corpus";
    }
    for (const std::string id : {"png", "jpg", "heic"}) {
        SCOPED_TRACE(id);
        const auto file = test::madeFile(ConvertEngine::runHere(id, photo));
        const auto groups = test::metadataGroups(file);
        EXPECT_EQ(test::exifValue(file, "Make"), "Kelvo");
        EXPECT_EQ(groups.count("GPS"), 1u);
        EXPECT_EQ(test::exifValue(file, "Orientation"), "Horizontal (normal)");
        EXPECT_FALSE(hasXmp(groups));
        EXPECT_EQ(groups.count("ICC_Profile"), 0u);
        EXPECT_EQ(test::exifValue(file, "Comment"), "");
        if (id == "jpg") {
            EXPECT_EQ(test::exifValue(file, "Keywords"), "holiday");  // IPTC
        }
    }
}

TEST(ImageMetadata, ActionsAndPdfWriteNoMetadataAtAll) {
    TempFolder folder;
    const auto photo = photoWithEverything(folder);
    if (photo.empty()) {
        GTEST_SKIP() << "needs exiftool and the shared corpus";
    }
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

TEST(ImageMetadata, MalformedGpsDataDoesNotStopTheConversion) {
    TempFolder folder;
    if (test::copyOfCorpus("images/pillow_exif_gps.jpg", folder / "gps.jpg").empty()) {
        GTEST_SKIP() << "the shared corpus is not beside the project";
    }
    for (const std::string id : {"png", "heic", "strip"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(test::madeFile(ConvertEngine::runHere(id, folder / "gps.jpg")).empty());
    }
}

}  // namespace
}  // namespace kelvo
