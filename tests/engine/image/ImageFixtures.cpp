/*
 * Builds pictures with known pixels and reads converted files back, so tests can compare sizes,
 * colours and metadata. A typical test makes a picture, saves it, converts it, takes the single
 * output path out of the result and decodes that file. Making the marked picture and decoding an
 * output both start libvips first; the pixel helpers work on images that already exist. Metadata
 * is read by running exiftool as a separate program and parsing its text.
 */
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/vips/VipsStartup.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo::test {

namespace {

const std::filesystem::path exiftool = "/usr/bin/exiftool";

// Groups that describe the file or exiftool rather than metadata the file carries.
const std::set<std::string> fileGroups = {"ExifTool", "System", "File", "Composite", "PNG",
                                          "PNG-pHYs", "JFIF",   "GIF",  "BMP",       "QuickTime",
                                          "PDF",      "Meta",   "TIFF"};

// Converting to sRGB comes first, so that the background value 255 means white for 8-bit colour.
// Flattening removes the alpha band, which would otherwise be averaged in with the colours.
vips::VImage colourOnly(const vips::VImage& image) {
    vips::VImage out = image.colourspace(VIPS_INTERPRETATION_sRGB);
    if (out.has_alpha()) {
        out = out.flatten(vips::VImage::option()->set("background", std::vector<double>{255}));
    }
    return out.cast(VIPS_FORMAT_UCHAR);
}

}  // namespace

vips::VImage markedPicture(int width, int height, bool transparentRight) {
    ConvertEngine::startVips();
    const vips::VImage grey =
        vips::VImage::black(width, height, vips::VImage::option()->set("bands", 3)) + 128;
    const vips::VImage red =
        vips::VImage::black(width / 2, height / 2, vips::VImage::option()->set("bands", 3)) +
        std::vector<double>{220, 20, 20};
    // Adding constants made the pixels floating point; the cast brings them back to 8 bits.
    vips::VImage picture = grey.insert(red, 0, 0).cast(VIPS_FORMAT_UCHAR);
    // Changes only the header: a three-band image made by black() is not marked as sRGB by itself.
    picture = picture.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    if (!transparentRight) {
        return picture;
    }
    // Opaque everywhere, then zero from width / 2 on. The inserted width is a subtraction so that
    // odd widths are covered: 401 gives 200 opaque and 201 transparent columns.
    const vips::VImage alpha =
        (vips::VImage::black(width, height) + 255)
            .insert(vips::VImage::black(width - width / 2, height), width / 2, 0);
    return picture.bandjoin(alpha.cast(VIPS_FORMAT_UCHAR));
}

// Unwraps two variants, the result and then the outcome inside it. ADD_FAILURE does not stop the
// test, so callers should check for an empty path before using it.
std::filesystem::path madeFile(const ConvertResult& result) {
    const auto* outcome = std::get_if<ConvertOutcome>(&result);
    if (outcome == nullptr) {
        ADD_FAILURE() << "the conversion failed: " << std::get<ConvertError>(result).message();
        return {};
    }
    const auto* made = std::get_if<MadeFiles>(outcome);
    if (made == nullptr || made->files.size() != 1) {
        ADD_FAILURE() << "the conversion made no single file";
        return {};
    }
    return made->files.front();
}

std::filesystem::path saveFixture(const vips::VImage& image, const std::filesystem::path& file) {
    image.write_to_file(file.c_str());
    return file;
}

vips::VImage decodedOutput(const std::filesystem::path& file) {
    ConvertEngine::startVips();
    if (file.extension() == ".pdf") {
        // A PDF point is 1/72 inch, so a page 400 points wide comes out 400 pixels wide.
        return vips::VImage::pdfload(file.c_str(), vips::VImage::option()->set("dpi", 72.0));
    }
    // libvips opens files lazily: pixels may be read only when used, so the file must stay in
    // place until then.
    return vips::VImage::new_from_file(file.c_str());
}

double meanDifference(const vips::VImage& a, const vips::VImage& b) {
    // Subtracting 8-bit images gives a signed result in libvips, so 20 - 220 is -200 and abs()
    // makes it 200 instead of wrapping. The average runs over all bands: an error of 30 in one of
    // three counts as 10.
    return (colourOnly(a) - colourOnly(b)).abs().avg();
}

std::vector<double> pixelAt(const vips::VImage& image, int x, int y) {
    vips::VImage rgba = image.colourspace(VIPS_INTERPRETATION_sRGB);
    if (!rgba.has_alpha()) {
        rgba = rgba.bandjoin_const({255});
    }
    return rgba.getpoint(x, y);
}

bool haveExiftool() {
    return std::filesystem::exists(exiftool);
}

std::set<std::string> metadataGroups(const std::filesystem::path& file) {
    // -G1 puts the group in brackets before each tag and -a keeps duplicate tags. The "--" ends
    // the options, so a file name starting with a dash stays a file name.
    const ProgramRun run = runProgram(exiftool, {"-G1", "-s", "-a", "--", file.string()});
    std::set<std::string> groups;
    std::istringstream lines(run.standardOutput);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() > 2 && line[0] == '[') {
            // For a line starting "[IFD0]" the bracket closes at index 5, so four characters are
            // taken from index 1: "IFD0".
            const std::string group = line.substr(1, line.find(']') - 1);
            if (fileGroups.count(group) == 0) {
                groups.insert(group);
            }
        }
    }
    return groups;
}

std::string exifValue(const std::filesystem::path& file, const std::string& tag) {
    const ProgramRun run = runProgram(exiftool, {"-s3", "-" + tag, "--", file.string()});
    std::string value = run.standardOutput;
    // Strips the line ending exiftool prints, so the value compares equal to a plain string; empty
    // output stays empty.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) {
        value.pop_back();
    }
    return value;
}

}  // namespace kelvo::test
