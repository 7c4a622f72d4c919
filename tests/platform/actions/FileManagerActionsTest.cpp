/*
 * Runs adding and removing of file manager entries against folders inside a temporary home, so
 * nothing of the real user is touched. The fixture hands its data, config and system folders to
 * each call as one set of places; add and remove give back an error that tests as true only on
 * failure. Each test prepares files, calls add, reads the results from disk, and most then call
 * remove. Between them they cover a fresh home, files the user already has, system defaults and
 * writes that cannot succeed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/actions/FileManagerActions.h"
#include "tests/support/TempFolder.h"

namespace kelvo {
namespace {

// An unopenable file reads as "(missing)", so it can't be mistaken for an empty one in a
// comparison. That text holds no "kelvo", so a check that our words are gone also passes when the
// whole file is gone.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Creates the parent folders first and replaces earlier content. The file is closed on return, so
// the bytes are on disk before add reads them. ASSERT_TRUE leaves only this function, which
// therefore has to return void.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class Actions : public ::testing::Test {
  protected:
    QString at(const char* relative) const {
        return QString::fromStdString(home.path().string()) + '/' + relative;
    }
    // Must stay declared before places, whose initialiser calls at() and so needs the folder's
    // path already set.
    test::TempFolder home;
    ActionPlaces places{at("data"), at("config"), {at("xdg")}};
    const QString program = "/usr/bin/kelvo-convert";
};

TEST_F(Actions, AddWritesEveryEntryWithItsModeAndRemoveTakesThemAllAway) {
    ASSERT_FALSE(FileManagerActions::add(places, program));
    struct Case {
        const char* path;
        bool executable;
    };
    // The order counts as well as the content: the paths are gathered from this table and compared
    // with files() as a list, so a swapped pair fails.
    const Case written[] = {
        {"data/nautilus/scripts/Convert with Kelvo Convert…", true},
        {"config/caja/scripts/Convert with Kelvo Convert…", true},
        {"data/kio/servicemenus/kelvo-convert.desktop", true},
        {"data/nemo/actions/kelvo-convert.nemo_action", false},
        {"data/file-manager/actions/kelvo-convert.desktop", false},
        {"config/nautilus/scripts-accels", false},
        {"config/Thunar/uca.xml", false},
    };
    QStringList expected;
    for (const Case& c : written) {
        const QFileInfo file(at(c.path));
        expected << file.filePath();
        ASSERT_TRUE(file.isFile()) << c.path;
        EXPECT_EQ(file.isExecutable(), c.executable) << c.path;
        // Looks at the permission bit for other users, which the test's own access to the file
        // would not reveal.
        EXPECT_TRUE(file.permissions() & QFileDevice::ReadOther) << c.path;
    }
    EXPECT_EQ(FileManagerActions::files(places), expected);
    EXPECT_TRUE(contentOf(at("config/Thunar/uca.xml")).contains("kelvo-convert-open"));

    // A second add with another program must replace, not append: the new path shows up, while the
    // merged files still hold one entry each. An appended entry would make the counts below 2.
    ASSERT_FALSE(FileManagerActions::add(places, "/opt/kelvo")) << "adding again rewrites";
    EXPECT_TRUE(
        contentOf(at("data/nemo/actions/kelvo-convert.nemo_action")).contains("/opt/kelvo"));
    EXPECT_EQ(contentOf(at("config/Thunar/uca.xml")).count("kelvo-convert-open"), 1);
    EXPECT_EQ(contentOf(at("config/nautilus/scripts-accels")).count("Kelvo"), 1);

    ASSERT_FALSE(FileManagerActions::remove(places));
    for (const Case& c : written) {
        // Thunar's file is shared with other actions, so it may stay as long as nothing of ours is
        // in it. The other files, the accelerators included, were created by add here and have to
        // disappear.
        if (QString(c.path).endsWith("uca.xml")) {
            EXPECT_FALSE(contentOf(at(c.path)).contains("kelvo")) << "our action is gone";
        } else {
            EXPECT_FALSE(QFile::exists(at(c.path))) << c.path;
        }
    }
    ASSERT_FALSE(FileManagerActions::remove(places)) << "removing twice is no failure";
}

TEST_F(Actions, TheUsersFilesKeepTheirContent) {
    // The second line already gives Ctrl+Alt+C to Terminal, so add must leave these bytes exactly
    // as they are.
    const QByteArray accels = "; my keys\n<Control><Alt>c Terminal\nF4 Other\n";
    const QByteArray uca =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n<action>\n\t<name>Mine</name>\n"
        "\t<unique-id>1-1</unique-id>\n\t<command>mine %F</command>\n</action>\n</actions>\n";
    const QByteArray script = "#!/bin/sh\necho the user's own\n";
    write(at("config/nautilus/scripts-accels"), accels);
    write(at("config/Thunar/uca.xml"), uca);
    // Sits at the very path add would write for Caja, so only its content can tell it apart from
    // our script.
    write(at("config/caja/scripts/Convert with Kelvo Convert…"), script);

    ASSERT_FALSE(FileManagerActions::add(places, program));
    EXPECT_EQ(contentOf(at("config/nautilus/scripts-accels")), accels)
        << "the user binds Ctrl+Alt+C already";
    const QByteArray merged = contentOf(at("config/Thunar/uca.xml"));
    EXPECT_TRUE(merged.contains("<command>mine %F</command>"));
    EXPECT_TRUE(merged.contains("kelvo-convert-open"));
    EXPECT_EQ(contentOf(at("config/caja/scripts/Convert with Kelvo Convert…")), script)
        << "a file of our name that is not ours is left alone";

    ASSERT_FALSE(FileManagerActions::remove(places));
    EXPECT_EQ(contentOf(at("config/nautilus/scripts-accels")), accels);
    // Checked by its parts, not byte for byte, so remove may lay out the XML anew as long as the
    // user's action survives.
    const QByteArray kept = contentOf(at("config/Thunar/uca.xml"));
    EXPECT_TRUE(kept.contains("<command>mine %F</command>")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("<unique-id>1-1</unique-id>"));
    EXPECT_FALSE(kept.contains("kelvo"));
    EXPECT_EQ(contentOf(at("config/caja/scripts/Convert with Kelvo Convert…")), script);
}

TEST_F(Actions, ThunarStartsFromTheSystemsActionsWhenTheUserHasNone) {
    // Written only under the system folder; the user's config has no uca.xml yet. The file add
    // creates there must carry the system's action along with ours.
    write(at("xdg/Thunar/uca.xml"),
          "<actions>\n<action><name>Open Terminal Here</name><unique-id>0</unique-id>"
          "</action>\n</actions>\n");
    ASSERT_FALSE(FileManagerActions::add(places, program));
    const QByteArray merged = contentOf(at("config/Thunar/uca.xml"));
    EXPECT_TRUE(merged.contains("Open Terminal Here")) << merged.toStdString();
    EXPECT_TRUE(merged.contains("kelvo-convert-open"));
}

// Both failures come from the state of the disk: first a folder that can't be made, then XML that
// can't be parsed.
TEST_F(Actions, FailuresSayWhatAndWhereAndLoseNothing) {
    // A file where a folder belongs.
    write(at("data/kio"), "not a folder");
    auto error = FileManagerActions::add(places, program);
    ASSERT_TRUE(error);
    // Searching backwards from position 0 can match only at the start, so this tests the message's
    // prefix.
    EXPECT_EQ(error->message().rfind("I couldn't add Kelvo Convert to the file managers: ", 0), 0U)
        << error->message();
    EXPECT_NE(error->message().find("kio"), std::string::npos) << error->message();
    // Clears the first obstacle, so that the next error is about Thunar's file alone.
    ASSERT_TRUE(QFile::remove(at("data/kio")));

    // Ends inside an open name element, so it is not well-formed XML. Both add and remove must
    // refuse it and keep its bytes.
    const QByteArray broken = "<actions><action><name>half";
    write(at("config/Thunar/uca.xml"), broken);
    error = FileManagerActions::add(places, program);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(),
              "I couldn't add Kelvo Convert to the file managers: Thunar's custom actions "
              "(uca.xml) are not in a form I can read, so I left them as they were");
    EXPECT_EQ(contentOf(at("config/Thunar/uca.xml")), broken);
    error = FileManagerActions::remove(places);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message().rfind("I couldn't remove Kelvo Convert", 0), 0U);
    EXPECT_EQ(contentOf(at("config/Thunar/uca.xml")), broken);
}

}  // namespace
}  // namespace kelvo
