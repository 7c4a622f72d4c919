// Each "Convert with Kelvo Convert…" entry run the way its file manager runs it, with GLib's
// own quoting, parsing and launching where the file manager uses them, against a stand-in
// program that records the arguments it was given.

// GLib's headers come first: they name a field "signals", which Qt defines as a keyword.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "tests/support/GLibOwned.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

#include "platform/actions/ActionFiles.h"
#include "platform/actions/ExecQuoting.h"
#include "platform/actions/FileManagerActions.h"
#include "tests/support/ScriptLaunch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Waits.h"
#include "tests/support/XSession.h"

namespace kelvo {
namespace {

using test::GOwned;
using test::GText;
using test::XSession;

// Names that a careless entry would split, expand or read as options.
const QStringList awkwardNames = {
    "photo one.png", "it's.png",       "say \"hi\".png",  "-rf.png",      "--help.png",
    "été 写真.png",  "$HOME `id`.png", "back\\slash.png", "100%F %f.png",
};

struct GKeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};

QString quoted(const QString& text) {
    return QString::fromUtf8(GText(g_shell_quote(text.toUtf8().constData())).get());
}

class ActionRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto missing = XSession::missingTool({"Xvfb", "sh"})) {
            GTEST_SKIP() << *missing << " is not installed; the file-manager runs need it";
        }
        session = std::make_unique<XSession>();
        ASSERT_TRUE(session->ready()) << session->problem();
        // GLib announces each launch on the session bus, and without a bus address it would
        // start a bus of its own for this display, one that outlives the display. An address
        // that no bus answers makes the announcement fail at once, as it does nothing else.
        busAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
                         ? std::optional(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
                         : std::nullopt;
        busReplaced = true;
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + at("no-bus").toUtf8());

        // The program's own path is awkward too: every form quotes it its own way. (A percent
        // sign in it is left to the quoting tests: GLib's desktop-entry loader looks for the
        // program before it reads "%%" as "%", and so refuses the entry.)
        const QString bin = at("bin's \"dir\" $x `id`");
        ASSERT_TRUE(QDir().mkpath(bin));
        standIn = bin + "/kelvo-convert";
        const QString record = shellWord(at("record"));
        writeFile(standIn, "#!/bin/sh\nprintf '%s\\0' \"$@\" > " + record + ".part && mv " +
                               record + ".part " + record + "\n");
        QFile(standIn).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        folder = at("Holiday photos");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : awkwardNames) {
            writeFile(folder + '/' + name, "");
            paths << folder + '/' + name;
        }
        places = {at("data"), at("config"), {}};
        ASSERT_FALSE(FileManagerActions::add(places, standIn));
    }

    void TearDown() override {
        if (!busReplaced) {
            return;
        }
        if (busAddress) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", *busAddress);
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

    QString at(const QString& relative) const {
        return QString::fromStdString(root.path().string()) + '/' + relative;
    }
    static void writeFile(const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // The arguments the stand-in received, once it has run.
    QStringList received() {
        const QString record = at("record");
        if (!test::waitUntil([&] { return QFile::exists(record); }, 30)) {
            return {"(the program never ran)"};
        }
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly)) {
            return {"(unreadable record)"};
        }
        QStringList arguments;
        for (const QByteArray& argument : file.readAll().split('\0')) {
            arguments << QString::fromUtf8(argument);
        }
        arguments.removeLast();  // after the last NUL
        return arguments;
    }

    QStringList expected() const { return QStringList{"--open", "--"} + paths; }

    // Nautilus and Caja start a script through GLib's command-line launcher, which reads a
    // field code such as "%f" even inside a quoted name, so such a name reaches no script
    // unchanged; the scripts are run with the other names.
    void leaveOutFieldCodes() {
        paths.removeIf([](const QString& path) { return path.contains('%'); });
    }

    // Nautilus and Caja: the selection as the file manager passes it to a script.
    void runScript(const QString& script, const QString& prefix) {
        leaveOutFieldCodes();
        const auto failure = test::launchScript(script, folder, paths, prefix);
        ASSERT_FALSE(failure) << failure->toStdString();
    }

    std::unique_ptr<XSession> session;
    std::optional<QByteArray> busAddress;
    bool busReplaced = false;
    test::TempFolder root;
    QString standIn;
    QString folder;
    QStringList paths;
    ActionPlaces places;
};

