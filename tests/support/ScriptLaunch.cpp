// GLib's headers come first: they name a field "signals", which Qt defines as a keyword.
#include "GLibOwned.h"

#include "ScriptLaunch.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace kelvo::test {

namespace {

// g_shell_quote returns a string the caller must free. The GText lives to the end of the
// statement, long enough for the QString to copy it.
QString quoted(const QString& text) {
    return QString::fromUtf8(GText(g_shell_quote(text.toUtf8().constData())).get());
}

// Takes over the error and frees it on return, so the caller must not use the pointer afterwards.
QString reasonOf(GError* raw) {
    const GErrorOwned error(raw);
    return error ? QString::fromUtf8(error->message) : QString("GLib gave no reason");
}

}  // namespace

std::optional<QString> launchScript(const QString& script, const QString& folder,
                                    const QStringList& paths, const QString& prefix,
                                    const QProcessEnvironment& environment) {
    QString command = quoted(script);
    QString selectedPaths;
    QString selectedUris;
    for (const QString& path : paths) {
        command += ' ' + quoted(QFileInfo(path).fileName());
        selectedPaths += path + '\n';
        selectedUris += QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + '\n';
    }
    GError* error = nullptr;
    GOwned<GAppInfo> app(g_app_info_create_from_commandline(command.toUtf8().constData(), nullptr,
                                                            G_APP_INFO_CREATE_NONE, &error));
    if (!app) {
        return reasonOf(error);
    }
    GOwned<GAppLaunchContext> context(g_app_launch_context_new());
    const auto setenv = [&](const QString& name, const QString& value) {
        g_app_launch_context_setenv(context.get(), name.toUtf8().constData(),
                                    value.toUtf8().constData());
    };
    // Set before the selection variables, so that an entry of the same name in the caller's
    // environment cannot replace them.
    for (const QString& name : environment.keys()) {
        setenv(name, environment.value(name));
    }
    setenv(prefix + "_SCRIPT_SELECTED_FILE_PATHS", selectedPaths);
    setenv(prefix + "_SCRIPT_SELECTED_URIS", selectedUris);
    setenv(prefix + "_SCRIPT_CURRENT_URI", QUrl::fromLocalFile(folder).toString());
    // The file managers change into the folder they show before they start a script.
    const QString before = QDir::currentPath();
    if (!QDir::setCurrent(folder)) {
        return "the folder " + folder + " cannot be entered";
    }
    // The error is still null here, as GLib requires, because a failed parse has already returned.
    // The bare names in the command resolve only while the folder is the current one.
    const bool started = g_app_info_launch(app.get(), nullptr, context.get(), &error) != FALSE;
    // The working folder belongs to the whole process, so it is put back whether or not the launch
    // worked.
    QDir::setCurrent(before);
    // None means only that the script was started; it may still be running.
    return started ? std::nullopt : std::optional(reasonOf(error));
}

}  // namespace kelvo::test
