// The package's machine-readable copyright: every file of the test data is under the licence
// tests/data/README.md gives it, and every licence named has its text or its place.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace kelvo {
namespace {

// A file that cannot be opened reads as an empty string, so a wrong path shows up only in the
// callers' checks on the content.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct FilesStanza {
    std::vector<std::string> patterns;
    // The short name after "License:", which may join several, as in "Expat and CC-BY-3.0".
    std::string license;
};

struct Copyright {
    // Kept in the order of the file, since licenseOf lets a later stanza override an earlier one.
    std::vector<FilesStanza> files;
    std::set<std::string> licenseTexts;  // the licences of the stand-alone paragraphs
};

Copyright parsedCopyright() {
    Copyright copyright;
    const QString text = QString::fromStdString(textOf(KELVO_SOURCE_DIR "/app/debian/copyright"));
    for (const QString& paragraph : text.split("\n\n")) {
        std::vector<std::string> patterns;
        std::string license;
        // True from a "Files:" line through its indented continuation lines. Any other line ends
        // it, so the indented text of a licence is not taken for patterns.
        bool inFiles = false;
        for (const QString& line : paragraph.split('\n')) {
            if (line.startsWith("Files:")) {
                inFiles = true;
                // Skipping empty parts drops the blank after the colon: "Files: a b" gives "a" and
                // "b", and a bare "Files:" gives none.
                for (const QString& pattern : line.mid(6).split(' ', Qt::SkipEmptyParts)) {
                    patterns.push_back(pattern.toStdString());
                }
            } else if (inFiles && line.startsWith(' ')) {
                // A continuation line is one pattern as a whole, not split at blanks.
                patterns.push_back(line.trimmed().toStdString());
            } else {
                inFiles = false;
                if (line.startsWith("License:")) {
                    license = line.mid(8).trimmed().toStdString();
                }
            }
        }
        // Patterns make a paragraph a Files stanza. Without them, a licence counts as having its
        // text only if more lines follow its name: "License: Expat" alone is not recorded.
        if (!patterns.empty()) {
            copyright.files.push_back({patterns, license});
        } else if (!license.empty() && paragraph.count('\n') > 0) {
            copyright.licenseTexts.insert(license);
        }
    }
    return copyright;
}

// The licence of the last stanza whose pattern matches, as the format wants it.
std::string licenseOf(const Copyright& copyright, const std::string& file) {
    std::string license;
    for (const FilesStanza& stanza : copyright.files) {
        for (const std::string& pattern : stanza.patterns) {
            // With no flags, * matches slashes too, so the pattern "*" covers files in every
            // folder.
            if (::fnmatch(pattern.c_str(), file.c_str(), 0) == 0) {
                license = stanza.license;
            }
        }
    }
    return license;
}

// The README's wording of a licence, without its remarks in brackets, as the copyright names it.
std::string dep5Name(const QString& readme) {
    static const std::map<QString, std::string> names = {
        {"MIT", "Expat"},
        {"MIT; footage CC-BY-3.0 Blender Foundation", "Expat and CC-BY-3.0"},
        {"MIT-CMU / HPND", "HPND"},
        {"Apache-2.0", "Apache-2.0"},
        {"LGPL-2.1-or-later", "LGPL-2.1+"},
        {"LGPL-2.1", "LGPL-2.1"},
        {"LGPL-3.0", "LGPL-3"},
        {"LGPL-2.1 or MPL-1.1", "LGPL-2.1 or MPL-1.1"},
        {"GPL-2.0-or-later", "GPL-2+"},
        {"MPL-2.0", "MPL-2.0"},
        {"CC0", "CC0-1.0"},
        {"CC0-1.0", "CC0-1.0"},
        {"CC-BY-SA-4.0", "CC-BY-SA-4.0"},
        {"IJG License", "IJG"},
        {"same as this project", "GPL-3+"},
        {"project's", "GPL-3+"},
    };
    // Takes the blanks before a bracket along with it, so "MIT (cropped)" is looked up as "MIT".
    static const QRegularExpression remarks(R"(\s*(\([^)]*\)|\[[^\]]*\]))");
    QString plain = readme;
    plain.remove(remarks);
    const auto found = names.find(plain.trimmed());
    // An unlisted wording becomes a message that names it, which equals no stanza's licence and so
    // shows up in the failed comparison.
    return found == names.end() ? "unknown licence '" + readme.toStdString() + "'" : found->second;
}

