// Structured documents made by LibreOffice, printed to PDF through the engine and looked at
// with poppler's tools: pages, title, table rows, pictures.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

struct Printed {
    const char* fixture;
    int pages;
    const char* title;  // empty: none asserted
    // Compared with the number of images found in the whole PDF, so a picture that is dropped or
    // embedded twice fails the test.
    int pictures;
};

class StructuredPdf : public ::testing::TestWithParam<Printed> {};

/// Whether one line of `layout` holds `words` in that order.
bool lineHolds(const std::string& layout, const std::vector<std::string>& words) {
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& word : words) {
            // Each search starts where the previous match ended, so order counts: "Apples 12 Tall"
            // holds {"Apples", "12"}, while "12 Apples" does not. Words match as substrings, and
            // the search starts afresh on every line.
            at = line.find(word, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += word.size();
        }
        if (all) {
            return true;
        }
    }
    return false;
}

TEST_P(StructuredPdf, KeepsPagesTitleTableRowsAndPictures) {
    if (!popplerToolsInstalled()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    const Printed& printed = GetParam();
    TempFolder folder;
    const std::filesystem::path source =
        folder.path() / std::filesystem::path(printed.fixture).filename();
    std::filesystem::copy_file(dataFile(printed.fixture), source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    const std::vector<std::filesystem::path> made = filesOf(result);
    // Stops the test here unless there is exactly one file, since front() on an empty vector is
    // undefined.
    ASSERT_EQ(made.size(), 1u);
    const std::filesystem::path& pdf = made.front();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), std::to_string(printed.pages));
    // Looks at the first character only, so a row without a title must give "" and never nullptr.
    if (*printed.title) {
        EXPECT_EQ(pdfInfo(pdf, "Title"), printed.title);
    }
    EXPECT_EQ(pdfImageCount(pdf), printed.pictures);
    // -layout keeps the cells of a table row on one line of text, which lineHolds depends on; the
    // final "-" sends the text to standard output.
    const std::string layout =
        runProgram("/usr/bin/pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"})
            .standardOutput;
    EXPECT_TRUE(lineHolds(layout, {"Name", "Qty", "Price"})) << layout;
    EXPECT_TRUE(lineHolds(layout, {"Apples", "12", "Tall"})) << layout;
    EXPECT_TRUE(lineHolds(layout, {"Picture:", "after it."})) << layout;
}

INSTANTIATE_TEST_SUITE_P(
    LibreOffice, StructuredPdf,
    ::testing::Values(Printed{"documents/lo_structure.odt", 3, "Quarterly Structure Report", 1},
                      Printed{"documents/lo_structure.doc", 3, "Quarterly Structure Report", 1}),
    [](const auto& info) {
        // ".odt" becomes "odt", because test names may hold only letters, digits and underscores.
        // The names must also differ, so a second fixture with the same extension would need
        // another scheme.
        std::string name = std::filesystem::path(info.param.fixture).extension().string().substr(1);
        return name;
    });

}  // namespace
}  // namespace kelvo::test
