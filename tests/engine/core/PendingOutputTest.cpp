/*
 * Follows an output from its temporary to its final name. The constructor makes a temporary file
 * or folder in the destination, the caller fills it, and publish moves it to the first free name
 * and returns that path. An output destroyed without being published takes its temporary with it.
 * The tests therefore close the output's block before they list the folder wherever cleaning up is
 * the point.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/ConvertError.h"
#include "engine/core/PendingOutput.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

std::string contentsOf(const std::filesystem::path& file) {
    return test::snapshotOf(file).bytes;
}

TEST(PendingOutput, PublishesUnderTheChosenName) {
    TempFolder folder;
    folder.write("notes.md", "# hi");
    std::filesystem::path made;
    {
        PendingOutput output(folder / "notes.md", "txt");
        // In the destination folder the temporary is on the same file system as the final name, so
        // it can take that name without being copied.
        EXPECT_EQ(output.temporaryPath().parent_path(), folder.path());
        EXPECT_EQ(output.temporaryPath().extension(), ".txt");
        output.write("hi\n");
        // The path is kept outside the block, so the checks below also show that the destructor
        // leaves a published file alone.
        made = output.publish();
    }
    EXPECT_EQ(made, folder / "notes.txt");
    EXPECT_EQ(contentsOf(made), "hi\n");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"notes.md", "notes.txt"}));
}

TEST(PendingOutput, NameTakenWhileWritingIsNeverReplaced) {
    TempFolder folder;
    folder.write("song.mp3", "source");
    PendingOutput output(folder / "song.mp3", "m4a");
    output.write("ours");
    // Another program makes the names we would have chosen while we write.
    folder.write("song.m4a", "theirs");
    // Both names appear after the output was constructed, so a name picked at that point would be
    // stale. Publish has to pass song.m4a and "song 2.m4a" and settle on 3.
    folder.write("song 2.m4a", "theirs too");
    EXPECT_EQ(output.publish(), folder / "song 3.m4a");
    EXPECT_EQ(contentsOf(folder / "song.m4a"), "theirs");
    EXPECT_EQ(contentsOf(folder / "song 2.m4a"), "theirs too");
    EXPECT_EQ(contentsOf(folder / "song 3.m4a"), "ours");
}

TEST(PendingOutput, UnpublishedOutputLeavesNothingBehind) {
    TempFolder folder;
    folder.write("song.mp3", "source");
    {
        PendingOutput file(folder / "song.mp3", "wav");
        file.write("half a file");
        PendingOutput pages(PendingOutput::Shape::folder, folder.path(), "song pages", "");
        // With a page inside, the temporary folder can only go if its contents are removed too.
        std::ofstream(pages.temporaryPath() / "song-01.png") << "page";
    }
    EXPECT_EQ(folder.names(), (std::set<std::string>{"song.mp3"}));
}

TEST(PendingOutput, FolderTakesTheNextFreeNumber) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "report pages");
    PendingOutput pages(PendingOutput::Shape::folder, folder.path(), "report pages", "");
    std::ofstream(pages.temporaryPath() / "report-01.png") << "page";
    const auto made = pages.publish();
    EXPECT_EQ(made, folder / "report pages 2");
    EXPECT_TRUE(std::filesystem::exists(made / "report-01.png"));
    // The folder already there is neither filled nor merged with; the page went to the numbered
    // one.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "report pages"));
}

TEST(PendingOutput, OverlongFinalNameFailsWithASentenceAndLeavesNothing) {
    TempFolder folder;
    // The source's name has 254 characters and fits the usual limit of 255 bytes. With "-small"
    // the output's would have 250 + 6 + 4 = 260.
    const std::string longName(250, 'a');
    folder.write(longName + ".jpg", "source");
    try {
        PendingOutput output(folder / (longName + ".jpg"), "jpg", "-small");
        output.write("image");
        output.publish();
        FAIL() << "publish should fail";
    } catch (const ConvertError& error) {
        EXPECT_EQ(error.message(), "The name of the new file would be too long");
    }
    EXPECT_EQ(folder.names().size(), 1u);
}

TEST(PendingOutput, OutputsGetTheOrdinaryPermissionsOfNewFilesAndFolders) {
    TempFolder folder;
    folder.write("a.wav", "source");
    PendingOutput file(folder / "a.wav", "aiff");
    PendingOutput pages(PendingOutput::Shape::folder, folder.path(), "a pages", "");
    // The mask can only be read by setting it, so it is put back at once. It belongs to the whole
    // process, and a file made by another thread in between would get 022.
    const mode_t mask = ::umask(022);  // what a new file would get here: 0644, a folder 0755
    ::umask(mask);
    const auto madeFile = file.publish();
    const auto madeFolder = pages.publish();
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(madeFile).permissions(), perms(0666 & ~mask));
    EXPECT_EQ(std::filesystem::status(madeFolder).permissions(), perms(0777 & ~mask));
}

}  // namespace
}  // namespace kelvo
