#include <gtest/gtest.h>

#include <QString>

#include "app/OpenArguments.h"

namespace kelvo {
namespace {

TEST(OpenArguments, TakesEveryArgumentAfterTheFirstSwitch) {
    EXPECT_FALSE(findOpenArguments({"kelvo-convert", "a.png"}));
    EXPECT_EQ(findOpenArguments({"kelvo-convert", "--open"}), std::vector<std::string>{});
    EXPECT_EQ(findOpenArguments({"kelvo-convert", "x", "--open", "a.png", "--open"}),
              (std::vector<std::string>{"a.png", "--open"}));
    // The file managers' entries end the options with "--": what follows is files only.
    EXPECT_EQ(findOpenArguments({"kelvo-convert", "--open", "--"}), std::vector<std::string>{});
    EXPECT_EQ(findOpenArguments({"kelvo-convert", "--open", "--", "--", "-a.png"}),
              (std::vector<std::string>{"--", "-a.png"}));
}

// What a file manager may pass: local files are kept in order, files elsewhere are named so
// that the application can say why it cannot take them, and nothing else is left.
TEST(OpenArguments, SortsFilesHereFromFilesElsewhere) {
    const OpenedFiles opened = filesOfArguments(
        {"a.png", "sftp://host/x.png", "file:///srv/b.pdf", "", "trash:///c.png"}, "/home/u");
    EXPECT_EQ(opened, (OpenedFiles{{"/home/u/a.png", "/srv/b.pdf"},
                                   {"sftp://host/x.png", "trash:///c.png"}}));
}

struct PathCase {
    std::string argument;
    std::filesystem::path workingFolder;
    std::optional<std::filesystem::path> expected;
};

class ArgumentPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ArgumentPath, IsAbsoluteAndLocal) {
    EXPECT_EQ(pathOfArgument(GetParam().argument, GetParam().workingFolder), GetParam().expected)
        << GetParam().argument;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentPath,
    ::testing::Values(PathCase{"photo.jpg", "/home/u/Pictures", "/home/u/Pictures/photo.jpg"},
                      PathCase{"../b/./c.pdf", "/home/u/a", "/home/u/b/c.pdf"},
                      PathCase{"/srv/x.png", "/home/u", "/srv/x.png"},
                      // File managers pass URIs, percent-encoded.
                      PathCase{"file:///home/u/a%20b%23.png", "/elsewhere", "/home/u/a b#.png"},
                      PathCase{"file://localhost/home/u/c.png", "/", "/home/u/c.png"},
                      // Every byte of a name, UTF-8 or not, comes back as it was.
                      PathCase{"file:///home/u/%FF%FE%0A.png", "/", "/home/u/\xff\xfe\n.png"},
                      PathCase{"file:///home/u/%E5%86%99%25F.png", "/",
                               "/home/u/\xe5\x86\x99%F.png"},
                      PathCase{"file://server/share/c.png", "/", std::nullopt},
                      PathCase{"smb://server/share/c.png", "/", std::nullopt},
                      PathCase{"trash:/c.png", "/", std::nullopt},
                      // A name with a colon but no slash after it is a file.
                      PathCase{"notes:draft.txt", "/home/u", "/home/u/notes:draft.txt"},
                      // A folder keeps its separator; the wheel drops it.
                      PathCase{"album/", "/home/u", "/home/u/album/"},
                      // Without a working folder (the D-Bus service) a relative path means nothing.
                      PathCase{"photo.jpg", "", std::nullopt},
                      PathCase{"", "/home/u", std::nullopt}));

// Open receives file URIs: each byte of a name travels percent-encoded as ASCII, so that a
// name of any bytes survives the D-Bus string and comes back whole.
TEST(OpenArguments, FileUrisCarryEveryByteOfAName) {
    const std::vector<std::string> names = {
        "/home/u/\xff\xfe\n.png", "/home/u/a b#?.png",      "/home/u/100%F %f.png",
        "/home/u/été 写真.png",   "/home/u/\x01\x7f\\.png", "/home/u/-rf.png",
    };
    for (const std::string& name : names) {
        const std::string uri = fileUriOf(name);
        EXPECT_EQ(uri.rfind("file:///home/u/", 0), 0u) << uri;
        for (const char c : uri) {
            EXPECT_TRUE(c > 0x20 && c < 0x7f) << uri;
        }
        EXPECT_EQ(QString::fromStdString(uri).toStdString(), uri);
        EXPECT_EQ(pathOfArgument(uri, {}), std::filesystem::path(name)) << uri;
    }
}

}  // namespace
}  // namespace kelvo
