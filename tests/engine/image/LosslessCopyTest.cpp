// Strip and rotate of JPEG and PNG files keep the compressed data: the outputs decode to the
// very pixels of the source, or of its lossless turn.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ImageFixtures.h"
#include "engine/ConvertEngine.h"
#include "engine/image/JpegSegments.h"
#include "engine/image/PngMetadata.h"
#include "engine/vips/VipsStartup.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::TempFolder;

const std::filesystem::path jpegtran = "/usr/bin/jpegtran";

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A JPEG segment with its marker and a payload, length included.
std::string segment(unsigned char marker, std::string_view payload) {
    // The length field counts its own two bytes but not the marker: a 14-byte payload gives 16,
    // written high byte first as 00 10.
    const std::size_t length = payload.size() + 2;
    std::string out = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)};
    return out + std::string(payload);
}

// Everything from the first start-of-scan marker on, found by walking the segments.
std::string scansOf(std::string_view jpeg) {
    // Skips the two bytes of the start-of-image marker, which has no length field.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at + 1]) != 0xDA) {
        // The stored length already covers its own two bytes, so only the marker's two are added:
        // a length of 16 moves on by 18.
        at += 2 + ((std::size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8) |
                   static_cast<unsigned char>(jpeg[at + 3]));
    }
    // A segment length can carry the position past the end, where substr would throw; held to the
    // size, it gives an empty string.
    return std::string(jpeg.substr(std::min(at, jpeg.size())));
}

// The IDAT chunks of a PNG, whole and in order.
std::string imageDataOf(std::string_view png) {
    std::string data;
    // Chunks begin after the 8-byte signature, and none is shorter than 12 bytes: length, type and
    // checksum take four each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            length = length << 8 | static_cast<unsigned char>(png[at + index]);
        }
        if (png.substr(at + 4, 4) == "IDAT") {
            // Length, type and checksum are copied along with the data, so two equal results also
            // mean the same split into chunks.
            data += png.substr(at, 12 + length);
        }
        at += 12 + length;
    }
    return data;
}

// Pixels as stored, without turning them by the Exif orientation.
vips::VImage storedPixels(const std::filesystem::path& file) {
    // The file is opened directly through libvips here, so the library has to be started first.
    ConvertEngine::startVips();
    return vips::VImage::new_from_file(file.c_str());
}

void expectSamePixels(const vips::VImage& a, const vips::VImage& b) {
    // Sizes and bands are compared first because libvips arithmetic would pad the smaller image or
    // spread a single band instead of failing. A failed ASSERT leaves only this function, not the
    // test that called it.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    ASSERT_EQ(a.bands(), b.bands());
    // Subtracting 8-bit images gives signed values, so nothing wraps around and the maximum is the
    // largest difference of any sample.
    EXPECT_EQ((a - b).abs().max(), 0.0);
}

// `file` turned back with jpegtran, which works on the DCT blocks as we do.
std::filesystem::path undone(const std::filesystem::path& file,
                             const std::vector<std::string>& turn) {
    // The new file lands beside the old one under its own name: photo-clean.jpg gives
    // undone-photo-clean.jpg.
    std::filesystem::path back = file.parent_path() / ("undone-" + file.filename().string());
    // With -perfect jpegtran fails when a partial edge block cannot be turned exactly, which shows
    // in the exit status, instead of writing an approximate turn.
    std::vector<std::string> arguments = {"-perfect", "-copy", "none"};
    arguments.insert(arguments.end(), turn.begin(), turn.end());
    arguments.insert(arguments.end(), {"-outfile", back.string(), file.string()});
    EXPECT_EQ(test::runProgram(jpegtran, arguments).exitStatus, 0);
    return back;
}

