// Every run of a document keeps its size and face in the HTML written of it: sizes the run
// takes from its paragraph's style or the document's defaults too, each face followed by the
// generic family of its kind.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/document/html/HtmlWriter.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

// The size each word of `text` is shown at, in points, in reading order.
std::vector<std::pair<QString, double>> wordSizes(const QTextDocument& text) {
    std::vector<std::pair<QString, double>> sizes;
    const double fallback = text.defaultFont().pointSizeF();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const double size = fragment.charFormat().fontPointSize() > 0
                                    ? fragment.charFormat().fontPointSize()
                                    : fallback;
            for (const QString& word : fragment.text().split(u' ', Qt::SkipEmptyParts)) {
                if (word.size() > 2 && word.front().isLetter()) {
                    sizes.emplace_back(word, size);
                }
            }
        }
    }
    return sizes;
}

TEST(HtmlFonts, EveryWordKeepsItsSizeThroughABrowsersReading) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path documents =
        dataFile("documents/made/make-page-fixtures.py").parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(documents)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".docx" || extension == ".odt" ||
                                        extension == ".rtf" || extension == ".doc")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::unique_ptr<QTextDocument> source;
        try {
            source = readRich(file);
        } catch (const std::exception&) {
            continue;  // a fixture of a refused file
        }
        const std::vector<std::pair<QString, double>> expected = wordSizes(*source);
        if (expected.empty()) {
            continue;  // no words, only a picture
        }
        QTextDocument read;
        read.setHtml(QString::fromStdString(HtmlWriter::bytes(*source)));
        const std::vector<std::pair<QString, double>> seen = wordSizes(read);
        EXPECT_EQ(seen.size(), expected.size());
        int wrong = 0;
        for (std::size_t index = 0; index < seen.size() && wrong < 5; ++index) {
            if (seen[index].first != expected[index].first ||
                std::abs(seen[index].second - expected[index].second) > 0.05) {
                ++wrong;
                ADD_FAILURE() << expected[index].first.toStdString() << " "
                              << expected[index].second << " pt printed as "
                              << seen[index].first.toStdString() << " " << seen[index].second
                              << " pt";
            }
        }
    }
}

// Runs that state no size or face take the document's, which the page's body states.
TEST(HtmlFonts, RunsWithoutASizeTakeTheDocumentsOwn) {
    QTextDocument text;
    text.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 15));
    text.setPlainText(QStringLiteral("Plain words in the default face"));
    const QString html = QString::fromStdString(HtmlWriter::bytes(text));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<body style=\"font-family: 'Liberation Serif', serif; font-size: 15pt")))
        << html.toStdString();
    QTextDocument read;
    read.setHtml(html);
    for (const auto& [word, size] : wordSizes(read)) {
        EXPECT_DOUBLE_EQ(size, 15) << word.toStdString();
    }
}

}  // namespace
}  // namespace kelvo::test
