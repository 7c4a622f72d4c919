#pragma once

#include <string>
#include <string_view>

namespace kelvo {

/// What a PDF font name says about the face: "ABCDEF+TimesNewRomanPS-BoldItalicMT" is the
/// family TimesNewRoman, bold and italic.
struct PdfFontLook {
    std::string family;
    bool bold = false;
    bool italic = false;
    bool operator==(const PdfFontLook&) const = default;
};

/// Reads family and traits from a PDF font name.
PdfFontLook fontLookOf(std::string_view pdfFontName);

}  // namespace kelvo