// The marker alone does not decide what stays: of the two 0xE0 segments the JFIF one is kept and
// the JFXX one dropped. Kept segments hold their order, the scan is copied unchanged, and whatever
// follows the end marker goes.
TEST(JpegSegments, DropsMetadataAndKeepsWhatDecodingNeeds) {
    // Explicit lengths are needed in payloads like this one, since a string made from the bare
    // literal would stop at the first zero byte.
    const std::string jfif = segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    // The last byte of the Adobe segment names the colour transform, which decoders need to get
    // the colours right, so it counts as more than metadata.
    const std::string adobe = segment(0xEE, std::string("Adobe\0\x64\0\0\0\0\1", 12));
    const std::string tables = segment(0xDB, std::string(65, '\x01'));
    const std::string frame = segment(0xC0, std::string("\x08\0\x10\0\x10\x01\x01\x11\0", 9));
    const std::string scanHeader = segment(0xDA, std::string("\x01\x01\0\0\x3F\0", 6));
    // Entropy data with a stuffed FF 00 and a restart marker, which are no segments.
    const std::string entropy = std::string("\x12\xFF\x00\x34\xFF\xD0\x56", 7);
    const std::string start = "\xFF\xD8";
    const std::string end = "\xFF\xD9";
    const std::string source =
        start + jfif + segment(0xE0, "JFXX\0thumbnail") + segment(0xE1, "Exif\0\0tags") +
        segment(0xE1, "http://ns.adobe.com/xap/1.0/\0xmp") +
        segment(0xE2, std::string("ICC_PROFILE\0\1\1profile", 21)) + segment(0xE2, "MPF\0index") +
        segment(0xED, "Photoshop 3.0\0iptc") + segment(0xFE, "a comment") + adobe + tables + frame +
        scanHeader + entropy + end + "appended video";
    EXPECT_EQ(jpegWithoutMetadata(source),
              start + jfif + adobe + tables + frame + scanHeader + entropy + end);
}

// Each input breaks the walk in another way: no start marker, a segment that ends before its
// stated length, bytes where a marker should stand, and a file that ends before any scan. The
// answer is nullopt, never a partial copy.
TEST(JpegSegments, RefusesWhatItCannotFollow) {
    const std::string start = "\xFF\xD8";
    for (const std::string& bytes :
         {std::string("not a jpeg"), start + segment(0xE1, "Exif").substr(0, 5), start + "\x12\x34",
          start + segment(0xDB, "tables")}) {
        EXPECT_EQ(jpegWithoutMetadata(bytes), std::nullopt);
    }
}

TEST(PngMetadata, KeepsTheImageDataAndDropsTheRest) {
    // The checksum is four made-up bytes; the expected output holds them as they are, so chunks
    // must be copied whole and not summed again.
    auto chunk = [](std::string_view type, std::string_view data) {
        const auto length = static_cast<std::uint32_t>(data.size());
        std::string out = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        return out + std::string(type) + std::string(data) + "CRC!";
    };
    const std::string signature("\x89PNG\r\n\x1A\n", 8);
    const std::string header = chunk("IHDR", std::string(13, '\1'));
    const std::string palette = chunk("PLTE", "rgb");
    const std::string transparency = chunk("tRNS", "a");
    const std::string data = chunk("IDAT", "pixels");
    const std::string endChunk = chunk("IEND", "");
    const std::string source =
        signature + header + chunk("iCCP", "profile") + chunk("gAMA", "gama") + palette +
        transparency + chunk("tEXt", "Author\0me") + chunk("eXIf", "exif") + chunk("acTL", "anim") +
        data + chunk("tIME", "time") + endChunk + "trailing";
    // Palette and transparency stay because they shape the decoded pixels. Profile, gamma, text,
    // Exif, animation control and time go, and so do the bytes after IEND.
    EXPECT_EQ(pngWithoutMetadata(source),
              signature + header + palette + transparency + data + endChunk);
    // Without an IEND chunk the file counts as incomplete and gives no result.
    EXPECT_EQ(pngWithoutMetadata(signature + header + data), std::nullopt);
}

