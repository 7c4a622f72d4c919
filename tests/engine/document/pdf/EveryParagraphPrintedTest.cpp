// Every paragraph a reader reads is in the printed PDF's text, whatever its line spacing.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "tests/engine/document/PrintedText.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

constexpr int checkedWords = 3;  // of each paragraph's start

const std::set<std::string> documentExtensions = {".doc",  ".docx", ".rtf", ".odt",
                                                  ".html", ".htm",  ".md",  ".txt"};

// Words as pdftotext and the reader both give them: runs of letters and digits, one space
// between them, so that line ends, tabs and punctuation around a word do not matter; joined
// letters in their plain forms (the text layer holds Arabic as its shaped forms).
QString wordsOf(const QString& text) {
    static const QRegularExpression notWord(QStringLiteral("[^\\w]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.normalized(QString::NormalizationForm_KC)
        .replace(notWord, QStringLiteral(" "))
        .simplified();
}

// The letters alone: pdftotext breaks a right-to-left word where it meets shaped glyphs.
QString lettersOf(const QString& words) {
    return QString(words).remove(u' ');
}

// The first words of every paragraph with words, tables' cells included.
std::vector<QString> openingsOf(const QTextDocument& text) {
    std::vector<QString> openings;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QStringList words = wordsOf(block.text()).split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            openings.push_back(words.mid(0, checkedWords).join(u' '));
        }
    }
    return openings;
}

std::vector<std::filesystem::path> documentFixtures() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder =
        dataFile("documents/made/make-page-fixtures.py").parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            documentExtensions.count(entry.path().extension().string())) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class EveryParagraphPrinted : public PrintedPdfTest {};

TEST_F(EveryParagraphPrinted, EachFixturesParagraphsStartInThePdf) {
    const auto fixtures = documentFixtures();
    ASSERT_FALSE(fixtures.empty());
    int printedDocuments = 0;
    for (const auto& file : fixtures) {
        SCOPED_TRACE(file.filename().string());
        if (readFailure(file) != "no error") {
            continue;  // locked with a password: nothing to print
        }
        auto text = readRich(file);
        const std::vector<QString> openings = openingsOf(*text);
        const auto pdf = printed(*text, folder_.path(), file.filename().string() + ".pdf");
        // In reading order, or for the cells of a table row and the words on both sides of
        // a tall picture, in the order of the page's lines.
        const QString readingOrder = wordsOf(QString::fromStdString(pdfText(pdf)));
        const QString lineOrder = wordsOf(QString::fromStdString(pdfLayoutText(pdf)));
        const QString letters = lettersOf(readingOrder);
        for (const QString& opening : openings) {
            EXPECT_TRUE(readingOrder.contains(opening) || lineOrder.contains(opening) ||
                        letters.contains(lettersOf(opening)))
                << "not printed: " << opening.toStdString();
        }
        ++printedDocuments;
    }
    EXPECT_GT(printedDocuments, 20);
}

// Exact spacing smaller than the font clips the line's glyphs, as Word does; the words are
// still drawn and in the text layer, the first paragraph's at the top of the page too.
TEST_F(EveryParagraphPrinted, ExactSpacingSmallerThanTheFontKeepsTheParagraph) {
    auto text = readRich(dataFile("documents/made/pydocx_exact_spacing.docx"));
    const auto pdf = printed(*text, folder_.path());
    const std::string page = pdfPageText(pdf, 1);
    for (const char* opening :
         {"Tightly spaced opening paragraph", "Ordinary second paragraph",
          "Squeezed third paragraph", "Roomy fourth paragraph", "Doubled fifth paragraph"}) {
        EXPECT_NE(page.find(opening), std::string::npos) << opening;
    }
    // The opening paragraph is on the page, below its top edge.
    const auto boxes = placedWords(pdf, 1);
    const auto tightly = std::find_if(boxes.begin(), boxes.end(),
                                      [](const auto& box) { return box.text == "Tightly"; });
    ASSERT_NE(tightly, boxes.end());
    EXPECT_GT(tightly->box.top(), 0);
}

}  // namespace
}  // namespace kelvo::test
