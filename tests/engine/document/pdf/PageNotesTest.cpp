// Footnotes print at the foot of the page that cites them, in every format that has them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/document/PrintedText.h"
#include "tests/engine/document/RichTextQueries.h"
#include "tests/support/TestData.h"

namespace kelvo::test {
namespace {

constexpr int notes = 4;

class PageNotes : public PrintedPdfTest, public ::testing::WithParamInterface<const char*> {};

// The fixtures cite note N in the paragraph starting "CitedN"; note N reads "Footnote text
// number N about the page.".
TEST_P(PageNotes, EachNoteIsAtTheFootOfThePageThatCitesIt) {
    auto text = readRich(dataFile(std::string("documents/made/") + GetParam()));
    const auto pdf = printed(*text, folder_.path());
    const int pages = std::stoi(pdfInfo(pdf, "Pages"));
    ASSERT_GT(pages, 3);
    for (int note = 1; note <= notes; ++note) {
        SCOPED_TRACE("note " + std::to_string(note));
        const std::string cited = "Cited" + std::to_string(note);
        const std::string body = "number " + std::to_string(note) + " about the page";
        int citing = 0;
        std::vector<int> holding;
        for (int page = 1; page <= pages; ++page) {
            const std::string words = pdfPageText(pdf, page);
            if (words.find(cited) != std::string::npos) {
                citing = page;
            }
            if (words.find(body) != std::string::npos) {
                holding.push_back(page);
            }
        }
        ASSERT_GT(citing, 0);
        EXPECT_EQ(holding, std::vector<int>{citing});
        // Under the text that cites it, in the lower part of the page.
        const auto words = placedWords(pdf, citing);
        double citedTop = -1;
        double noteTop = -1;
        for (const auto& word : words) {
            if (word.text == cited) {
                citedTop = word.box.top();
            }
            if (word.text == "Footnote") {
                noteTop = std::max(noteTop, word.box.top());
            }
        }
        EXPECT_GT(noteTop, citedTop);
        EXPECT_GT(noteTop, 842 * 0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFormat, PageNotes,
                         ::testing::Values("pandoc_page_notes.docx", "pandoc_page_notes.odt",
                                           "lo_page_notes.rtf", "lo_page_notes.doc"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// The settings number footnotes in roman from 3, again in each section; the second paragraph
// ends the first section, on page 1.
TEST_F(PrintedPdfTest, NotesAreNumberedAsTheSettingsSay) {
    auto text = readRich(dataFile("documents/made/pydocx_numbered_notes.docx"));
    const auto pdf = printed(*text, folder_.path());
    ASSERT_EQ(pdfInfo(pdf, "Pages"), "2");
    const std::string first = pdfPageText(pdf, 1);
    const std::string second = pdfPageText(pdf, 2);
    for (const char* words : {"First citediii paragraph", "Second citediv paragraph",
                              "Footnote alpha text", "Footnote beta text"}) {
        EXPECT_NE(first.find(words), std::string::npos) << words;
    }
    for (const char* words : {"Third citediii paragraph", "Footnote gamma text"}) {
        EXPECT_NE(second.find(words), std::string::npos) << words;
    }
    EXPECT_EQ(first.find("citedi "), std::string::npos);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Thirty pages whose notes move lines on, page after page, with tables between: every
// paragraph prints once and in order, and every note on the page of the paragraph citing it.
// Its last table ends the text right before the notes.
TEST_F(PrintedPdfTest, ManyNotesKeepEveryParagraphAndTheirPages) {
    constexpr int paragraphs = 200;
    auto text = readRich(dataFile("documents/made/pandoc_many_notes.docx"));
    const auto pdf = printed(*text, folder_.path());
    const int pages = std::stoi(pdfInfo(pdf, "Pages"));
    ASSERT_GT(pages, 20);
    std::map<int, std::vector<int>> pagesOfParagraph;
    std::vector<std::vector<std::string>> words;
    for (int page = 1; page <= pages; ++page) {
        words.push_back(wordsOf(pdfPageText(pdf, page)));
        for (const std::string& word : words.back()) {
            if (word.size() > 4 && word.compare(0, 4, "Para") == 0 &&
                std::all_of(word.begin() + 4, word.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                pagesOfParagraph[std::stoi(word.substr(4))].push_back(page);
            }
        }
    }
    int lastPage = 1;
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph) {
        SCOPED_TRACE("paragraph " + std::to_string(paragraph));
        ASSERT_EQ(pagesOfParagraph[paragraph].size(), 1u);
        EXPECT_GE(pagesOfParagraph[paragraph][0], lastPage);
        lastPage = pagesOfParagraph[paragraph][0];
    }
    for (int paragraph = 1, note = 1; paragraph < paragraphs; paragraph += 3, ++note) {
        SCOPED_TRACE("note " + std::to_string(note));
        const std::vector<std::string> opening = {"Footnote", std::to_string(note), "of",
                                                  "paragraph", std::to_string(paragraph)};
        std::vector<int> holding;
        for (int page = 1; page <= pages; ++page) {
            const auto& all = words[page - 1];
            if (std::search(all.begin(), all.end(), opening.begin(), opening.end()) != all.end()) {
                holding.push_back(page);
            }
        }
        EXPECT_EQ(holding, pagesOfParagraph[paragraph]);
    }
}

}  // namespace
}  // namespace kelvo::test
