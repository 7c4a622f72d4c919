/*
 * Builds complete PDF files as strings, along with the pages and grey pictures that go into them.
 * The PDF writer collects numbered objects first, then joins them while noting each byte offset,
 * and ends with the cross-reference table made from those offsets. Page descriptions from
 * numberedPages, or pictures from scanOf placed in a page, are its input. Text is drawn with the
 * standard fonts by name, so no font data is embedded.
 */
#include "PdfFixtures.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <sstream>

namespace kelvo::test {

namespace {

// PDF strings are delimited by parentheses and use the backslash as escape, so "(a)" has to be
// written as "\(a\)".
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Default stream output keeps six significant digits and drops trailing zeros: 100.7 stays
// "100.7", and 100000 keeps all its digits.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Object n of the file is objects[n - 1], so each number is worked out from the size of the vector
// before the object is pushed. The fonts get their numbers only after the last page; until then
// each page carries the word FONTS, which is replaced when the file is joined.
std::string pdfBytes(const std::vector<FixturePage>& pages) {
    // Objects: 1 catalogue, 2 page tree, then per page: page, content, picture (if any);
    // fonts last.
    std::map<std::string, int> fontObjects;
    // Objects 1 and 2 are reserved here and filled in later, because the page tree needs the list
    // of all pages.
    std::vector<std::string> objects(2);
    std::string kids;
    for (const FixturePage& page : pages) {
        std::string content;
        std::string pictures;
        if (page.scan.width > 0) {
            // The page takes the next number, its content the one after, and the picture the
            // third. With only the two reserved objects present, these are 3, 4 and 5.
            const int pictureObject = int(objects.size()) + 3;
            // An image fills a unit square, which the matrix stretches over the page. The q and Q
            // pair keeps that scaling away from the text that follows.
            content +=
                "q " + number(page.width) + " 0 0 " + number(page.height) + " 0 0 cm /Scan Do Q\n";
            pictures = "/XObject << /Scan " + std::to_string(pictureObject) + " 0 R >> ";
        }
        std::string fonts;
        // PDF measures y from the bottom, so the first baseline lies 20 points below the top edge
        // and later ones go down. A 12 point run moves the next one 18 points lower.
        double y = page.height - 20;
        for (const FixtureRun& run : page.lines) {
            // Each distinct font gets one id at its first use, shared by all pages.
            if (!fontObjects.count(run.font)) {
                const int id = int(fontObjects.size());
                fontObjects[run.font] = id;
            }
            const std::string name = "F" + std::to_string(fontObjects[run.font]);
            content += "BT " + number(run.red) + " " + number(run.green) + " " + number(run.blue) +
                       " rg /" + name + " " + number(run.size) + " Tf 10 " + number(y) + " Td (" +
                       escaped(run.text) + ") Tj ET\n";
            y -= run.size * 1.5;
        }
        const int pageObject = int(objects.size()) + 1;
        kids += std::to_string(pageObject) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(page.width) +
                          " " + number(page.height) + "] /Rotate " + std::to_string(page.rotate) +
                          " /Resources << " + pictures + "/Font FONTS >> /Contents " +
                          std::to_string(pageObject + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" +
                          content + "endstream");
        // This must test the same condition as the picture reference above, or the reserved number
        // would fall to another object.
        if (page.scan.width > 0) {
            objects.push_back("<< /Type /XObject /Subtype /Image /Width " +
                              std::to_string(page.scan.width) + " /Height " +
                              std::to_string(page.scan.height) +
                              " /ColorSpace /DeviceGray /BitsPerComponent 8 /Length " +
                              std::to_string(page.scan.pixels.size()) + " >>\nstream\n" +
                              page.scan.pixels + "\nendstream");
        }
    }
    std::string fontTable = "<< ";
    // The map runs in name order, not in order of first use, so the resource name is built from
    // the stored id and paired with the actual object number.
    for (const auto& [font, id] : fontObjects) {
        const int object = int(objects.size()) + 1;
        objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /" + font +
                          " /Encoding /WinAnsiEncoding >>");
        fontTable += "/F" + std::to_string(id) + " " + std::to_string(object) + " 0 R ";
    }
    fontTable += ">>";
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";

    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        std::string body = objects[i];
        if (const size_t at = body.find("FONTS"); at != std::string::npos) {
            body.replace(at, 5, fontTable);
        }
        // The offset is taken before appending, because the table must point at the first byte of
        // "n 0 obj".
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + body + "\nendobj\n";
    }
    const size_t xref = out.size();
    // The count is one higher than the number of objects, since entry 0 is the head of the free
    // list.
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        // Each entry must be exactly 20 bytes, as readers find entries by multiplication: ten
        // digits, a space, five digits, a space, "n", a space and a newline.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

std::vector<FixturePage> numberedPages(size_t count, double width, double height) {
    std::vector<FixturePage> pages(count);
    for (size_t i = 0; i < count; ++i) {
        pages[i].width = width;
        pages[i].height = height;
        pages[i].lines = {{"Page " + std::to_string(i + 1)}};
    }
    return pages;
}

// Sizes follow the height: 240 pixels give 80 pixel letters starting at x = 40 on a baseline at y
// = 144. Text too long for the width is cut off at the edge.
FixtureScan scanOf(const std::string& text, int width, int height) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                     cairo_destroy);
    cairo_select_font_face(context.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), height / 3.0);
    cairo_move_to(context.get(), height / 6.0, height * 0.6);
    cairo_show_text(context.get(), text.c_str());
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface.get());
    // Ink is coverage in A8; a scan is dark ink on white paper.
    FixtureScan scan{width, height, {}};
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded in memory, so the source is indexed by stride while the scan is packed to
    // exactly width bytes a row.
    const int stride = cairo_image_surface_get_stride(surface.get());
    scan.pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            scan.pixels += char(255 - data[y * stride + x]);
        }
    }
    return scan;
}

}  // namespace kelvo::test
