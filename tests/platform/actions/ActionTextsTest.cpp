/*
 * Checks the texts written for file managers without starting one: scripts, desktop entries,
 * accelerator lines and Thunar's uca.xml. Quoted and generated text is read back through GLib's
 * shell and key-file parsers or Qt's XML reader, and the result is compared with what went in. The
 * functions that add or remove our entry take the user's whole text and return a new one, so the
 * tests feed one result into the next call to check repeats and round trips. The icon test is the
 * one that creates files, in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QXmlStreamReader>
#include <filesystem>

#include "platform/actions/ActionFiles.h"
#include "platform/actions/ExecQuoting.h"
#include "platform/actions/ScriptsAccels.h"
#include "platform/actions/ThunarActions.h"
#include "tests/support/TempFolder.h"

#include <glib.h>

namespace kelvo {
namespace {

// Paths that break naive quoting: spaces, both quotes, shell expansions, escapes, a percent
// sign before a field-code letter, a leading space and dash, a line break, non-ASCII.
const QStringList awkwardPaths = {
    "/usr/bin/kelvo-convert", "/opt/my apps/kelvo",    "/opt/it's/kelvo",
    "/opt/say \"hi\"/kelvo",  "/opt/$HOME/`id`/kelvo", "/opt/back\\slash\\\\/kelvo",
    "/opt/100%F %%/kelvo",    " -leading/kelvo",       "/opt/two\nlines\t/kelvo",
    "/opt/été 写真/kelvo",
};

// The words GLib's shell-like parser (the one Nemo, Nautilus and GLib's desktop entries use)
// splits `line` into.
QStringList shellWords(const QString& line) {
    int count = 0;
    gchar** words = nullptr;
    GError* error = nullptr;
    QStringList result;
    // GLib sets no words on failure, so only the error needs freeing. Its message comes back as a
    // single word, which makes the caller's comparison fail with the reason in view. An empty line
    // counts as a failure too.
    if (!g_shell_parse_argv(line.toUtf8().constData(), &count, &words, &error)) {
        result << QString("error: ") + error->message;
        g_error_free(error);
        return result;
    }
    for (int i = 0; i < count; ++i) {
        result << QString::fromUtf8(words[i]);
    }
    // The array and its strings belong to this function; the QStrings above already hold copies.
    g_strfreev(words);
    return result;
}

// The string a key file's reader makes of `value` on a line "Key=value".
QString keyFileString(const QString& value) {
    GKeyFile* file = g_key_file_new();
    // The value goes in exactly as given, so the quoting under test has to protect it. A raw line
    // break would end the line early, and the reader drops raw spaces after the "=", which is what
    // the path with a leading space checks.
    const QByteArray text = "[Group]\nKey=" + value.toUtf8() + "\n";
    QString result = "unreadable";
    if (g_key_file_load_from_data(file, text.constData(), text.size(), G_KEY_FILE_NONE, nullptr)) {
        // Reading it as a string undoes the key-file escapes such as "\s", "\n" and "\\". An
        // invalid escape gives null, which turns into an empty QString and so matches no path.
        gchar* string = g_key_file_get_string(file, "Group", "Key", nullptr);
        result = QString::fromUtf8(string);
        g_free(string);
    }
    g_key_file_free(file);
    return result;
}

// Each quoting function is paired with the parser that undoes it, so the test fixes the meaning of
// the quoted text and not its exact spelling.
TEST(ExecQuoting, EveryPathComesBackAsOneWord) {
    for (const QString& path : awkwardPaths) {
        EXPECT_EQ(shellWords(shellWord(path)), QStringList{path}) << path.toStdString();
        EXPECT_EQ(shellWords(doubleQuotedWord(path)), QStringList{path}) << path.toStdString();
        EXPECT_EQ(keyFileString(keyFileValue(path)), path) << path.toStdString();
        // The Exec rules: key-file string first, then words, then "%%" read as "%".
        const QStringList words = shellWords(keyFileString(execArgument(path)));
        // Stops here if the path fell apart into several words or none, since the next line reads
        // the first word.
        ASSERT_EQ(words.size(), 1) << path.toStdString();
        // Neither GLib parser touches percent signs, so the doubling is still there and is undone
        // by hand. "/opt/100%F %%/kelvo" has to arrive as "/opt/100%%F %%%%/kelvo", and the
        // replacement then halves each run.
        EXPECT_EQ(QString(words[0]).replace("%%", "%"), path) << path.toStdString();
    }
}

// The "--" matters because a selected file may be called "-rf.png"; after it, such a name can only
// be a file. The space in the program's path shows that each form quotes it.
TEST(ActionFiles, EachFormRunsTheProgramWithTheFilesAfterTheEndOfOptions) {
    const QString program = "/opt/Kelvo Convert/kelvo-convert";
    struct Case {
        const char* name;
        QString text;
        const char* execLine;
    };
    const Case cases[] = {
        {"script", ActionFiles::script(program),
         "exec '/opt/Kelvo Convert/kelvo-convert' --open -- \"$@\""},
        {"kio", ActionFiles::kioServiceMenu(program),
         "Exec=\"/opt/Kelvo Convert/kelvo-convert\" --open -- %F"},
        {"nemo", ActionFiles::nemoAction(program),
         "Exec=\"/opt/Kelvo Convert/kelvo-convert\" --open -- %F"},
        {"file-manager", ActionFiles::fileManagerAction(program),
         "Exec=\"/opt/Kelvo Convert/kelvo-convert\" --open -- %F"},
    };
    for (const Case& c : cases) {
        // Splitting into lines makes the checks below match whole lines, so extra text before or
        // after the command fails too.
        const QStringList lines = c.text.split('\n');
        EXPECT_TRUE(lines.contains(c.execLine)) << c.name << "\n" << c.text.toStdString();
        EXPECT_TRUE(lines.contains(ActionFiles::ownMark)) << c.name;
        // The script is exempt because its text need not hold the label.
        EXPECT_TRUE(c.text.contains("Convert with Kelvo Convert…") || c.name == QString("script"))
            << c.name;
    }
    // Thunar reads "%%" as "%" and then hands the line to a shell, so both layers show here. The
    // percent sign is doubled, and the apostrophe closes the quotes, stands escaped and opens them
    // again. %F stays outside quotes because Thunar quotes each path itself.
    EXPECT_EQ(ActionFiles::thunarCommand("/opt/100% it's/kelvo"),
              "'/opt/100%% it'\\''s/kelvo' --open -- %F");
}

// Each row looks up one key in one group of a generated entry, through the key-file parser, so the
// order of keys and the lines around them do not matter.
TEST(ActionFiles, DesktopEntriesReadAsTheirFileManagersExpect) {
    struct Case {
        const char* name;
        QString text;
        const char* group;
        const char* key;
        const char* value;
    };
    const QString program = "/usr/bin/kelvo-convert";
    const Case cases[] = {
        {"kio type", ActionFiles::kioServiceMenu(program), "Desktop Entry", "Type", "Service"},
        {"kio files", ActionFiles::kioServiceMenu(program), "Desktop Entry", "MimeType",
         "all/allfiles;"},
        {"kio action", ActionFiles::kioServiceMenu(program), "Desktop Entry", "Actions",
         "convert;"},
        {"kio name", ActionFiles::kioServiceMenu(program), "Desktop Action convert", "Name",
         "Convert with Kelvo Convert…"},
        {"nemo files", ActionFiles::nemoAction(program), "Nemo Action", "Extensions", "nodirs;"},
        {"nemo quotes", ActionFiles::nemoAction(program), "Nemo Action", "Quote", "double"},
        {"nemo selection", ActionFiles::nemoAction(program), "Nemo Action", "Selection", "notnone"},
        {"fm type", ActionFiles::fileManagerAction(program), "Desktop Entry", "Type", "Action"},
        {"fm profile", ActionFiles::fileManagerAction(program), "Desktop Entry", "Profiles",
         "files;"},
        {"fm files", ActionFiles::fileManagerAction(program), "X-Action-Profile files", "MimeTypes",
         "all/allfiles;"},
        // libfm labels the entry with its Tooltip where there is one, and shows the
        // Description as the tooltip.
        {"fm label", ActionFiles::fileManagerAction(program), "Desktop Entry", "Name",
         "Convert with Kelvo Convert…"},
        {"fm no tooltip", ActionFiles::fileManagerAction(program), "Desktop Entry", "Tooltip", ""},
        {"fm description", ActionFiles::fileManagerAction(program), "Desktop Entry", "Description",
         "Convert the selected files with Kelvo Convert"},
    };
    for (const Case& c : cases) {
        GKeyFile* file = g_key_file_new();
        const QByteArray text = c.text.toUtf8();
        ASSERT_TRUE(g_key_file_load_from_data(file, text.constData(), text.size(), G_KEY_FILE_NONE,
                                              nullptr))
            << c.name;
        // A missing key or group gives null, which becomes an empty QString and compares equal to
        // "". The "fm no tooltip" row relies on this: it passes when the key is absent.
        gchar* value = g_key_file_get_string(file, c.group, c.key, nullptr);
        EXPECT_EQ(QString::fromUtf8(value), c.value) << c.name;
        g_free(value);
        g_key_file_free(file);
    }
}

// A key counts as taken whichever way its line spells it: the order of modifiers, the case of the
// letter, Primary or Ctrl for Control, and Mod1 for Alt make no difference. A line starting with
// ";" binds nothing, and an added Shift makes another key.
TEST(ScriptsAccels, OurKeyOnlyWhereTheUserBindsNoneToIt) {
    const QString ours = "<Control><Alt>c Convert with Kelvo Convert…";
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    // Where the key is taken the text must come back unchanged, even without a final line break.
    // Where our line is added, a missing break is supplied first, so that it does not run on from
    // the user's last line.
    const Case cases[] = {
        {"no file", "", ours + "\n"},
        {"other keys", "F4 Terminal\n; <Control><Alt>c Old\n",
         "F4 Terminal\n; <Control><Alt>c Old\n" + ours + "\n"},
        {"no final line break", "F4 Terminal", "F4 Terminal\n" + ours + "\n"},
        {"the key taken", "<Control><Alt>c Terminal\n", "<Control><Alt>c Terminal\n"},
        {"another spelling", "<alt><Primary>C Terminal\n", "<alt><Primary>C Terminal\n"},
        {"ctrl and mod1", "  <Ctrl><Mod1>c Terminal", "  <Ctrl><Mod1>c Terminal"},
        {"ours already", "F4 Terminal\n" + ours + "\n", "F4 Terminal\n" + ours + "\n"},
        {"with shift is another key", "<Control><Alt><Shift>c Terminal\n",
         "<Control><Alt><Shift>c Terminal\n" + ours + "\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptsAccels::withOurLine(c.before), c.after) << c.name;
    }
}

// The match is on our own line and not on the key, so a user's line that binds the same key to
// Terminal stays.
TEST(ScriptsAccels, RemovingTakesOutOurLineAlone) {
    const QString ours = "<Control><Alt>c Convert with Kelvo Convert…";
    const std::pair<QString, QString> cases[] = {
        {ours + "\n", ""},
        {"F4 Terminal\n" + ours + "\n", "F4 Terminal\n"},
        {ours + "\n; a comment\nF4 Terminal", "; a comment\nF4 Terminal"},
        {"<Control><Alt>c Terminal\n", "<Control><Alt>c Terminal\n"},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(ScriptsAccels::withoutOurLine(before), after) << before.toStdString();
    }
    // Adding and removing gives back the user's file to the byte.
    for (const QString user : {"", "F4 Terminal\n", "F4 Terminal\n\n; end\n"}) {
        // These inputs are empty or end in a line break, as the round trip needs. "F4 Terminal"
        // without one would come back as "F4 Terminal\n", because adding our line supplies the
        // break and removing it leaves that in place.
        EXPECT_EQ(ScriptsAccels::withoutOurLine(ScriptsAccels::withOurLine(user)), user);
    }
}

// Thunar's own default file, with its declarations and comment, and one action of the user.
const QByteArray userActions = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE actions [
  <!ELEMENT actions (action)+>
]>
<!-- the user's own -->
<actions>
<action>
	<icon>utilities-terminal</icon>
	<name>Open Terminal Here</name>
	<unique-id>1600000000000000-1</unique-id>
	<command>for f in %F; do [ -d "$f" ] &amp;&amp; exo-open "$f"; done</command>
	<description>Example for a custom action</description>
	<patterns>*</patterns>
	<startup-notify/>
	<directories/>
</action>
<action>
	<icon></icon>
	<name>Count &lt;words&gt;</name>
	<unique-id>1600000000000000-2</unique-id>
	<command><![CDATA[wc -w %F | zenity --text-info]]></command>
	<patterns>*.txt</patterns>
	<text-files/>
</action>
</actions>
)";

// What the actions of a uca.xml are: unique-id, name and command of each, in order.
QStringList actionsIn(const QByteArray& xml) {
    QStringList actions;
    QXmlStreamReader reader(xml);
    QString entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("action")) {
            // Starts afresh for each action, so fields do not carry over from the one before.
            entry.clear();
        } else if (reader.isStartElement() && (reader.name() == QLatin1String("unique-id") ||
                                               reader.name() == QLatin1String("name") ||
                                               reader.name() == QLatin1String("command"))) {
            // The text is read with entities and CDATA already decoded, so two files that spell a
            // command differently compare equal here; tests that care about spelling look at the
            // raw bytes. Fields are joined in document order, so swapping name and unique-id
            // changes the result.
            entry += reader.name().toString() + "=" + reader.readElementText() + ";";
        } else if (reader.isEndElement() && reader.name() == QLatin1String("action")) {
            actions << entry;
        }
    }
    // The loop also ends on malformed XML, so without this check a file cut short would pass for a
    // shorter list. Empty input is an error as well.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return actions;
}

TEST(ThunarActions, OursIsAddedOnceBesideEveryActionOfTheUser) {
    const QString command = "'/usr/bin/kelvo-convert' --open -- %F";
    // The name stands before the unique-id because the comparison follows the order of elements in
    // the written action.
    const QString ours =
        "name=Convert with Kelvo Convert…;unique-id=kelvo-convert-open;command=" + command + ";";
    struct Case {
        const char* name;
        QByteArray before;
        QStringList actions;
    };
    const QStringList users = actionsIn(userActions);
    ASSERT_EQ(users.size(), 2);
    const Case cases[] = {
        {"no file", "", {ours}},
        {"the user's actions", userActions, users + QStringList{ours}},
        {"an empty list", "<actions/>", {ours}},
    };
    for (const Case& c : cases) {
        // Empty input stands for a missing file and starts a new list, unlike unreadable text,
        // which is refused.
        const auto once = ThunarActions::withOurAction(c.before, command);
        ASSERT_TRUE(once) << c.name;
        EXPECT_EQ(actionsIn(*once), c.actions) << c.name << "\n" << once->toStdString();
        const auto twice = ThunarActions::withOurAction(*once, command);
        ASSERT_TRUE(twice);
        // Compared byte for byte, so a repeat may not even change the layout.
        EXPECT_EQ(*twice, *once) << c.name << ": adding again changes nothing";
        const auto moved = ThunarActions::withOurAction(*once, "'/opt/kelvo' --open -- %F");
        ASSERT_TRUE(moved);
        // A new program path must replace our action, not join it: with the user's two actions the
        // count stays at three.
        EXPECT_EQ(actionsIn(*moved).size(), c.actions.size()) << c.name << ": ours replaced";
    }
    const auto added = ThunarActions::withOurAction(userActions, command);
    ASSERT_TRUE(added);
    // The parsed comparison cannot see these, so they are looked for as raw text: declarations,
    // comments, empty elements, and the CDATA and entity spellings.
    for (const char* kept : {"<!DOCTYPE actions", "<!-- the user's own -->", "<startup-notify/>",
                             "<![CDATA[wc -w %F | zenity --text-info]]>", "&amp;&amp;"}) {
        EXPECT_TRUE(added->contains(kept)) << kept;
    }
    for (const char* kind : {"<audio-files/>", "<image-files/>", "<other-files/>", "<text-files/>",
                             "<video-files/>"}) {
        // Our action carries all five kinds so that it is offered for every file type. The user's
        // second action already has <text-files/>, so that one is found twice and the others once.
        // The QByteArray makes the comparison go by content and not by pointer.
        EXPECT_EQ(added->count(kind), kind == QByteArray("<text-files/>") ? 2 : 1) << kind;
    }
}

TEST(ThunarActions, RemovingTakesOutOursAloneAndKeepsTheRest) {
    const QString command = "'/usr/bin/kelvo-convert' --open -- %F";
    const auto added = ThunarActions::withOurAction(userActions, command);
    ASSERT_TRUE(added);
    const auto removed = ThunarActions::withoutOurAction(*added);
    ASSERT_TRUE(removed);
    EXPECT_EQ(actionsIn(*removed), actionsIn(userActions));
    // Here the line breaks around the declaration and the comment count too, which is stricter
    // than the check after adding.
    for (const char* kept : {"<!DOCTYPE actions [\n  <!ELEMENT actions (action)+>\n]>\n",
                             "\n<!-- the user's own -->\n", "<startup-notify/>",
                             "<![CDATA[wc -w %F | zenity --text-info]]>"}) {
        EXPECT_TRUE(removed->contains(kept)) << kept << "\n" << removed->toStdString();
    }
    EXPECT_FALSE(removed->contains("kelvo"));
    // Rewritten once, the file keeps its form through every further round.
    EXPECT_EQ(ThunarActions::withoutOurAction(*ThunarActions::withOurAction(*removed, command)),
              removed);
    EXPECT_EQ(ThunarActions::withoutOurAction(userActions), userActions)
        << "a file without our action is left as it is";
}

// The three inputs are XML cut short, well-formed XML whose root is not <actions>, and plain text.
// Each gives an empty optional in both directions, so a caller gets no text to write over the
// user's file.
TEST(ThunarActions, AFileItCannotReadIsRefused) {
    const QByteArray unreadable[] = {
        "<actions><action><name>cut off",
        "<?xml version=\"1.0\"?><settings><action/></settings>",
        "not xml at all",
    };
    for (const QByteArray& xml : unreadable) {
        EXPECT_FALSE(ThunarActions::withOurAction(xml, "x %F")) << xml.toStdString();
        EXPECT_FALSE(ThunarActions::withoutOurAction(xml)) << xml.toStdString();
    }
}

TEST(ActionFiles, TheActionIconIsTheInstalledFileWhereThereIsOne) {
    const test::TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    const QString program = QString::fromStdString((prefix / "bin" / "kelvo-convert").string());
    // This has to run before the icon is written below. The program file itself is never created,
    // so the answer depends on its path alone.
    EXPECT_EQ(ActionFiles::actionIcon(program), "kelvo-convert") << "not installed: the name";
    // The icon is looked for relative to the program: from <prefix>/bin to <prefix>/share.
    const auto icon = prefix / "share/icons/hicolor/scalable/apps/kelvo-convert.svg";
    std::filesystem::create_directories(icon.parent_path());
    prefix.write("share/icons/hicolor/scalable/apps/kelvo-convert.svg", "<svg/>");
    // The expected path has its symbolic links resolved, as a temporary folder may be reached
    // through one. The file must exist by now, because canonical throws for a missing path.
    const QString path = QString::fromStdString(std::filesystem::canonical(icon).string());
    EXPECT_EQ(ActionFiles::actionIcon(program), path);
    EXPECT_TRUE(ActionFiles::fileManagerAction(program).contains("\nIcon=" + path + "\n"));
}

}  // namespace
}  // namespace kelvo
