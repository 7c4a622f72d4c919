// The Debian package as cpack makes it from this build: what it holds, and what lintian says.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// The path is empty when the program is not found, because findExecutable then returns an empty
// string. Callers test for that with empty().
std::filesystem::path tool(const char* name) {
    return QStandardPaths::findExecutable(name).toStdString();
}

// Without a line feed, find gives npos and substr returns the whole text, so output of a single
// unfinished line works too.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(Package, HoldsTheStrippedHardenedProgramItsCopyrightAndChangelogAndPassesLintian) {
    for (const char* name : {"dpkg-deb", "dpkg-shlibdeps", "readelf", "gzip"}) {
        ASSERT_FALSE(tool(name).empty()) << name << " is not installed (dpkg-dev, binutils)";
    }
    const test::TempFolder out;
    // Into a folder of its own, so that the build folder's packages stay as they are.
    const auto made = test::runProgram(
        KELVO_CPACK_COMMAND, {"--config", std::string(KELVO_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                              out.path().string()});
    ASSERT_EQ(made.exitStatus, 0) << made.standardOutput << made.standardError;
    std::filesystem::path deb;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        if (entry.path().extension() == ".deb") {
            deb = entry.path();
        }
    }
    ASSERT_FALSE(deb.empty()) << made.standardOutput;

    const auto listing = test::runProgram(tool("dpkg-deb"), {"--contents", deb.string()});
    ASSERT_EQ(listing.exitStatus, 0) << listing.standardError;
    for (const char* file : {"./usr/bin/kelvo-convert", "./usr/share/doc/kelvo-convert/copyright",
                             "./usr/share/doc/kelvo-convert/changelog.Debian.gz",
                             "./usr/share/man/man1/kelvo-convert.1.gz",
                             "./usr/share/applications/org.kelvo.Convert.desktop",
                             "./usr/share/metainfo/org.kelvo.Convert.metainfo.xml",
                             "./usr/share/icons/hicolor/scalable/apps/kelvo-convert.svg",
                             "./usr/share/dbus-1/services/org.kelvo.Convert.service"}) {
        EXPECT_NE(listing.standardOutput.find(std::string(file) + '\n'), std::string::npos) << file;
    }
    // The modules the program opens, each once, in the program's own module folder.
    for (const char* module :
         {"image", "pdf", "document", "video", "audio", "recognition", "codes", "tray"}) {
        const std::string file = std::string("/kelvo-convert/modules/kelvo-") + module + ".so\n";
        const std::size_t found = listing.standardOutput.find(file);
        EXPECT_NE(found, std::string::npos) << file;
        EXPECT_EQ(listing.standardOutput.find(file, found + 1), std::string::npos) << file;
    }

    const auto root = out / "root";
    ASSERT_EQ(
        test::runProgram(tool("dpkg-deb"), {"--extract", deb.string(), root.string()}).exitStatus,
        0);
    // The program, its libraries and its modules.
    std::vector<std::filesystem::path> objects = {root / "usr/bin/kelvo-convert"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "usr/lib")) {
        if (entry.is_regular_file() && entry.path().extension() == ".so") {
            objects.push_back(entry.path());
        }
    }
    EXPECT_GT(objects.size(), 8U);
    std::string allSymbols;
    for (const std::filesystem::path& object : objects) {
        SCOPED_TRACE(object.string());
        // Stripped: neither a symbol table nor debug sections.
        const auto sections = test::runProgram(tool("readelf"), {"--section-headers", object});
        ASSERT_EQ(sections.exitStatus, 0) << sections.standardError;
        EXPECT_EQ(sections.standardOutput.find(".symtab"), std::string::npos);
        EXPECT_EQ(sections.standardOutput.find(".debug_"), std::string::npos);
        // Hardened as Debian builds its packages: relocations bound at start and read-only,
        // the stack protector, and fortified library calls. A sanitizer build (never shipped)
        // takes none of Debian's flags, which would fight the sanitizer's own.
#if !defined(__SANITIZE_ADDRESS__)
        const auto dynamic = test::runProgram(tool("readelf"), {"--dynamic", object});
        EXPECT_NE(dynamic.standardOutput.find("BIND_NOW"), std::string::npos)
            << dynamic.standardOutput;
        const auto program = test::runProgram(tool("readelf"), {"--program-headers", object});
        EXPECT_NE(program.standardOutput.find("GNU_RELRO"), std::string::npos);
        allSymbols +=
            test::runProgram(tool("readelf"), {"--dyn-syms", "--wide", object}).standardOutput;
#endif
    }
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_NE(allSymbols.find("__stack_chk_fail"), std::string::npos);
    EXPECT_NE(allSymbols.find("_chk@"), std::string::npos) << "no fortified call";
#endif

    // What the program runs or loads besides the libraries it links: no ffmpeg program, since
    // thumbnails come from the linked libraries; xdg-open recommended for revealing files.
    const auto depends = test::runProgram(tool("dpkg-deb"), {"--field", deb.string(), "Depends"});
    EXPECT_EQ((", " + firstLine(depends.standardOutput) + ",").find(" ffmpeg,"), std::string::npos)
        << depends.standardOutput;
    const auto recommends =
        test::runProgram(tool("dpkg-deb"), {"--field", deb.string(), "Recommends"});
    EXPECT_NE(recommends.standardOutput.find("xdg-utils"), std::string::npos);

    // D-Bus starts the program where the package puts it, not where the build was installed.
    std::ifstream service(root / "usr/share/dbus-1/services/org.kelvo.Convert.service");
    const std::string serviceText((std::istreambuf_iterator<char>(service)), {});
    EXPECT_NE(serviceText.find("\nExec=/usr/bin/kelvo-convert\n"), std::string::npos)
        << serviceText;

    // So do the file managers' entries.
    for (const char* entry : {"usr/share/kio/servicemenus/kelvo-convert.desktop",
                              "usr/share/nemo/actions/kelvo-convert.nemo_action",
                              "usr/share/file-manager/actions/kelvo-convert.desktop"}) {
        std::ifstream in(root / entry);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("\nExec=\"/usr/bin/kelvo-convert\" --open -- %F\n"), std::string::npos)
            << entry << "\n"
            << text;
    }

    std::ifstream copyright(root / "usr/share/doc/kelvo-convert/copyright");
    std::string format;
    std::getline(copyright, format);
    EXPECT_EQ(format, "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        << "machine-readable";

    // The changelog's newest entry is this package's version.
    const auto version = test::runProgram(tool("dpkg-deb"), {"--field", deb.string(), "Version"});
    const auto changelog = test::runProgram(
        tool("gzip"), {"-dc", (root / "usr/share/doc/kelvo-convert/changelog.Debian.gz")});
    ASSERT_EQ(changelog.exitStatus, 0) << changelog.standardError;
    EXPECT_EQ(firstLine(changelog.standardOutput)
                  .rfind("kelvo-convert (" + firstLine(version.standardOutput) + ") ", 0),
              0U)
        << firstLine(changelog.standardOutput);

    if (tool("lintian").empty()) {
        GTEST_SKIP() << "lintian is not installed; the package's contents were checked";
    }
    const auto lint = test::runProgram(tool("lintian"), {deb.string()});
    // No error and no warning but the one every first upload without a bug to close gets.
    QStringList findings;
    for (const QString& line : QString::fromStdString(lint.standardOutput).split('\n')) {
        if ((line.startsWith("E: ") || line.startsWith("W: ")) &&
            !line.contains(" initial-upload-closes-no-bugs ")) {
            findings << line;
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

}  // namespace
}  // namespace kelvo
