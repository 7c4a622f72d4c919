#pragma once

// Small PDF files made in the test itself: exact page boxes, rotations, text in the standard
// fonts, and page-sized grey pictures standing in for scans.

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::test {

/// A line of text in one of the standard fonts: "Helvetica", "Helvetica-Bold",
/// "Times-Italic", "Courier-BoldOblique", ...
struct FixtureRun {
    std::string text;
    std::string font = "Helvetica";
    double size = 12;
    double red = 0, green = 0, blue = 0;
};

/// An 8-bit grey picture covering the whole page, as a scanner makes it.
struct FixtureScan {
    int width = 0;
    int height = 0;
    std::string pixels;  // width * height bytes, row by row from the top
};

struct FixturePage {
    double width = 200;
    double height = 100;
    int rotate = 0;
    std::vector<FixtureRun> lines;  // one run a line, from the top
    FixtureScan scan;               // drawn first when it has pixels
};

/// The bytes of a PDF holding `pages` (none gives a document without pages).
std::string pdfBytes(const std::vector<FixturePage>& pages);

/// `count` pages of `width` x `height` points, each saying "Page n".
std::vector<FixturePage> numberedPages(size_t count, double width = 100, double height = 60);

/// A scan of `text` in large black letters on white, `width` x `height` pixels.
FixtureScan scanOf(const std::string& text, int width = 900, int height = 240);

}  // namespace kelvo::test
