/*
 * Checks two pure naming helpers without opening a PDF: the names of page images and their folder,
 * and the reading of family, bold and italic out of a PDF font name. Both work through tables of
 * inputs and expected results.
 */
#include <gtest/gtest.h>

#include "engine/pdf/PageFileNames.h"
#include "engine/pdf/PdfFontName.h"

namespace kelvo {
namespace {

// The width comes from the page count, not from the page's own number: page 42 of 1000 is "0042",
// while page 9 of 9 is "09".
TEST(PageFileNames, PadToTheDigitsOfThePageCountButAtLeastTwo) {
    struct Case {
        size_t count;
        size_t number;
        std::string extension;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2, 1, "png", "report-01.png"},       {9, 9, "png", "report-09.png"},
        {12, 12, "jpg", "report-12.jpg"},     {99, 7, "png", "report-07.png"},
        {100, 1, "png", "report-001.png"},    {150, 150, "jpg", "report-150.jpg"},
        {1000, 42, "png", "report-0042.png"}, {12345, 12345, "png", "report-12345.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pageFileName("report", c.number, pageDigitWidth(c.count), c.extension),
                  c.expected)
            << c.count << " pages";
    }
    // A dot in the base name is kept and not taken for the start of an extension.
    EXPECT_EQ(pageFileName("holiday.scan", 3, 2, "png"), "holiday.scan-03.png");
    EXPECT_EQ(pageFolderName("report"), "report pages");
}

TEST(PdfFontName, GivesFamilyAndTraits) {
    struct Case {
        std::string pdfName;
        PdfFontLook expected;
    };
    // The expected values are family, bold and italic. A tag of six capitals and a plus is
    // dropped, while the lower-case one stays part of the family. "Medi" counts as bold but
    // "Medium" does not. The CM names keep their full family, even where letters inside them give
    // the trait.
    const std::vector<Case> cases = {
        {"Helvetica", {"Helvetica", false, false}},
        {"Helvetica-Bold", {"Helvetica", true, false}},
        {"Times-BoldItalic", {"Times", true, true}},
        {"Courier-Oblique", {"Courier", false, true}},
        {"ABCDEF+TimesNewRomanPS-BoldItalicMT", {"TimesNewRoman", true, true}},
        {"QRSTUV+ArialMT", {"Arial", false, false}},
        {"Arial,Bold", {"Arial", true, false}},
        {"XYZABC+CMBX12", {"CMBX12", true, false}},
        {"CMTI10", {"CMTI10", false, true}},
        {"CMR10", {"CMR10", false, false}},
        {"NimbusRomNo9L-Medi", {"NimbusRomNo9L", true, false}},
        {"NimbusRomNo9L-MediItal", {"NimbusRomNo9L", true, true}},
        {"NimbusRomNo9L-Regu-Slant_167", {"NimbusRomNo9L", false, true}},
        {"Roboto-Medium", {"Roboto", false, false}},
        {"abcdef+Lower", {"abcdef+Lower", false, false}},  // not a subset tag
        {"", {"", false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fontLookOf(c.pdfName), c.expected) << c.pdfName;
    }
}

}  // namespace
}  // namespace kelvo
