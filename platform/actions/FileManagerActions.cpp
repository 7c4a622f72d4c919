/*
 * Installs and removes the menu entries in the user's folders. Files that belong to the program
 * alone come from one table, ownFiles, and are written or deleted whole, with the mark in their
 * text telling whose they are. The two files shared with the user go through rewrite instead,
 * which reads the text, applies a change and writes back only a difference. Both add and remove
 * stop at the first failure and leave in place what was done before it.
 */
#include "FileManagerActions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>

#include "ActionFiles.h"
#include "ScriptsAccels.h"
#include "ThunarActions.h"
#include "platform/DesktopWords.h"

namespace kelvo {

namespace {

constexpr QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions runnable =
    readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

/// One file of our own: its place and its text for a program.
struct OwnFile {
    QString path;
    std::function<QString(const QString&)> text;
    /// Scripts, and KIO's service menus, which KF5 runs only when they may be executed.
    bool executable;
};

// add, remove and files all take their paths from here, so if a path changes, remove no longer
// finds files written at the old one. The scripts' file name is also the name that our line in
// scripts-accels binds, so both must use the same text.
std::vector<OwnFile> ownFiles(const ActionPlaces& places) {
    const QString script = DesktopWords::convertWithKelvo;
    return {
        {places.dataHome + "/nautilus/scripts/" + script, ActionFiles::script, true},
        {places.configHome + "/caja/scripts/" + script, ActionFiles::script, true},
        {places.dataHome + "/kio/servicemenus/kelvo-convert.desktop", ActionFiles::kioServiceMenu,
         true},
        {places.dataHome + "/nemo/actions/kelvo-convert.nemo_action", ActionFiles::nemoAction,
         false},
        {places.dataHome + "/file-manager/actions/kelvo-convert.desktop",
         ActionFiles::fileManagerAction, false},
    };
}

QString accelsPath(const ActionPlaces& places) {
    return places.configHome + "/nautilus/scripts-accels";
}

QString ucaPath(const ActionPlaces& places) {
    return places.configHome + "/Thunar/uca.xml";
}

// The reason of a failed file operation, as the user reads it: the file and the system's words.
ConvertError failure(const char* lead, const QString& path, const QString& reason) {
    return ConvertError((lead + QDir::toNativeSeparators(path) + ": " + reason).toStdString());
}

// Qt's own error text is the system's wording; the user gets a plain reason instead.
QString reasonOf(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::PermissionsError:
        case QFileDevice::OpenError:
            return "I may not write there";
        case QFileDevice::ResourceError:
            return "there is no room left on the disk";
        default:
            return "it cannot be written";
    }
}

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    // A missing file gives empty bytes and one that cannot be opened gives none, so rewrite can
    // start a new file in the first case and give up in the second.
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Writes through a temporary file beside `path` and renames it over, so that a reader sees the
// old text or the new one, never a part.
std::optional<ConvertError> writeAtomically(const QString& path, const QByteArray& bytes,
                                            QFileDevice::Permissions permissions,
                                            const char* lead) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return failure(lead, QFileInfo(path).path(), "the folder cannot be made");
    }
    QSaveFile file(path);
    // The permissions are set before the commit, so the file appears under its name with its final
    // mode. The chain stops at the first step that fails; without a commit, QSaveFile drops the
    // temporary file and the old one stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.setPermissions(permissions) || !file.commit()) {
        return failure(lead, path, reasonOf(file.error()));
    }
    return std::nullopt;
}

bool isOurs(const QByteArray& text) {
    return text.contains(ActionFiles::ownMark);
}

