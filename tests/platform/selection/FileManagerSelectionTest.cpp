/*
 * Reads the selection of a file manager window in an X session and checks the paths, where they
 * came from, that the clipboard gets its old text back and that no other window receives keys.
 * This process owns the clipboard during the tests, so the read runs on a worker thread while the
 * main thread keeps serving events. The fixture prepares a home and a folder of four entries, and
 * each test opens its windows after that. The tests at the end need no session: they cover an
 * unreachable display, the parsing of URI lists and the known window classes.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>
#include <future>

#include "engine/core/TextCase.h"
#include "platform/DesktopWords.h"
#include "platform/selection/FileManagerSelection.h"
#include "tests/support/DesktopSession.h"
#include "tests/support/FileManagerWindow.h"
#include "tests/support/FrontWindow.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

using test::DesktopSession;
using test::FileManagerWindow;
using test::serveEvents;
using test::TempFolder;
using test::waitUntil;

/// Reads the selection on a worker thread while the main thread serves the clipboard.
FileSelection readSelection() {
    // Called on the main thread, the read would block the event loop that has to answer clipboard
    // requests, and the two would wait for each other.
    auto pending = std::async(std::launch::async, fileManagerSelection);
    while (pending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return pending.get();
}

/// Serves the event loop until the clipboard holds `text` again, put back by a queued call
/// after the selection was read, or the limit passes.
bool clipboardPutBack(const QString& text) {
    return waitUntil([&] { return QGuiApplication::clipboard()->text() == text; }, 20);
}

// An error fails the test here and gives an empty result. A test that expects no files therefore
// cannot pass because of an error.
SelectedFiles selectedOf(const FileSelection& selection) {
    if (const auto* error = std::get_if<ConvertError>(&selection)) {
        ADD_FAILURE() << error->message();
        return {};
    }
    return std::get<SelectedFiles>(selection);
}

std::vector<std::filesystem::path> pathsOf(const FileSelection& selection) {
    return selectedOf(selection).paths;
}

/// A window of our own that counts the keys it is sent, standing in for a terminal.
class KeyRecorder : public QWidget {
  public:
    // Counts key presses only, and modifiers count as well.
    int keys = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class Selection : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = DesktopSession::current();
        if (const std::string why = DesktopSession::whyNoSession(); !why.empty()) {
            GTEST_SKIP() << "needs an X session: " << why;
        }
        ASSERT_EQ(session_->problem(), "");
        home_ = std::make_unique<TempFolder>();
        // A file manager started from here on inherits these, so it reads and writes its settings
        // in the empty folder and not in the user's home. That is why they are set before any
        // window is opened.
        setenv("HOME", home_->path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_->path() / ".config").c_str(), 1);
        folder_ = std::make_unique<TempFolder>();
        // The blank and the # have to be escaped in a URI, so these names test the decoding. They
        // are written out of order, so that the order of creation cannot pass for the sorted one.
        // With the folder below there are four entries, the 4u of the later tests.
        for (const char* name : {"b one.png", "a.txt", "c #1.pdf"}) {
            folder_->write(name, "bytes");
        }
        std::filesystem::create_directory(folder_->path() / "photos");
    }

    std::filesystem::path file(const char* name) const { return folder_->path() / name; }

    DesktopSession* session_ = nullptr;
    // Pointers, because the folders are made only after the check that may skip the test.
    std::unique_ptr<TempFolder> home_;
    std::unique_ptr<TempFolder> folder_;
};

TEST_F(Selection, SelectedFilesComeBackInOrderAndTheClipboardIsPutBack) {
    FileManagerWindow manager(*session_, folder_->path());
    if (!manager.unavailable().empty()) {
        GTEST_SKIP() << manager.unavailable();
    }
    ASSERT_EQ(manager.problem(), "");
    QGuiApplication::clipboard()->setText("the user's own words");
    // Gives the clipboard change time to reach the X server before the selection is read.
    serveEvents(100);
    manager.selectAll();
    const SelectedFiles selected = selectedOf(readSelection());
    // pcmanfm lists folders first, then files by name; a folder keeps a trailing separator.
    const std::vector<std::filesystem::path> expected = {
        folder_->path().string() + "/photos/", file("a.txt"), file("b one.png"), file("c #1.pdf")};
    EXPECT_EQ(selected.paths, expected);
    // The selection says where it came from, so that what is made is revealed there.
    ASSERT_TRUE(selected.source.has_value());
    // Compared in lower case, since a window class may be written "Pcmanfm" as well as "pcmanfm".
    EXPECT_EQ(lowerCased(selected.source->name), "pcmanfm");
    EXPECT_EQ(selected.source->pid, std::stoll(test::xdotool({"getwindowpid", manager.window()})));
    // One folder for four entries: photos/ counts for the folder it lies in, not as a folder of
    // its own.
    EXPECT_EQ(selected.source->folders, std::vector{folder_->path()});
    EXPECT_TRUE(clipboardPutBack("the user's own words"))
        << "the clipboard holds " << QGuiApplication::clipboard()->text().toStdString();
    // The text alone would not show a list of files left beside it.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasUrls());
}

TEST_F(Selection, AWindowInFrontThatIsNoFileManagerGetsNoKeystroke) {
    FileManagerWindow manager(*session_, folder_->path());
    if (!manager.unavailable().empty()) {
        GTEST_SKIP() << manager.unavailable();
    }
    ASSERT_EQ(manager.problem(), "");
    manager.selectAll();
    // Opened after the file manager, so that it is the window in front when the selection is read.
    KeyRecorder terminal;
    terminal.setWindowTitle("terminal");
    terminal.resize(300, 200);
    ASSERT_TRUE(test::showInFront(terminal));
    const auto paths = pathsOf(readSelection());
    EXPECT_EQ(paths.size(), 4u);  // asked from the file manager behind it
    EXPECT_EQ(terminal.keys, 0);
    EXPECT_TRUE(waitUntil([&] { return terminal.isActiveWindow(); }, 20));  // put back in front
}

TEST_F(Selection, KeysStillHeldAfterTheHotKeyAreWaitedFor) {
    FileManagerWindow manager(*session_, folder_->path());
    if (!manager.unavailable().empty()) {
        GTEST_SKIP() << manager.unavailable();
    }
    ASSERT_EQ(manager.problem(), "");
    manager.selectAll();
    // As after Ctrl+Alt+C: the user lets go a moment after the wheel was asked for.
    test::xdotool({"keydown", "ctrl", "alt"});
    // readSelection() would not do here: it returns only when the read is over, but the keys must
    // be released in the middle of it.
    auto pending = std::async(std::launch::async, fileManagerSelection);
    // For this time the read runs with Ctrl and Alt down. A copy shortcut sent now would reach the
    // file manager with Alt added and mean something else.
    serveEvents(400);
    test::xdotool({"keyup", "ctrl", "alt"});
    while (pending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(pathsOf(pending.get()).size(), 4u);
}

TEST_F(Selection, WithoutAFileManagerNothingIsSelectedAndNoKeyIsSent) {
    KeyRecorder terminal;
    terminal.resize(300, 200);
    ASSERT_TRUE(test::showInFront(terminal));
    const auto paths = pathsOf(readSelection());
    // No file manager is an empty selection and not an error, which pathsOf would have reported.
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(terminal.keys, 0);
}

TEST_F(Selection, NothingSelectedIsAnEmptyList) {
    FileManagerWindow manager(*session_, folder_->path());
    if (!manager.unavailable().empty()) {
        GTEST_SKIP() << manager.unavailable();
    }
    ASSERT_EQ(manager.problem(), "");
    // Only activates the window; unlike the other tests this one does not call selectAll(). --sync
    // waits until the window is active.
    test::xdotool({"windowactivate", "--sync", manager.window()});
    serveEvents(300);
    QGuiApplication::clipboard()->setText("kept");
    serveEvents(100);
    // The text that was on the clipboard before must not be taken for a selection.
    EXPECT_TRUE(pathsOf(readSelection()).empty());
    EXPECT_TRUE(clipboardPutBack("kept"))
        << "the clipboard holds " << QGuiApplication::clipboard()->text().toStdString();
}

TEST(SelectionWithoutDisplay, SaysTheFileManagerCannotBeReached) {
    const std::string saved = qEnvironmentVariable("DISPLAY").toStdString();
    setenv("DISPLAY", ":9999", 1);
    // Called directly, without the worker thread, as no clipboard has to be served when the
    // display cannot be opened.
    const FileSelection selection = fileManagerSelection();
    // Put back before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests need the display.
    setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(std::holds_alternative<ConvertError>(selection));
    EXPECT_EQ(std::get<ConvertError>(selection).message(), DesktopWords::cannotReachFileManager);
}

struct UriCase {
    const char* name;
    QByteArray list;
    std::vector<std::string> expected;
};

class UriList : public ::testing::TestWithParam<UriCase> {};

TEST_P(UriList, KeepsLocalPathsInOrder) {
    // Turns the strings of the table into paths, so that the lists can be compared directly.
    std::vector<std::filesystem::path> expected(GetParam().expected.begin(),
                                                GetParam().expected.end());
    EXPECT_EQ(pathsFromUriList(GetParam().list), expected) << GetParam().name;
}

// Escapes are decoded after the list is split: %0A becomes a line feed inside one name and does
// not start a new entry, and %23 gives a # where a line starting with # is a comment. /tmp gets
// its trailing separator because it is a folder on the disk, which the URI does not say. The last
// line counts without a line break. The NUL is appended separately to the 16 bytes before it and
// must not become part of a path or an entry.
INSTANTIATE_TEST_SUITE_P(
    Lists, UriList,
    ::testing::Values(
        UriCase{"crlf", "file:///a/b.png\r\nfile:///a/c.png\r\n", {"/a/b.png", "/a/c.png"}},
        UriCase{"escapes", "file:///a/b%20one%23.png\n", {"/a/b one#.png"}},
        UriCase{
            "comment and other scheme", "# copied\nsftp://host/x.png\nfile:///y.png", {"/y.png"}},
        UriCase{"folder", "file:///tmp", {"/tmp/"}},
        UriCase{"line feed in a name", "file:///a/x%0Ay.png", {"/a/x\ny.png"}},
        UriCase{
            "ends in NUL", QByteArray("file:///a/b.png\n", 16) + QByteArray(1, 0), {"/a/b.png"}},
        UriCase{"empty", "", {}}));

// Case does not matter, but the whole name does: "pcmanfm2" begins like a known one and is still
// refused, as is the empty name.
TEST(FileManagerClass, KnowsTheCommonFileManagersOnly) {
    for (const char* name :
         {"Pcmanfm", "pcmanfm-qt", "org.gnome.Nautilus", "Thunar", "Nemo", "Caja", "dolphin"}) {
        EXPECT_TRUE(isFileManagerClass(name)) << name;
    }
    for (const char* name : {"XTerm", "gnome-terminal-server", "firefox", "", "pcmanfm2"}) {
        EXPECT_FALSE(isFileManagerClass(name)) << name;
    }
}

}  // namespace
}  // namespace kelvo
