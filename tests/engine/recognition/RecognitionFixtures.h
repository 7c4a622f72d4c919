#pragma once

#include <vips/vips8>

#include <string>
#include <vector>

namespace kelvo::test {

/// A QR code of `payload`, black modules on white with a quiet zone, `size` pixels square.
vips::VImage qrCode(const std::string& payload, int size = 240);

/// Codes side by side on one white image, left to right.
vips::VImage sideBySide(const std::vector<vips::VImage>& images);

/// Dark printed lines on white, as a page scan would show them.
vips::VImage printedLines(const std::vector<std::string>& lines);

/// A plain white image.
vips::VImage blank(int width, int height);

}  // namespace kelvo::test
