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
    const auto corpus = test::corpusFile("images/libvips_sample.jpg");
    if (corpus.empty() || !test::haveExiftool()) {
        return {};
    }
    const auto photo = folder / "photo.jpg";
    std::filesystem::copy_file(corpus, photo);
    std::filesystem::permissions(photo, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const auto run = test::runProgram(
        "/usr/bin/exiftool",
        {"-q", "-overwrite_original", "-Make=Kelvo", "-Model=Tester", "-GPSLatitude=48.85",
         "-GPSLatitudeRef=N", "-GPSLongitude=2.35", "-GPSLongitudeRef=E", "-IPTC:Keywords=holiday",
         "-XMP-dc:Title=Secret", "-Comment=private note", "-Orientation#=6", photo.string()});
    return run.exitStatus == 0 ? photo : std::filesystem::path();
}

std::filesystem::path madeFile(const ConvertResult& result) {
    const auto* outcome = std::get_if<ConvertOutcome>(&result);
    if (outcome == nullptr) {
        ADD_FAILURE() << std::get<ConvertError>(result).message();
        return {};
    }
    return std::get<MadeFiles>(*outcome).files.at(0);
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
        const auto file = madeFile(ConvertEngine::runHere(id, photo));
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
        const auto file = madeFile(ConvertEngine::runHere(id, photo));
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
    const auto corpus = test::corpusFile("images/pillow_exif_gps.jpg");
    if (corpus.empty()) {
        GTEST_SKIP() << "the shared corpus is not beside the project";
    }
    TempFolder folder;
    std::filesystem::copy_file(corpus, folder / "gps.jpg");
    for (const std::string id : {"png", "heic", "strip"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(madeFile(ConvertEngine::runHere(id, folder / "gps.jpg")).empty());
    }
}

}  // namespace
}  // namespace kelvo
