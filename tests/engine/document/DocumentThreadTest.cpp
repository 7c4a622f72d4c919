// Documents convert on a pool thread exactly as on the main thread, where they once ran.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "PdfProbe.h"
#include "engine/ConvertEngine.h"
#include "tests/support/RunSync.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestData.h"
#include "tests/support/Waits.h"

namespace kelvo {
namespace {

using test::TempFolder;

// Binary reading keeps the comparison exact to the byte. A file that can't be opened gives an
// empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// `file` is the first output, or an empty path when the conversion made none.
struct Made {
    std::filesystem::path file;
    bool onMainThread = false;
};

// Converts a copy of `source` in its own folder, on the main thread or through run's pool.
Made convert(const TempFolder& folder, const std::filesystem::path& source,
             const std::string& optionId, bool onMainThread) {
    // copy_file throws if the name is already there, so a folder can take each source only once.
    // Callers that convert the same document twice need two folders.
    const std::filesystem::path copy = folder / source.filename().string();
    std::filesystem::copy_file(source, copy);
    const ConvertResult result =
        onMainThread ? ConvertEngine::runHere(optionId, copy) : test::runAndWait(optionId, copy);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
    // return. The test goes on after a failure, so callers must be ready for an empty path.
    EXPECT_EQ(test::failureOf(result), "") << source.filename() << " to " << optionId;
    const auto files = test::filesOf(result);
    return {files.empty() ? std::filesystem::path() : files.front(), onMainThread};
}

struct ThreadCase {
    const char* source;  // under tests/data
    const char* optionId;
};

class DocumentOffMainThread : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(DocumentOffMainThread, PoolThreadWritesWhatTheMainThreadWrites) {
    const ThreadCase& c = GetParam();
    const std::filesystem::path source = test::dataFile(c.source);
    // With a folder for each road, both copies keep the same name and both outputs find the same
    // names free, so the output names can be compared too.
    TempFolder mainFolder;
    TempFolder poolFolder;
    const Made onMain = convert(mainFolder, source, c.optionId, true);
    const Made onPool = convert(poolFolder, source, c.optionId, false);
    ASSERT_FALSE(onMain.file.empty());
    ASSERT_FALSE(onPool.file.empty());
    EXPECT_EQ(onMain.file.filename(), onPool.file.filename());
    // Formats other than PDF must match to the byte. They are settled before the tools are looked
    // for, so these cases run on machines without poppler as well.
    if (std::string(c.optionId) != "pdf") {
        EXPECT_EQ(bytesOf(onMain.file), bytesOf(onPool.file));
        return;
    }
    // A PDF carries its moment of making and a random ID: compare what it shows instead.
    if (!test::popplerToolsInstalled()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    EXPECT_EQ(test::pdfInfo(onMain.file, "Pages"), test::pdfInfo(onPool.file, "Pages"));
    EXPECT_EQ(test::pdfText(onMain.file), test::pdfText(onPool.file));
    EXPECT_EQ(test::pdfImageCount(onMain.file), test::pdfImageCount(onPool.file));
    // Only the first page is compared as a picture; the page count, the text and the number of
    // images cover the whole document.
    EXPECT_EQ(test::pageImage(onMain.file, 1), test::pageImage(onPool.file, 1));
}

// Each output kind, from documents with pictures, tables and many scripts.
INSTANTIATE_TEST_SUITE_P(EachOutput, DocumentOffMainThread,
                         ::testing::Values(ThreadCase{"documents/pandoc_inline_images.docx", "pdf"},
                                           ThreadCase{"documents/pandoc_inline_images.docx",
                                                      "html"},
                                           ThreadCase{"documents/pandoc_inline_images.docx", "rtf"},
                                           ThreadCase{"documents/pandoc_footnote.odt", "docx"},
                                           ThreadCase{"documents/pandoc_table.odt", "pdf"},
                                           ThreadCase{"documents/pandoc_unicode.rtf", "pdf"},
                                           ThreadCase{"documents/pandoc_unicode.rtf", "txt"},
                                           ThreadCase{"documents/pandoc_writer.html", "docx"},
                                           ThreadCase{"documents/pandoc_writer.html", "pdf"}));

// Several at once, as a batch runs them: each comes out as it does alone.
TEST(DocumentOffMainThread, DocumentsConvertSideBySide) {
    const char* sources[] = {"documents/pandoc_inline_images.docx", "documents/pandoc_table.odt",
                             "documents/pandoc_unicode.rtf", "documents/pandoc_writer.html"};
    TempFolder aloneFolder;
    TempFolder togetherFolder;
    std::vector<std::filesystem::path> alone;
    std::vector<std::filesystem::path> copies;
    for (const char* source : sources) {
        const std::filesystem::path original = test::dataFile(source);
        alone.push_back(convert(aloneFolder, original, "html", true).file);
        copies.push_back(togetherFolder / original.filename().string());
        std::filesystem::copy_file(original, copies.back());
    }
    // What the runs write is shared with them: a run still going when the wait gives up
    // writes into it, never into this finished test's frame.
    struct Finished {
        std::mutex mutex;
        std::vector<ConvertResult> results;
        size_t count = 0;
    };
    const auto finished = std::make_shared<Finished>();
    finished->results.assign(copies.size(), ConvertError("not run"));
    for (size_t index = 0; index < copies.size(); ++index) {
        ConvertEngine::run("html", copies[index], [finished, index](ConvertResult result) {
            const std::lock_guard lock(finished->mutex);
            finished->results[index] = std::move(result);
            ++finished->count;
        });
    }
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const std::lock_guard lock(finished->mutex);
            return finished->count == copies.size();
        },
        120));
    const std::vector<ConvertResult>& results = finished->results;
    for (size_t index = 0; index < copies.size(); ++index) {
        SCOPED_TRACE(sources[index]);
        ASSERT_EQ(test::failureOf(results[index]), "");
        EXPECT_EQ(bytesOf(test::filesOf(results[index]).front()), bytesOf(alone[index]));
    }
}

TEST(DocumentOffMainThread, RunsOnTheCallingThread) {
    TempFolder folder;
    const std::filesystem::path source = folder.write("notes.md", "# Notes\n\nSome *text*.\n");
    // The application object belongs to the thread that created it, which serves here as the main
    // thread.
    QThread* mainThread = QCoreApplication::instance()->thread();
    std::atomic<bool> done = false;
    ConvertResult result = ConvertError("not run");
    // A worker of our own; the main thread is never served meanwhile, so a hop to it would
    // never come back.
    std::thread worker([&] {
        // Makes sure that the conversion below really starts away from the main thread; without
        // that the test would prove nothing.
        EXPECT_NE(QThread::currentThread(), mainThread);
        result = ConvertEngine::runHere("pdf", source);
        done = true;
    });
    // Blocks the main thread, and with it the event loop, until the worker ends. The join also
    // orders the worker's writes before the reads below, so the plain `result` needs no lock.
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(test::failureOf(result), "");
    EXPECT_EQ(test::filesOf(result).size(), 1u);
}

}  // namespace
}  // namespace kelvo
