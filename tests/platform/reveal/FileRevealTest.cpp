/*
 * Checks how made files are revealed, from the call of revealFiles to the program that is asked to
 * show them. Requests go over a private session bus on which the tests register file managers that
 * record their ShowItems calls; a URL handler and a pcmanfm script on the PATH record the other
 * two ways to open a folder. The global environment has to publish the bus address before Qt first
 * connects, and the Bus fixture then puts the handler and the script in place. Its tests reveal
 * files, serve events until one of the records fills, and compare.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QUrl>
#include <fstream>
#include <iterator>
#include <memory>

#include "FileRevealTest.h"
#include "platform/reveal/FileReveal.h"
#include "tests/support/FileManagerOnBus.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

// POSIX leaves this declaration to the program. It hands our environment on to the spawned daemon.
extern char** environ;

namespace kelvo {
namespace {

using test::BusName;

struct FoldersCase {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> expected;
};

class Folders : public ::testing::TestWithParam<FoldersCase> {};

TEST_P(Folders, EachOnceInOrder) {
    EXPECT_EQ(foldersOf(GetParam().files), GetParam().expected);
}

// In the first row /a comes once, at the place of its first file, though two files are in it. In
// the second, parent_path() of "/a/pages/" would be "/a/pages", so the trailing separator has to
// go before the parent is taken.
INSTANTIATE_TEST_SUITE_P(
    Files, Folders,
    ::testing::Values(FoldersCase{{"/a/x.png", "/b/y.png", "/a/z.png"}, {"/a", "/b"}},
                      // A made folder of pages is shown from its parent.
                      FoldersCase{{"/a/pages/"}, {"/a"}}, FoldersCase{{}, {}}));

// Fully encoded, as in the ShowItems calls: "a b.png" becomes "a%20b.png".
QString uriOf(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded);
}

/// A session bus of its own for this binary, started before Qt first looks for one and shared
/// by every suite: Qt keeps its first session bus connection for the life of the process.
class PrivateBus : public ::testing::Environment {
  public:
    void SetUp() override {
        // Without the daemon this returns quietly; the Bus fixture makes the same check and skips
        // its tests with a reason.
        if (access("/usr/bin/dbus-daemon", X_OK) != 0) {
            return;
        }
        int output[2];
        if (pipe(output) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The daemon's standard output becomes the write end of the pipe, and --print-address=1
        // prints the address to that descriptor.
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        // The argument list takes pointers to non-const char, so each argument is a writable array
        // and not a literal.
        char program[] = "/usr/bin/dbus-daemon";
        char session[] = "--session";
        // Keeps the daemon in the process that was spawned, so that daemon_ is the process
        // TearDown has to end.
        char nofork[] = "--nofork";
        char print[] = "--print-address=1";
        char* argv[] = {program, session, nofork, print, nullptr};
        posix_spawn(&daemon_, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // Our copy of the write end must go before the loop: while it is open, a daemon that died
        // without printing would leave read() waiting instead of returning 0.
        close(output[1]);
        std::string address;
        char c = 0;
        // Reads up to the line break, not to the end of the stream: the daemon runs on with the
        // pipe open, so the end would not come.
        while (read(output[0], &c, 1) == 1 && c != '\n') {
            address += c;
        }
        close(output[0]);
        if (!address.empty()) {
            // Replaces the address of the desktop's own bus, whose real file manager would
            // otherwise be asked.
            setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        }
    }
    void TearDown() override {
        if (daemon_ > 0) {
            // waitpid after the signal collects the ended daemon, so that no zombie stays behind.
            kill(daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
    }

  private:
    // Stays -1 when nothing was spawned. TearDown's check for a positive value matters: kill(-1)
    // would signal every process the user may signal.
    pid_t daemon_ = -1;
};

// Runs before main, so the environment is registered by the time the tests start. GoogleTest owns
// the object and deletes it.
[[maybe_unused]] ::testing::Environment* const privateBus =
    ::testing::AddGlobalTestEnvironment(new PrivateBus);

class Bus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (access("/usr/bin/dbus-daemon", X_OK) != 0) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        // A daemon that is not installed skips the test, but one that is there and gave no bus is
        // a failure.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "the session bus of this test did not start";
        // From here on a file: URL given to QDesktopServices goes to opener_ and no real window
        // opens.
        QDesktopServices::setUrlHandler("file", &opener_, "open");
        // A pcmanfm of our own on the PATH, which writes down the folders it is given.
        const std::filesystem::path program = programs_.write(
            "pcmanfm",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        // The script can only be found and run as a program once it has the execute permission.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        savedPath_ = qEnvironmentVariable("PATH").toStdString();
        // Our folder comes first, so that this pcmanfm is found before an installed one.
        setenv("PATH", (programs_.path().string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        setenv("PATH", savedPath_.c_str(), 1);
    }

    /// What our pcmanfm was given, once it has run.
    std::filesystem::path pcmanfmArguments() const { return programs_ / "pcmanfm.args"; }

    test::FolderOpener opener_;
    test::TempFolder folder_;
    test::TempFolder programs_;
    std::string savedPath_;
};

TEST_F(Bus, AskTheFileManagerToShowTheFiles) {
    BusName owner("org.freedesktop.FileManager1", true);
    const auto first = folder_.write("a b.png", "x");
    const auto second = folder_.write("c.png", "x");
    revealFiles({first, second});
    // The result of the wait is not checked: if the limit passes, the comparison below fails and
    // shows what did arrive.
    test::waitUntil([&] { return !owner.manager.calls.isEmpty(); }, 20);
    // Both files go out in one call with two URIs, not in two calls.
    EXPECT_EQ(owner.manager.calls, (QList<QStringList>{{uriOf(first), uriOf(second)}}));
    EXPECT_TRUE(owner.manager.calls.front().front().contains("a%20b.png"));
    EXPECT_TRUE(opener_.opened.isEmpty());
}

// No name is registered here, so nobody serves ShowItems and the folder itself, not the file, goes
// to the desktop.
TEST_F(Bus, WithoutAFileManagerTheFolderIsOpened) {
    const auto file = folder_.write("photo.png", "x");
    revealFiles({file});
    test::waitUntil([&] { return !opener_.opened.isEmpty(); }, 20);
    EXPECT_EQ(opener_.opened,
              QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(folder_.path().string()))});
}

struct Owner {
    const char* name;
    bool servesShowItems;
};

struct HintCase {
    const char* what;
    /// Registered in this order, so the FileManager1 owner is the first to answer.
    std::vector<Owner> owners;
    // Null means that revealFiles gets no source at all.
    const char* hint;
    std::optional<std::int64_t> pid;
    const char* expectedToShow;
    /// Whether the file manager that held the originals shows the new file's folder.
    bool showsTheFolder = true;
};

class Hints : public Bus, public ::testing::WithParamInterface<HintCase> {};

TEST_P(Hints, TheFileManagerNamedByTheHintShowsTheFiles) {
    const HintCase& c = GetParam();
    std::vector<std::unique_ptr<BusName>> names;
    for (const Owner& owner : c.owners) {
        names.push_back(std::make_unique<BusName>(owner.name, owner.servesShowItems));
    }
    const auto file = folder_.write("photo.png", "x");
    const test::TempFolder elsewhere;
    // The source's folder is taken from this path: the new file's own folder, or another one when
    // the file manager shows something else.
    const std::filesystem::path held = c.showsTheFolder ? file : elsewhere / "original.png";
    const std::optional<FileManagerSource> source =
        c.hint ? std::optional(FileManagerSource::holding(c.hint, c.pid, {held})) : std::nullopt;
    revealFiles({file}, source);
    // Looks at every name, not just the expected one, so that a call to the wrong file manager
    // ends the wait at once and is reported by the loop.
    auto shown = [&] {
        return std::any_of(names.begin(), names.end(),
                           [](const auto& name) { return !name->manager.calls.isEmpty(); });
    };
    test::waitUntil(shown, 20);
    // Going through all names also proves that the others were not asked: the expected one has one
    // call, the rest none.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool expected = std::string_view(c.owners[i].name) == c.expectedToShow;
        EXPECT_EQ(names[i]->manager.calls.size(), expected ? 1 : 0)
            << c.what << ": " << c.owners[i].name;
    }
    EXPECT_TRUE(opener_.opened.isEmpty());
}

constexpr const char* owner = "org.freedesktop.FileManager1";

// In the Dolphin row process id 222 picks org.kde.dolphin-222, though 111 was registered earlier.
// The Thunar row sets showsTheFolder to false because a Thunar that shows the folder is left
// alone, and then the owner would not be called either.
INSTANTIATE_TEST_SUITE_P(
    Sources, Hints,
    ::testing::Values(
        HintCase{"Nautilus by its window class, though another owns FileManager1",
                 {{owner, true}, {"org.gnome.Nautilus", true}},
                 "org.gnome.Nautilus",
                 {},
                 "org.gnome.Nautilus"},
        HintCase{"the Dolphin process that called, not the first Dolphin",
                 {{owner, true}, {"org.kde.dolphin-111", true}, {"org.kde.dolphin-222", true}},
                 "/usr/bin/dolphin",
                 222,
                 "org.kde.dolphin-222"},
        HintCase{"a name that does not serve ShowItems hands over to the owner",
                 {{owner, true}, {"org.xfce.Thunar", false}},
                 "Thunar",
                 {},
                 owner,
                 false},
        HintCase{"without a hint the owner shows them",
                 {{"org.gnome.Nautilus", true}, {owner, true}},
                 nullptr,
                 {},
                 owner}));

// Thunar opens one more window at every ShowItems: where its window shows the folder already,
// nobody is asked and no folder is opened, and the new file appears in that window.
TEST_F(Bus, ThunarShowingTheFolderIsLeftAlone) {
    BusName thunar("org.xfce.Thunar", true);
    BusName fileManager(owner, true);
    const auto original = folder_.write("photo.heic", "x");
    const auto made = folder_.write("photo.png", "x");
    revealFiles({made}, FileManagerSource::holding("Thunar", std::nullopt, {original}));
    // A second reveal without a source reaches the owner; by then the first has decided.
    const auto later = folder_.write("later.png", "x");
    revealFiles({later});
    test::waitUntil([&] { return !fileManager.manager.calls.isEmpty(); }, 20);
    // One call, for the later file alone: the first reveal did not fall through to the owner.
    EXPECT_EQ(fileManager.manager.calls, (QList<QStringList>{{uriOf(later)}}));
    EXPECT_TRUE(thunar.manager.calls.isEmpty()) << "no ShowItems, so no new Thunar window";
    EXPECT_TRUE(opener_.opened.isEmpty());
}

// A file that cannot be opened gives an empty string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Bus, PcmanfmShowingTheFolderIsLeftAlone) {
    BusName owner("org.freedesktop.FileManager1", true);
    const auto original = folder_.write("photo.heic", "x");
    const auto made = folder_.write("photo.png", "x");
    revealFiles({made}, FileManagerSource::holding("pcmanfm", {}, {original}));
    // A second reveal without a source reaches the owner; its names are asked for after the
    // first one's, so by then the first has decided.
    const auto later = folder_.write("later.png", "x");
    revealFiles({later});
    test::waitUntil([&] { return !owner.manager.calls.isEmpty(); }, 20);
    EXPECT_EQ(owner.manager.calls, (QList<QStringList>{{uriOf(later)}}));
    // The script would have left this file had it been started.
    EXPECT_FALSE(std::filesystem::exists(pcmanfmArguments()));
    EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(Bus, PcmanfmElsewhereOpensTheFolderItselfNotTheOwner) {
    BusName owner("org.freedesktop.FileManager1", true);
    const test::TempFolder elsewhere;
    // The original lies in another folder than the made file, so pcmanfm does not count as showing
    // the target.
    const auto original = elsewhere.write("photo.heic", "x");
    const auto made = folder_.write("photo.png", "x");
    revealFiles({made}, FileManagerSource::holding("pcmanfm", {}, {original}));
    // The script writes to a .tmp file and then renames it, so pcmanfm.args is complete from the
    // moment it exists.
    test::waitUntil([&] { return std::filesystem::exists(pcmanfmArguments()); }, 20);
    // One argument, the folder without a trailing separator; the line break comes from the
    // script's printf.
    EXPECT_EQ(readAll(pcmanfmArguments()), folder_.path().string() + "\n");
    EXPECT_TRUE(owner.manager.calls.isEmpty());
    EXPECT_TRUE(opener_.opened.isEmpty());
}

}  // namespace
}  // namespace kelvo
