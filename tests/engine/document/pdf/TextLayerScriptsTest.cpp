// The text layer of printed documents in right-to-left scripts, and of characters no
// installed font has: copy and search find the words the page shows.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>

#include "tests/engine/document/PdfProbe.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

class TextLayerScripts : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!popplerToolsInstalled()) {
            GTEST_SKIP() << "poppler-utils is not installed; scripts/setup.sh installs it";
        }
    }
    TempFolder folder_;
};

// Whether `text` holds a presentation form: a joined shape of an Arabic letter, or a Hebrew
// letter with its points in one character, which no search for the word matches.
bool hasPresentationForms(const QString& text) {
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        if ((code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF)) {
            return true;
        }
    }
    return false;
}

TEST_P(TextLayerScripts, WordsOfRightToLeftScriptsAndCharactersWithoutAFontAreStored) {
    const std::filesystem::path source = folder_ / GetParam();
    std::filesystem::copy_file(dataFile(std::string("documents/made/") + GetParam()), source);
    const ConvertResult result = runAndWait("pdf", source);
    ASSERT_EQ(failureOf(result), "");
    ASSERT_EQ(filesOf(result).size(), 1u);
    const QString stored = QString::fromStdString(pdfText(filesOf(result).front()));

    const char* words[] = {
        // Right-to-left paragraphs, a mixed line and a table cell.
        "مرحبا", "بالعالم", "السلام", "عليكم", "שלום", "עולם", "בעברית", "كلمة", "عربية", "מילה",
        "جدول",
        // U+10FFFD has no font: the missing-glyph box stands for it. U+E000 is drawn by the
        // icon font that has it. In the header, the body and a table cell.
        "mark\U0010FFFDend", "Boxes\uE000\U0010FFFDbetween", "Cell\U0010FFFDtext",
        // Left-to-right text around them is as it was.
        "Opening words in English.", "inside."};
    for (const char* word : words) {
        EXPECT_TRUE(stored.contains(QString::fromUtf8(word))) << word << " is not in\n"
                                                              << stored.toStdString();
    }
    EXPECT_FALSE(hasPresentationForms(stored)) << stored.toStdString();
}

INSTANTIATE_TEST_SUITE_P(WordAndOpenDocument, TextLayerScripts,
                         ::testing::Values("pydocx_scripts.docx", "lo_scripts.odt"));

}  // namespace
}  // namespace kelvo::test