// A JPEG whose orientation needs no turn: strip copies its scans byte for byte.
TEST(LosslessStrip, UprightJpegKeepsItsScansAndLosesItsMetadata) {
    for (const std::string name : {"exif-orientation_Landscape_1.jpg", "pillow_exif_gps.jpg"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto source = test::copyOfDataFile("images/" + name, folder / "photo.jpg");
        const auto made = test::madeFile(ConvertEngine::runHere("strip", source));
        ASSERT_EQ(made, folder / "photo-clean.jpg");
        EXPECT_EQ(scansOf(bytesOf(made)), scansOf(bytesOf(source)));
        // Equal scans alone do not prove equal pixels: the quantisation tables stand before the
        // first scan, where scansOf does not look.
        expectSamePixels(storedPixels(made), storedPixels(source));
        if (test::haveExiftool()) {
            const auto groups = test::metadataGroups(made);
            for (const std::string group : {"IFD0", "ExifIFD", "GPS", "IFD1"}) {
                EXPECT_EQ(groups.count(group), 0u) << group;
            }
        }
    }
}

struct TurnCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters and digits.
    const char* name;
    // The Exif orientation, 1 to 8, which also picks the source file.
    int orientation;
    const char* optionId;
    std::vector<std::string> undo;  // jpegtran's arguments that turn the output back
};

// Serves only the TEST_P cases; the plain TESTs of the same name further down do not use this
// fixture.
class LosslessTurn : public ::testing::TestWithParam<TurnCase> {};

// Turned on the DCT blocks: jpegtran's inverse turn gives back the source's very pixels.
TEST_P(LosslessTurn, TurnsTheBlocksWithoutDecodingThem) {
    const TurnCase& c = GetParam();
    TempFolder folder;
    const auto source = test::copyOfDataFile(
        "images/exif-orientation_Landscape_" + std::to_string(c.orientation) + ".jpg",
        folder / "photo.jpg");
    const auto made = test::madeFile(ConvertEngine::runHere(c.optionId, source));
    ASSERT_FALSE(made.empty());
    const vips::VImage output = storedPixels(made);
    // Upright 1800 x 1200; a quarter turn more for rotate.
    const bool rotated = std::string(c.optionId) == "rotate";
    EXPECT_EQ(output.width(), rotated ? 1200 : 1800);
    EXPECT_EQ(output.height(), rotated ? 1800 : 1200);
    vips::VImage upright = storedPixels(source).autorot();
    // Checks the direction of the turn independently of jpegtran. The limit is not zero because
    // decoding turned blocks may round differently from turning decoded pixels.
    EXPECT_LT(test::meanDifference(output, rotated ? upright.rot90() : upright), 1.0);
    if (test::haveExiftool()) {
        // A leftover orientation would make viewers turn the already turned pixels once more.
        EXPECT_EQ(test::exifValue(made, "Orientation"), "");
    }
    // Nothing to undo means the turns cancel out: orientation 8 asks for 270 degrees clockwise and
    // rotate adds 90, a full circle, so the scans must be the source's own.
    if (c.undo.empty()) {
        EXPECT_EQ(scansOf(bytesOf(made)), scansOf(bytesOf(source)));
        expectSamePixels(output, storedPixels(source));
        return;
    }
    // Comes last so that the checks above run without jpegtran too.
    if (!std::filesystem::exists(jpegtran)) {
        GTEST_SKIP() << "needs jpegtran (libjpeg-turbo-progs)";
    }
    // For rotate of orientation 5, upright is a transpose, and the quarter turn is a transpose
    // followed by a horizontal flip. The transposes cancel, leaving the flip, which is its own
    // inverse.
    expectSamePixels(storedPixels(undone(made, c.undo)), storedPixels(source));
}

