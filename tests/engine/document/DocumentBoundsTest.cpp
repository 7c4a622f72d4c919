// Documents that cost unbounded time, memory or disk, or reach files they must not: each
// converts within a generous limit, without what it may not load, or fails with a sentence
// and leaves nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <fstream>

#include "PdfProbe.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeScale.h"
#include "tests/support/WebArchiveFixture.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Encodes a 40 by 30 picture of one colour in memory. RGB32 carries no alpha, so a PDF that draws
// it lists one image and no separate mask, which keeps the counts below at 0 or 1.
std::string pngBytes(QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// `made` is filled only when the program exits with 0 and prints "made: " first; otherwise it
// stays an empty path and `printed` holds the sentence to compare.
struct Conversion {
    int status = -1;
    std::string printed;
    std::filesystem::path made;
};

// Through the test mode, so that a conversion that hangs is stopped (status 124) and a fault
// in one case does not stop the others. The working folder is the source's own: Qt tries
// names there too.
Conversion convert(const std::filesystem::path& file, const std::string& optionId,
                   double seconds = 60) {
    // timeout passes on the exit status of the program it runs unless the time is up, so 0 and 1
    // are the converter's own. The limit is scaled first, so `seconds` is a nominal figure.
    const auto run =
        test::runProgram("/usr/bin/timeout",
                         {std::to_string(test::scaledSeconds(seconds)), KELVO_CONVERT_BINARY,
                          "--convert-test", file.string(), optionId},
                         file.parent_path());
    Conversion result{run.exitStatus, run.standardOutput, {}};
    if (run.exitStatus == 0 && run.standardOutput.starts_with("made: ")) {
        // "made: " is six characters long: from "made: /tmp/a.pdf\n" this leaves "/tmp/a.pdf\n",
        // and the loop then takes off the newline.
        std::string path = run.standardOutput.substr(6);
        while (!path.empty() && path.back() == '\n') {
            path.pop_back();
        }
        result.made = path;
    }
    return result;
}

// --- Pictures ---

struct PictureCase {
    const char* name;
    std::string source;  // the src of the one picture; "FIFO" and "OUTSIDE" are made here
    bool shown;          // whether the PDF may draw it
};

// A blue 2 by 2 PNG without alpha (pdfimages lists alpha as a picture of its own).
const std::string dataPng =
    "data:image/"
    "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAD0lEQVR4nGNgYPgPRmAKABf2A/"
    "1+6zfzAAAAAElFTkSuQmCC";

class Pictures : public ::testing::TestWithParam<PictureCase> {};

// In an HTML page and in Markdown alike.
TEST_P(Pictures, ComeOnlyFromRegularFilesOfTheDocumentsFolder) {
    const PictureCase& c = GetParam();
    TempFolder root;
    const auto folder = root.path() / "page";
    std::filesystem::create_directory(folder);
    // The red picture lies one level above the page's folder, where both "../outside.png" and the
    // symbolic link lead. It is a valid PNG, so only its place can keep it out of the PDF.
    root.write("outside.png", pngBytes(Qt::red));
    std::ofstream(folder / "inside.png", std::ios::binary) << pngBytes(Qt::blue);
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait until
    // timeout ends the run with 124. It lies inside the folder, so being there is not enough: the
    // source must be a regular file as well.
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0644), 0);
    // The link's own path is inside the folder and only its target is outside, so a check of the
    // path as written would let it through.
    std::filesystem::create_symlink(root.path() / "outside.png", folder / "link.png");
    const std::string html =
        "<html><body><p>Before the picture</p><img src=\"" + c.source + "\"></body></html>";
    std::ofstream(folder / "page.html") << html;
    std::ofstream(folder / "page.md") << "Before the picture\n\n![a picture](<" + c.source + ">)\n";

    for (const std::string page : {"page.html", "page.md"}) {
        for (const std::string optionId : {"pdf", "docx"}) {
            const Conversion result = convert(folder / page, optionId);
            // A picture that may not load must not cost the document: the status is 0 for the
            // refused sources too, and the words before the picture must still be there.
            ASSERT_EQ(result.status, 0)
                << c.name << " " << page << " to " << optionId << ": " << result.printed;
            if (optionId == "pdf") {
                EXPECT_NE(test::pdfText(result.made).find("Before the picture"), std::string::npos);
                // Only the PDF is probed for pictures. For docx the test asks that the conversion
                // ends in time and succeeds.
                EXPECT_EQ(test::pdfImageCount(result.made), c.shown ? 1 : 0)
                    << c.name << " " << page;
            }
            // Both pages have the stem "page", so an output left here would occupy the name the
            // next page wants and would also show up in the listing below.
            std::filesystem::remove(result.made);
        }
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    // The five inputs and nothing else: a temporary file or a fetched picture left in the folder
    // would add a name.
    EXPECT_EQ(names, (std::set<std::string>{"inside.png", "link.png", "page.html", "page.md",
                                            "pipe.png"}));
}

