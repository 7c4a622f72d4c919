#include <gtest/gtest.h>

#include <fstream>

#include "PdfFixtures.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

using test::failureOf;
using test::TempFolder;

const std::vector<std::string> everyId = {"png", "jpg", "txt", "docx", "rtf", "html", "pdf"};

std::string dataBytes(std::string_view name) {
    std::ifstream in(test::dataFile(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RefusalCase {
    std::string name;
    std::string bytes;
    std::string expected;
};

// Whatever is picked, a file that is not a usable PDF is refused before anything is made.
TEST(PdfRefusal, ComesBeforeTheTargetAndLeavesNothing) {
    const std::string tracemonkey = dataBytes("pdf/pdfjs_tracemonkey.pdf");
    const std::string locked = dataBytes("pdf/pdfjs_issue6010_1.pdf");
    const std::vector<RefusalCase> cases = {
        {"empty", "", "I couldn't open report.pdf"},
        {"text", "Minutes of the meeting\n", "I couldn't open report.pdf"},
        {"cut short", tracemonkey.substr(0, 2000), "I couldn't open report.pdf"},
        {"locked", locked, "This PDF is locked with a password"},
        {"locked umlaut password", dataBytes("pdf/pdfjs_issue21579.pdf"),
         "This PDF is locked with a password"},
        {"locked scan", dataBytes("pdf/pdfjs_issue3371.pdf"), "This PDF is locked with a password"},
        {"no pages", test::pdfBytes({}), "This PDF has no pages"},
    };
    for (const RefusalCase& c : cases) {
        for (const std::string& id : everyId) {
            TempFolder folder;
            const auto source = folder.write("report.pdf", c.bytes);
            const auto before = test::snapshotOf(source);

            EXPECT_EQ(failureOf(test::runAndWait(id, source)), c.expected) << c.name << ", " << id;
            EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"}) << c.name << ", " << id;
            EXPECT_EQ(test::snapshotOf(source), before);
        }
    }
}

TEST(PdfRefusal, NamesAnUnknownTargetInUpperCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"html", "HTML"}, {"pdf", "PDF"}, {"PNG", "PNG"}, {"jpeg", "JPEG"}, {"", ""}};
    TempFolder folder;
    const auto source = folder.write("report.pdf", test::pdfBytes(test::numberedPages(2)));
    for (const auto& [id, shown] : cases) {
        EXPECT_EQ(failureOf(test::runAndWait(id, source)), "I can't turn a PDF into " + shown);
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"});
}

}  // namespace
}  // namespace kelvo
