// GLib's headers come first: they name a field "signals", which Qt defines as a keyword.
#include <glib.h>

#include "tests/support/GLibOwned.h"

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
#include "tests/support/TestData.h"

namespace kelvo {
namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The install target puts the program, its desktop entry, its icon and its D-Bus service in
// their XDG places, and the installed program runs the test mode with its own modules and
// libraries, none of the build tree's.
TEST(Install, PutsEveryFileInItsPlaceAndTheProgramRuns) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const char* files[] = {"bin/kelvo-convert",
                           "share/applications/org.kelvo.Convert.desktop",
                           "share/metainfo/org.kelvo.Convert.metainfo.xml",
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

    std::filesystem::copy_file(test::dataFile("images/libvips_rgba.png"), prefix / "photo.png");
    const auto converted = test::runProgram(
        "/usr/bin/env", {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + (prefix / "loader").string(),
                         (prefix / "bin/kelvo-convert").string(), "--convert-test",
                         (prefix / "photo.png").string(), "jpg"});
    EXPECT_EQ(converted.standardOutput, "made: " + (prefix / "photo.jpg").string() + "\n");
    std::string loaded;
    for (const auto& entry : std::filesystem::directory_iterator(prefix.path())) {
        if (entry.path().filename().string().starts_with("loader.")) {
            loaded += textOf(entry.path());
        }
    }
    EXPECT_NE(loaded.find("file=" + prefix.path().string()), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("/kelvo-convert/modules/kelvo-image.so"), std::string::npos);
    EXPECT_EQ(loaded.find(KELVO_BUILD_DIR), std::string::npos) << loaded;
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

// The system-wide entries of an install are the entries the tray application writes for a
// user, running the program where that install puts it.
TEST(Install, PutsTheFileManagerEntriesWhereTheyAreReadForEveryUser) {
    const test::TempFolder prefix;
    const auto install = test::runProgram(
        KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    const QString program = QString::fromStdString((prefix / "bin/kelvo-convert").string());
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

struct GKeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};

// The command line of an installed entry for these files, as its file manager makes it: the
// Exec value read by the key-file rules, %F replaced by the paths (each quoted, as Nemo quotes
// them and as the desktop-entry rules give each its own argument), split like a shell.
std::vector<std::string> commandLineOf(const std::filesystem::path& entry, const char* group,
                                       const std::vector<std::string>& files) {
    std::unique_ptr<GKeyFile, GKeyFileFree> keys(g_key_file_new());
    if (!g_key_file_load_from_file(keys.get(), entry.c_str(), G_KEY_FILE_NONE, nullptr)) {
        return {};
    }
    const test::GText exec(g_key_file_get_string(keys.get(), group, "Exec", nullptr));
    if (!exec) {
        return {};
    }
    std::string line = exec.get();
    std::string quotedFiles;
    for (const std::string& file : files) {
        quotedFiles += (quotedFiles.empty() ? "" : " ") +
                       std::string(test::GText(g_shell_quote(file.c_str())).get());
    }
    const auto field = line.find("%F");
    if (field == std::string::npos) {
        return {};
    }
    line.replace(field, 2, quotedFiles);
    gchar** words = nullptr;
    if (!g_shell_parse_argv(line.c_str(), nullptr, &words, nullptr)) {
        return {};
    }
    std::vector<std::string> arguments(words, words + g_strv_length(words));
    g_strfreev(words);
    return arguments;
}

// Installed to two prefixes, each file-manager entry runs its own prefix's program with the
// files: without a display or a session bus to hand them to, that program says it needs a
// display, which shows it read the command line as a request to open the files.
TEST(Install, EachFileManagerEntryRunsTheProgramOfItsOwnPrefix) {
    const test::TempFolder root;
    const std::filesystem::path prefixes[] = {root / "usr-local", root / "opt/Kelvo Convert's"};
    const test::TempFolder photos;
    const std::vector<std::string> files = {photos.write("photo one.png", "").string(),
                                            photos.write("-rf.png", "").string()};
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QByteArray((root / "no-bus").c_str()));
    for (const auto& prefix : prefixes) {
        const auto install = test::runProgram(
            KELVO_CMAKE_COMMAND, {"--install", KELVO_BUILD_DIR, "--prefix", prefix.string()});
        ASSERT_EQ(install.exitStatus, 0) << install.standardError;
    }
    struct Entry {
        const char* file;
        const char* group;
    };
    const Entry entries[] = {
        {"share/kio/servicemenus/kelvo-convert.desktop", "Desktop Action convert"},
        {"share/nemo/actions/kelvo-convert.nemo_action", "Nemo Action"},
        {"share/file-manager/actions/kelvo-convert.desktop", "X-Action-Profile files"},
    };
    for (const auto& prefix : prefixes) {
        for (const Entry& entry : entries) {
            const auto line = commandLineOf(prefix / entry.file, entry.group, files);
            ASSERT_EQ(line.size(), 5u) << prefix << entry.file;
            EXPECT_EQ(line[0], (prefix / "bin/kelvo-convert").string()) << entry.file;
            EXPECT_EQ(std::vector<std::string>(line.begin() + 1, line.end()),
                      (std::vector<std::string>{"--open", "--", files[0], files[1]}));
            const auto run =
                test::runProgram(line[0], std::vector<std::string>(line.begin() + 1, line.end()));
            EXPECT_EQ(run.exitStatus, 1) << entry.file << run.standardError;
            EXPECT_NE(run.standardError.find("needs an X11 display"), std::string::npos)
                << entry.file << run.standardError;
        }
    }
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    if (bus.isEmpty()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

}  // namespace
}  // namespace kelvo