// Two of the nine sources are drawn, the file beside the page and the data URL. The pipe fails for
// its kind; the others lead out of the folder by device, absolute path, parent, link or network.
INSTANTIATE_TEST_SUITE_P(
    Sources, Pictures,
    ::testing::Values(PictureCase{"beside", "inside.png", true}, PictureCase{"data", dataPng, true},
                      PictureCase{"pipe", "pipe.png", false},
                      PictureCase{"zeros", "/dev/zero", false},
                      PictureCase{"random", "file:///dev/urandom", false},
                      PictureCase{"passwords", "/etc/passwd", false},
                      PictureCase{"parent", "../outside.png", false},
                      PictureCase{"link", "link.png", false},
                      PictureCase{"network", "http://127.0.0.1:9/x.png", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A web archive shows its own pictures and never one from elsewhere on the disk.
std::string webArchive(const std::string& page, const std::string& picture) {
    // The page's address ends in a slash, so a relative "pic.png" resolves to exactly the address
    // of the one subresource and is found inside the archive.
    return test::webArchiveBytes(page, "UTF-8", "text/html", "https://example.org/a/",
                                 {{"https://example.org/a/pic.png", "image/png", picture}});
}

TEST(WebArchivePictures, AreItsOwnSubresourcesOnly) {
    TempFolder elsewhere;
    // This picture has a folder of its own and is named by its full path, so nothing but the
    // archive's rule keeps it from being drawn.
    elsewhere.write("private.png", pngBytes(Qt::red));
    TempFolder folder;
    const std::string own = "<p>Saved page</p><img src=\"pic.png\">";
    const std::string foreign =
        "<p>Saved page</p><img src=\"file://" + (elsewhere / "private.png").string() + "\">";
    folder.write("own.webarchive", webArchive(own, pngBytes(Qt::blue)));
    // This archive holds a picture too, but its page never refers to it. A count of 0 therefore
    // means that neither the file on disk nor the unused subresource was drawn.
    folder.write("foreign.webarchive", webArchive(foreign, pngBytes(Qt::blue)));

    const Conversion ownResult = convert(folder / "own.webarchive", "pdf");
    const Conversion foreignResult = convert(folder / "foreign.webarchive", "pdf");

    ASSERT_EQ(ownResult.status, 0) << ownResult.printed;
    ASSERT_EQ(foreignResult.status, 0) << foreignResult.printed;
    EXPECT_EQ(test::pdfImageCount(ownResult.made), 1);
    EXPECT_EQ(test::pdfImageCount(foreignResult.made), 0);
}

// --- Size and shape ---

TEST(DeepPages, ConvertWithinAGenerousLimit) {
    TempFolder folder;
    std::string nested = "<html><body>";
    // Each level costs 19 bytes to open and 6 to close, so 50,000 levels make about 1.25 MB, which
    // the size assertion below confirms.
    for (int level = 0; level < 50'000; ++level) {
        nested += "<div class=\"level\">";
    }
    nested += "innermost words";
    for (int level = 0; level < 50'000; ++level) {
        nested += "</div>";
    }
    nested += "</body></html>";
    ASSERT_GT(nested.size(), 1'000'000u);
    std::string tables = "<html><body>";
    // Every table sits in the cell of the one before it, 1,000 deep, and is numbered, so "cell
    // 999" is the innermost number.
    for (int level = 0; level < 1000; ++level) {
        tables += "<table><tr><td>cell " + std::to_string(level) + " ";
    }
    tables += "innermost words";
    for (int level = 0; level < 1000; ++level) {
        tables += "</td></tr></table>";
    }
    folder.write("nested.html", nested);
    folder.write("tables.html", tables);

    for (const char* name : {"nested.html", "tables.html"}) {
        for (const char* optionId : {"pdf", "txt"}) {
            const Conversion result = convert(folder / name, optionId);
            ASSERT_EQ(result.status, 0) << name << " to " << optionId << ": " << result.printed;
            // The PDF only has to be made in time. The text is searched for words from the deepest
            // level, which would be lost if nesting were simply cut off at some depth.
            if (std::string(optionId) == "txt") {
                std::ifstream in(result.made);
                const std::string text((std::istreambuf_iterator<char>(in)), {});
                EXPECT_NE(text.find("innermost words"), std::string::npos) << name;
                if (std::string(name) == "tables.html") {
                    EXPECT_NE(text.find("cell 999"), std::string::npos);
                }
            }
        }
    }
}

// `rows` doesn't count the header. With 2 rows and 3 columns the lines are "| h0 | h1 | h2 |",
// "|---|---|---|", "| r0 | x | x |" and "| r1 | x | x |".
std::string markdownTable(int rows, int columns) {
    std::string table = "|";
    std::string rule = "|";
    for (int column = 0; column < columns; ++column) {
        table += " h" + std::to_string(column) + " |";
        rule += "---|";
    }
    table += "\n" + rule + "\n";
    for (int row = 0; row < rows; ++row) {
        table += "| r" + std::to_string(row) + " |";
        for (int column = 1; column < columns; ++column) {
            table += " x |";
        }
        table += "\n";
    }
    return table;
}

TEST(LargeTables, AHundredThousandCellsConvertAndMoreAreRefusedWithASentence) {
    TempFolder folder;
    // 25,000 rows of 4 are the hundred thousand cells of the test's name; the header adds 4 more.
    folder.write("cells.md", markdownTable(25'000, 4));
    const Conversion result = convert(folder / "cells.md", "txt");
    ASSERT_EQ(result.status, 0) << result.printed;
    std::ifstream in(result.made);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Tabs part the cells and newlines the rows. The header with the first row, and then the last
    // row, show that neither end of the table was lost.
    EXPECT_NE(text.find("h0\th1\th2\th3\nr0\tx\tx\tx\n"), std::string::npos);
    EXPECT_NE(text.find("\nr24999\tx\tx\tx"), std::string::npos);

    // A few bytes a cell: a small file must not become gigabytes of cells.
    folder.write("more.md", markdownTable(30'000, 10));
    const Conversion refused = convert(folder / "more.md", "pdf");
    // Status 1 is a refusal by the converter itself; a layout that ran on until the limit would
    // give 124.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.printed, "FAILED: This document has more paragraphs than I can lay out\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "more.pdf"));
}

TEST(LongLines, AFourMegabyteLineBecomesPdfWithinAGenerousLimit) {
    TempFolder folder;
    // Laid out as one paragraph, a line of 1 MB took 17 seconds and one of 4 MB over 5
    // minutes; cut up, 4 MB take about 5 seconds, far inside the limit even on a busy machine.
    folder.write("line.txt", std::string(4'000'000, 'x') + "\n");

    const Conversion result = convert(folder / "line.txt", "pdf");

    ASSERT_EQ(result.status, 0) << result.printed;
    // The page count stands in for the text: on 400 pages or fewer, each would have to hold 10,000
    // letters or more.
    EXPECT_GT(std::stoi(test::pdfInfo(result.made, "Pages")), 400);
}

TEST(LongTexts, Over50MegabytesAreRefused) {
    for (const char* name : {"huge.txt", "huge.md"}) {
        TempFolder folder;
        const auto file = folder.write(name, "A line of text.\n");
        // The file becomes 52,428,801 bytes, one more than 50 MiB, and everything after the first
        // line reads as zeros. The sentence expected below is about the length all the same.
        std::filesystem::resize_file(file, 50u * 1024u * 1024u + 1);  // sparse: no data written

        const Conversion result = convert(file, "docx");

        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.printed, "FAILED: This text is too long to convert\n") << name;
        EXPECT_EQ(folder.names(), std::set<std::string>{name});
    }
}

// --- Full disks ---

TEST(FullDisk, GivesNoPdfAndASentence) {
    // Room for the source but not for a PDF with its embedded font.
    test::SmallDisk disk(std::size_t{64} * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small file system can only be mounted as root";
    }
    std::string text;
    for (int line = 0; line < 400; ++line) {
        text += "Line " + std::to_string(line) + " of a text that runs over several pages.\n";
    }
    std::ofstream(disk.path() / "notes.txt") << text;
    std::ofstream(disk.path() / "filler", std::ios::binary)
        << std::string(std::size_t{64} * 1024 - text.size() - std::size_t{16} * 1024, 'f');

    for (const char* name : {"notes.txt"}) {
        const Conversion result = convert(disk.path() / name, "pdf");

        EXPECT_EQ(result.status, 1) << result.printed;
        EXPECT_EQ(result.printed, "FAILED: There is no room left on the disk for notes.txt\n");
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(disk.path())) {
            names.insert(entry.path().filename().string());
        }
        EXPECT_EQ(names, (std::set<std::string>{"filler", "notes.txt"}));
    }
}

}  // namespace
}  // namespace kelvo
