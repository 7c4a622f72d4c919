#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <vector>

#include "platform/actions/ActionFiles.h"

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The install target puts the program, its desktop entry, its icon and its D-Bus service in
// their XDG places, and the installed program runs the test mode.
TEST(Install, PutsEveryFileInItsPlaceAndTheProgramRuns) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const char* files[] = {"bin/kelvo-convert", "share/applications/kelvo-convert.desktop",
                           "share/icons/hicolor/scalable/apps/kelvo-convert.svg",
                           "share/icons/hicolor/symbolic/apps/kelvo-convert-symbolic.svg",
                           "share/dbus-1/services/org.kelvo.Convert.service"};
    for (const char* file : files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    // D-Bus starts the program where this install put it.
    const std::string text = textOf(prefix / "share/dbus-1/services/org.kelvo.Convert.service");
    EXPECT_NE(text.find("Name=org.kelvo.Convert\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Exec=" + (prefix / "bin/kelvo-convert").string() + "\n"),
              std::string::npos)
        << text;
    const auto run = test::runProgram(prefix / "bin/kelvo-convert",
                                      {"--convert-test", (prefix / "missing.png").string(), "png"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput.rfind("FAILED: ", 0), 0U) << run.standardOutput;
}

// Installs and packagings run side by side (the tests do, and so may a packager); each one
// writes the service file of its own tree, never a file the others are writing too.
TEST(Install, SideBySideInstallsEachWriteTheirOwnServiceFile) {
    constexpr int rounds = 3;
    constexpr int sideBySide = 6;
    for (int round = 0; round < rounds; ++round) {
        std::vector<test::TempFolder> prefixes(sideBySide);
        std::vector<std::future<test::ProgramRun>> installs;
        installs.reserve(prefixes.size());
        for (const auto& prefix : prefixes) {
            installs.push_back(std::async(std::launch::async, [&prefix] {
                return test::runProgram(KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR,
                                                              "--prefix", prefix.path().string()});
            }));
        }
        for (int i = 0; i < sideBySide; ++i) {
            const auto install = installs[i].get();
            ASSERT_EQ(install.exitStatus, 0) << install.standardError;
            const auto prefix = prefixes[i].path();
            EXPECT_NE(textOf(prefix / "share/dbus-1/services/org.kelvo.Convert.service")
                          .find("Exec=" + (prefix / "bin/kelvo-convert").string() + "\n"),
                      std::string::npos);
        }
    }
}

// The lines of a file but the one that marks a user's entry as ours.
QStringList entryLines(const QString& text) {
    QStringList lines = text.split('\n');
    lines.removeAll(ActionFiles::ownMark);
    return lines;
}

// The package's system-wide entries are the entries the tray application writes for a user,
// running the program where the package puts it.
TEST(Install, PutsTheFileManagerEntriesWhereTheyAreReadForEveryUser) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const QString program = "/usr/bin/kelvo-convert";
    struct Case {
        const char* file;
        QString text;
        bool executable;
    };
    const Case cases[] = {
        {"share/kio/servicemenus/kelvo-convert.desktop", ActionFiles::kioServiceMenu(program),
         true},
        {"share/nemo/actions/kelvo-convert.nemo_action", ActionFiles::nemoAction(program), false},
        {"share/file-manager/actions/kelvo-convert.desktop",
         ActionFiles::fileManagerAction(program), false},
    };
    for (const Case& c : cases) {
        const auto path = prefix / c.file;
        QFile file(QString::fromStdString(path.string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_EQ(entryLines(QString::fromUtf8(file.readAll())), entryLines(c.text)) << c.file;
        const auto permissions = std::filesystem::status(path).permissions();
        EXPECT_EQ(
            (permissions & std::filesystem::perms::others_exec) != std::filesystem::perms::none,
            c.executable)
            << c.file;
    }
}

}  // namespace
}  // namespace kelvo
