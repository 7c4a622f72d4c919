#pragma once

#include <vips/vips8>

#include <filesystem>
#include <set>
#include <string>

#include "engine/ConvertEngine.h"

namespace kelvo::test {

/// A 400 x 300 grey picture whose top-left quarter is red, so that any turn or mirror shows;
/// with `transparentRight` its right half is fully transparent.
vips::VImage markedPicture(int width = 400, int height = 300, bool transparentRight = false);

/// The one file a conversion made; empty, with the test marked failed, when it failed.
std::filesystem::path madeFile(const ConvertResult& result);

/// Writes `image` to `file` in the format its extension names.
std::filesystem::path saveFixture(const vips::VImage& image, const std::filesystem::path& file);

/// An output decoded for checking: PDFs rendered at one pixel a point.
vips::VImage decodedOutput(const std::filesystem::path& file);

/// The mean absolute difference of the colour bands of two images of the same size, 0..255,
/// with transparent parts of either flattened onto white.
double meanDifference(const vips::VImage& a, const vips::VImage& b);

/// The red, green, blue and alpha values of one pixel (alpha 255 where there is none).
std::vector<double> pixelAt(const vips::VImage& image, int x, int y);

/// True when exiftool can be run here.
bool haveExiftool();

/// The metadata groups exiftool finds in a file ("IFD0", "GPS", "XMP-dc", "IPTC" ...),
/// without the ones that describe the file itself.
std::set<std::string> metadataGroups(const std::filesystem::path& file);

/// One tag's value as exiftool prints it with -s3 (for example "Horizontal (normal)").
std::string exifValue(const std::filesystem::path& file, const std::string& tag);

}  // namespace kelvo::test