// Rewrites a file the user shares with us through `change`; an empty result removes the file.
std::optional<ConvertError> rewrite(
    const QString& path, const char* lead,
    const std::function<std::optional<QByteArray>(QByteArray)>& change,
    const QByteArray& startFrom = {}) {
    auto before = readAll(path);
    if (!before) {
        return failure(lead, path, "it cannot be read");
    }
    const bool existed = QFile::exists(path);
    if (!existed) {
        before = startFrom;
    }
    const auto after = change(*before);
    // Only the Thunar changes return none, for XML that does not parse or has another root, hence
    // the fixed message. The file stays untouched.
    if (!after) {
        return ConvertError(lead + std::string(DesktopWords::unreadableThunarActions));
    }
    // A file that did not exist is written even when the change left startFrom as it was. This
    // test comes before the one for an empty result, so a file that was empty already is not
    // deleted by a change that does nothing.
    if (existed && *after == *before) {
        return std::nullopt;
    }
    // When our line was the only text in scripts-accels, taking it out leaves nothing and the file
    // goes too.
    if (after->isEmpty()) {
        if (existed && !QFile::remove(path)) {
            return failure(lead, path, "it cannot be removed");
        }
        return std::nullopt;
    }
    return writeAtomically(path, *after, readable, lead);
}

// The uca.xml Thunar itself would start from: the first of the system's configuration folders.
QByteArray systemThunarActions(const ActionPlaces& places) {
    for (const QString& folder : places.configDirs) {
        QFile file(folder + "/Thunar/uca.xml");
        if (file.open(QIODevice::ReadOnly)) {
            return file.readAll();
        }
    }
    return {};
}

}  // namespace

ActionPlaces ActionPlaces::ofUser() {
    QStringList configs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Qt lists the user's own folder first; taking it off leaves the system folders in their order
    // of preference.
    const QString home = configs.isEmpty() ? QString() : configs.takeFirst();
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), home, configs};
}

namespace FileManagerActions {

std::optional<ConvertError> add(const ActionPlaces& places, const QString& program) {
    const char* lead = DesktopWords::couldNotAddToFileManagers;
    for (const OwnFile& own : ownFiles(places)) {
        const auto present = readAll(own.path);
        // A file holding other text keeps its place and counts as no failure; an empty one is
        // filled.
        if (present && !present->isEmpty() && !isOurs(*present)) {
            continue;
        }
        if (auto error = writeAtomically(own.path, own.text(program).toUtf8(),
                                         own.executable ? runnable : readable, lead)) {
            return error;
        }
    }
    if (auto error = rewrite(accelsPath(places), lead, [](const QByteArray& text) {
            return ScriptsAccels::withOurLine(QString::fromUtf8(text)).toUtf8();
        })) {
        return error;
    }
    const QString command = ActionFiles::thunarCommand(program);
    // The system's text is used only while the user has no uca.xml, so the first write keeps the
    // actions Thunar would have started with.
    return rewrite(
        ucaPath(places), lead,
        [&command](const QByteArray& xml) { return ThunarActions::withOurAction(xml, command); },
        systemThunarActions(places));
}

std::optional<ConvertError> remove(const ActionPlaces& places) {
    const char* lead = DesktopWords::couldNotRemoveFromFileManagers;
    for (const OwnFile& own : ownFiles(places)) {
        const auto present = readAll(own.path);
        // A missing file reads as empty bytes, which hold no mark, so it is passed over.
        if (present && isOurs(*present) && !QFile::remove(own.path)) {
            return failure(lead, own.path, "it cannot be removed");
        }
    }
    if (auto error = rewrite(accelsPath(places), lead, [](const QByteArray& text) {
            return ScriptsAccels::withoutOurLine(QString::fromUtf8(text)).toUtf8();
        })) {
        return error;
    }
    // Without this check a missing uca.xml would be created, because withoutOurAction turns empty
    // text into a document with no actions, which rewrite would then write.
    if (!QFile::exists(ucaPath(places))) {
        return std::nullopt;
    }
    return rewrite(ucaPath(places), lead, ThunarActions::withoutOurAction);
}

QStringList files(const ActionPlaces& places) {
    QStringList paths;
    for (const OwnFile& own : ownFiles(places)) {
        paths << own.path;
    }
    return paths << accelsPath(places) << ucaPath(places);
}

}  // namespace FileManagerActions

}  // namespace kelvo