TEST_F(ActionRun, NautilusScriptGetsEveryFileAsOneArgument) {
    runScript(at("data/nautilus/scripts/Convert with Kelvo Convert…"), "NAUTILUS");
    EXPECT_EQ(received().join(" | ").toStdString(), expected().join(" | ").toStdString());
}

TEST_F(ActionRun, CajaScriptGetsEveryFileAsOneArgument) {
    runScript(at("config/caja/scripts/Convert with Kelvo Convert…"), "CAJA");
    EXPECT_EQ(received().join(" | ").toStdString(), expected().join(" | ").toStdString());
}

// Dolphin reads the action's Exec line by the desktop-entry rules and puts each file of %F in
// an argument of its own; GLib's desktop-entry launcher follows the same rules.
TEST_F(ActionRun, DolphinServiceMenuGetsEveryFileAsOneArgument) {
    std::unique_ptr<GKeyFile, GKeyFileFree> menu(g_key_file_new());
    ASSERT_TRUE(g_key_file_load_from_file(
        menu.get(), at("data/kio/servicemenus/kelvo-convert.desktop").toUtf8().constData(),
        G_KEY_FILE_NONE, nullptr));
    GText exec(g_key_file_get_value(menu.get(), "Desktop Action convert", "Exec", nullptr));
    ASSERT_TRUE(exec);
    const QString entry = at("dolphin-action.desktop");
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Convert\nExec=" +
                         QString::fromUtf8(exec.get()) + "\n");
    GOwned<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(entry.toUtf8().constData()));
    ASSERT_TRUE(app);
    GList* files = nullptr;
    for (const QString& path : paths) {
        files = g_list_append(files, g_file_new_for_path(path.toUtf8().constData()));
    }
    GError* error = nullptr;
    const bool started = g_app_info_launch(G_APP_INFO(app.get()), files, nullptr, &error) != FALSE;
    g_list_free_full(files, g_object_unref);
    ASSERT_TRUE(started) << error->message;
    EXPECT_EQ(received().join(" | ").toStdString(), expected().join(" | ").toStdString());
}

// Thunar replaces %F with the paths, each in GLib's shell quotes, turns "%%" into "%", and
// runs the line with "sh -c" in the folder of the first file.
TEST_F(ActionRun, ThunarCustomActionGetsEveryFileAsOneArgument) {
    QFile uca(at("config/Thunar/uca.xml"));
    ASSERT_TRUE(uca.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&uca);
    QString command;
    QString id;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("unique-id")) {
            id = reader.readElementText();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("command")) {
            command = reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("action") &&
                   id == "kelvo-convert-open") {
            break;
        }
    }
    ASSERT_FALSE(command.isEmpty());
    QString line;
    for (qsizetype at = 0; at < command.size(); ++at) {
        if (command[at] != '%' || at + 1 == command.size()) {
            line += command[at];
            continue;
        }
        const QChar code = command[++at];
        if (code == 'F') {
            QStringList words;
            for (const QString& path : paths) {
                words << quoted(path);
            }
            line += words.join(' ');
        } else if (code == '%') {
            line += '%';
        }
    }
    const QByteArray shellLine = line.toUtf8();
    const QByteArray workingFolder = folder.toUtf8();
    gchar* argv[] = {const_cast<gchar*>("/bin/sh"), const_cast<gchar*>("-c"),
                     const_cast<gchar*>(shellLine.constData()), nullptr};
    GError* error = nullptr;
    ASSERT_TRUE(g_spawn_async(workingFolder.constData(), argv, nullptr, G_SPAWN_DEFAULT, nullptr,
                              nullptr, nullptr, &error))
        << error->message;
    EXPECT_EQ(received().join(" | ").toStdString(), expected().join(" | ").toStdString());
}

}  // namespace
}  // namespace kelvo