// Every file of the README's tables with the licence it gives; tables without a licence column
// hold files made for this project, under its own licence.
std::vector<std::pair<std::string, std::string>> dataLicences() {
    std::vector<std::pair<std::string, std::string>> files;
    const QString text = QString::fromStdString(textOf(KELVO_SOURCE_DIR "/tests/data/README.md"));
    // -1 stands for a table without a licence column.
    int licenceColumn = -1;
    for (const QString& line : text.split('\n')) {
        if (!line.startsWith('|')) {
            continue;
        }
        QStringList cells = line.split('|');
        // The outer bars leave an empty part at each end: "| a | b |" splits into four, and the
        // middle two are the cells.
        cells = cells.mid(1, cells.size() - 2);
        if (cells.value(0).trimmed() == "File") {
            // Reset at each header row, or a table without the column would use the previous
            // table's.
            licenceColumn = -1;
            for (int i = 0; i < cells.size(); ++i) {
                if (cells[i].trimmed() == "Licence") {
                    licenceColumn = i;
                }
            }
            continue;
        }
        const QString file = cells.value(0).trimmed();
        // Only rows whose first cell is in backquotes name a file; this passes over the dashes
        // under a header.
        if (!file.startsWith('`')) {
            continue;
        }
        const std::string licence =
            licenceColumn < 0 ? "GPL-3+" : dep5Name(cells.value(licenceColumn).trimmed());
        files.emplace_back("tests/data/" + file.mid(1, file.size() - 2).toStdString(), licence);
    }
    return files;
}

TEST(Copyright, EveryTestDataFileIsUnderTheLicenceItsReadmeGives) {
    const Copyright copyright = parsedCopyright();
    ASSERT_FALSE(copyright.files.empty());
    // The catch-all has to come first, because the last match wins and it would otherwise override
    // the stanzas before it.
    EXPECT_EQ(copyright.files.front().patterns, std::vector<std::string>{"*"});
    EXPECT_EQ(copyright.files.front().license, "GPL-3+");
    const auto files = dataLicences();
    // Without this, a README that could not be read would leave the loop below nothing to check.
    ASSERT_GT(files.size(), 50u) << "the README's tables were not read";
    for (const auto& [file, licence] : files) {
        EXPECT_TRUE(std::filesystem::exists(KELVO_SOURCE_DIR "/" + file)) << file;
        EXPECT_EQ(licenseOf(copyright, file), licence)
            << file << ": give it a Files stanza in app/debian/copyright";
    }
    // The program itself, and what the project made for its tests.
    for (const char* own : {"app/main.cpp", "tests/data/documents/make_web_documents.py",
                            "tests/data/documents/made/pandoc_nested_lists.docx"}) {
        EXPECT_EQ(licenseOf(copyright, own), "GPL-3+") << own;
    }
}

TEST(Copyright, EveryLicenceNamedHasItsTextOrItsPlaceOnTheSystem) {
    const Copyright copyright = parsedCopyright();
    static const QRegularExpression alternatives(R"( (or|and) )");
    for (const FilesStanza& stanza : copyright.files) {
        // "LGPL-2.1 or MPL-1.1" is split in two, and each name needs a stand-alone paragraph of
        // its own.
        for (const QString& name : QString::fromStdString(stanza.license).split(alternatives)) {
            EXPECT_TRUE(copyright.licenseTexts.contains(name.toStdString())) << name.toStdString();
        }
    }
    // Searched in the raw text, as the parsed form keeps the licences' names but not their
    // wording.
    const std::string text = textOf(KELVO_SOURCE_DIR "/app/debian/copyright");
    for (const char* place :
         {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/GPL-2",
          "/usr/share/common-licenses/Apache-2.0"}) {
        EXPECT_NE(text.find(place), std::string::npos) << place;
    }
}

}  // namespace
}  // namespace kelvo
