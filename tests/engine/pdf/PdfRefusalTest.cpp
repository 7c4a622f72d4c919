/*
 * Checks the sentence a user gets when a PDF cannot be converted, and that a refusal leaves the
 * folder as it was. The tests run whole conversions on broken, locked, pageless and very long
 * documents and on unknown target ids, and compare the failure with the exact wording. The order
 * of the engine's checks is part of what they pin down: a fault in the file is reported ahead of
 * an unknown target.
 */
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

// A PDF cannot be turned into the last two, "html" and "pdf". With an unusable file they must
// still give the sentence about the file, not the one about the target.
const std::vector<std::string> everyId = {"png", "jpg", "txt", "docx", "rtf", "html", "pdf"};

// If the stream does not open, this gives an empty string and no error; the locked cases would
// then fail on their sentence.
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
    // The first 2,000 bytes keep the PDF header but lose the rest of the file, so a good start
    // alone is not enough. The document without pages gets a sentence of its own, apart from files
    // that cannot be opened.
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
            // Each pair of case and id gets a new folder, so anything left over comes from that
            // run alone.
            TempFolder folder;
            const auto source = folder.write("report.pdf", c.bytes);
            const auto before = test::snapshotOf(source);

            EXPECT_EQ(failureOf(test::runAndWait(id, source)), c.expected) << c.name << ", " << id;
            EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"}) << c.name << ", " << id;
            EXPECT_EQ(test::snapshotOf(source), before);
        }
    }
}

// The PDF itself is good here, so only the id can be at fault. Ids are matched by case: "PNG" is
// refused although "png" is a target. An empty id leaves nothing after "into ".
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

// A PDF whose page tree names one page object `count` times: 10,001 pages in 250 KB. The
// cross-reference table is padded with free entries, as readers take no more pages than
// objects.
std::string onePageRepeated(int count) {
    std::string kids;
    // Six bytes a page, about 60 KB for 10,001 pages.
    for (int i = 0; i < count; ++i) {
        kids += "3 0 R ";
    }
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>",
    };
    std::string body = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The table needs each object's distance in bytes from the start of the file, so it is
        // noted before the object is added.
        offsets.push_back(body.size());
        body += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Taken before the table is added, because startxref has to point at the word "xref".
    const size_t xref = body.size();
    // Entry 0, the three objects and count free entries: 10,005 for 10,001 pages, which is more
    // than the number of pages.
    const int size = count + 4;
    body += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
        char entry[32];
        // An entry must be exactly 20 bytes: ten digits, a space, five digits, a space, a letter
        // and a two-byte line end, here a space and a newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        body += entry;
    }
    // Starts at 4 because entry 0 heads the free list and 1 to 3 are the objects above.
    for (int i = 4; i < size; ++i) {
        body += "0000000000 00000 f \n";
    }
    return body + "trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

// Page images of a very long document, or reading it as a scan, would run for hours; it is
// refused before any page is drawn.
TEST(PdfRefusal, TooManyPagesToDraw) {
    TempFolder folder;
    // One page over the limit of 10,000.
    const auto source = folder.write("report.pdf", onePageRepeated(10001));
    // TXT is refused as well because these pages have no text layer and would have to be read as
    // scans.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"png", "This PDF has more pages than I turn into images: at most 10,000"},
        {"jpg", "This PDF has more pages than I turn into images: at most 10,000"},
        {"txt", "This PDF has more pages than I read as scans: at most 10,000"},
    };
    for (const auto& [id, sentence] : cases) {
        EXPECT_EQ(failureOf(test::runAndWait(id, source)), sentence) << id;
        EXPECT_EQ(folder.names(), std::set<std::string>{"report.pdf"}) << id;
    }
}

}  // namespace
}  // namespace kelvo