// Stored 1800 x 1200 (orientations 1 to 4) or 1200 x 1800, in 16 x 16 blocks: only turns that
// never move a partial edge block to the left or top are lossless, and these are those.
INSTANTIATE_TEST_SUITE_P(
    WholeBlocks, LosslessTurn,
    ::testing::Values(TurnCase{"StripOfOrientation8", 8, "strip", {"-rotate", "90"}},
                      TurnCase{"StripOfOrientation5", 5, "strip", {"-transpose"}},
                      TurnCase{"RotateUpright", 1, "rotate", {"-rotate", "270"}},
                      TurnCase{"RotateOfOrientation4", 4, "rotate", {"-transpose"}},
                      TurnCase{"RotateOfOrientation5", 5, "rotate", {"-flip", "horizontal"}},
                      TurnCase{"RotateOfOrientation8", 8, "rotate", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Progressive scans stay progressive, so the copy stays as small as the source.
TEST(LosslessTurn, ProgressiveJpegStaysProgressive) {
    TempFolder folder;
    const auto source = folder / "photo.jpg";
    storedPixels(test::dataFile("images/exif-orientation_Landscape_1.jpg"))
        .jpegsave(source.c_str(), vips::VImage::option()->set("interlace", true)->set("Q", 85));
    // Makes sure the premise holds before the copy is judged by it.
    ASSERT_TRUE(jpegIsProgressive(bytesOf(source)));
    const auto made = test::madeFile(ConvertEngine::runHere("rotate", source));
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(jpegIsProgressive(bytesOf(made)));
    // Allows 5 percent over the source in whole numbers: 100000 bytes give a limit of 105000.
    // Multiplying first matters, as 21 / 20 alone would be 1.
    EXPECT_LT(std::filesystem::file_size(made), std::filesystem::file_size(source) * 21 / 20);
    // The counterexample: jpegIsProgressive must also be able to say no.
    EXPECT_FALSE(jpegIsProgressive(bytesOf(test::dataFile("images/pillow_exif_gps.jpg"))));
    if (!std::filesystem::exists(jpegtran)) {
        GTEST_SKIP() << "needs jpegtran (libjpeg-turbo-progs)";
    }
    expectSamePixels(storedPixels(undone(made, {"-rotate", "270"})), storedPixels(source));
}

// A partial edge block would have to be cut off; the copy is encoded again at its full size.
TEST(LosslessTurn, PartialBlocksAreEncodedAgainNotTrimmed) {
    TempFolder folder;
    const auto source = test::copyOfDataFile("images/libvips_sample.jpg", folder / "photo.jpg");
    const auto made = test::madeFile(ConvertEngine::runHere("rotate", source));
    const vips::VImage output = storedPixels(made);
    // The source is 290 x 442, and neither side is a multiple of 8. Trimmed to whole 8 x 8 blocks,
    // the turned copy would be at most 440 x 288.
    EXPECT_EQ(output.width(), 442);
    EXPECT_EQ(output.height(), 290);
    // Encoding again loses a little, so the pixels need only be close.
    EXPECT_LT(test::meanDifference(output, storedPixels(source).rot90()), 3.0);
}

TEST(LosslessStrip, PngKeepsItsImageDataChunks) {
    for (const std::string name :
         {"libvips_rgba.png", "libvips_indexed.png", "pillow_exif_imagemagick_orientation.png"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto source = test::copyOfDataFile("images/" + name, folder / "picture.png");
        const auto made = test::madeFile(ConvertEngine::runHere("strip", source));
        ASSERT_EQ(made, folder / "picture-clean.png");
        EXPECT_EQ(imageDataOf(bytesOf(made)), imageDataOf(bytesOf(source)));
        // Palette and transparency sit in chunks of their own, so equal IDAT chunks alone would
        // not show that the picture still looks the same.
        expectSamePixels(storedPixels(made), storedPixels(source));
        if (test::haveExiftool()) {
            const auto groups = test::metadataGroups(made);
            for (const std::string group : {"IFD0", "ExifIFD", "ICC_Profile", "XMP-x"}) {
                EXPECT_EQ(groups.count(group), 0u) << group;
            }
        }
    }
}

}  // namespace
}  // namespace kelvo
