#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QUrl>

#include "FileRevealTest.h"
#include "platform/reveal/FileReveal.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"

extern char** environ;

namespace kelvo {
namespace {

struct FoldersCase {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> expected;
};

class Folders : public ::testing::TestWithParam<FoldersCase> {};

TEST_P(Folders, EachOnceInOrder) {
    EXPECT_EQ(foldersOf(GetParam().files), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Folders,
    ::testing::Values(FoldersCase{{"/a/x.png", "/b/y.png", "/a/z.png"}, {"/a", "/b"}},
                      // A made folder of pages is shown from its parent.
                      FoldersCase{{"/a/pages/"}, {"/a"}}, FoldersCase{{}, {}}));

/// A session bus of its own for this binary, started before Qt first looks for one.
class Bus : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (access("/usr/bin/dbus-daemon", X_OK) != 0) {
            return;
        }
        int output[2];
        if (pipe(output) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        char program[] = "/usr/bin/dbus-daemon";
        char session[] = "--session";
        char nofork[] = "--nofork";
        char print[] = "--print-address=1";
        char* argv[] = {program, session, nofork, print, nullptr};
        posix_spawn(&daemon_, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        std::string address;
        char c = 0;
        while (read(output[0], &c, 1) == 1 && c != '\n') {
            address += c;
        }
        close(output[0]);
        if (!address.empty()) {
            setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        }
    }
    static void TearDownTestSuite() {
        if (daemon_ > 0) {
            kill(daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
    }
    void SetUp() override {
        if (access("/usr/bin/dbus-daemon", X_OK) != 0) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "the session bus of this test did not start";
        QDesktopServices::setUrlHandler("file", &opener_, "open");
    }
    void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }

    static inline pid_t daemon_ = -1;
    test::FolderOpener opener_;
    test::TempFolder folder_;
};

TEST_F(Bus, AskTheFileManagerToShowTheFiles) {
    test::FakeFileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/FileManager1", &manager,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.FileManager1"));
    const auto first = folder_.write("a b.png", "x");
    const auto second = folder_.write("c.png", "x");
    revealFiles({first, second});
    EXPECT_TRUE(test::waitUntil([&] { return !manager.shown.isEmpty(); }, 5));
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");
    EXPECT_EQ(manager.shown,
              (QStringList{QUrl::fromLocalFile(QString::fromStdString(first.string()))
                               .toString(QUrl::FullyEncoded),
                           QUrl::fromLocalFile(QString::fromStdString(second.string()))
                               .toString(QUrl::FullyEncoded)}));
    EXPECT_TRUE(manager.shown.front().contains("a%20b.png"));
    EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(Bus, WithoutAFileManagerTheFolderIsOpened) {
    const auto file = folder_.write("photo.png", "x");
    revealFiles({file});
    EXPECT_TRUE(test::waitUntil([&] { return !opener_.opened.isEmpty(); }, 5));
    EXPECT_EQ(opener_.opened,
              QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(folder_.path().string()))});
}

}  // namespace
}  // namespace kelvo
