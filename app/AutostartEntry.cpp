/*
 * Keeps the login entry as one desktop file whose presence on disk is the whole state. Nothing is
 * cached: asking reads the file and switching writes or deletes it, both at the path built from
 * the folder the constructor settled.
 */
#include "AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kelvo {

namespace {

constexpr const char* entryName = "kelvo-convert.desktop";

}  // namespace

AutostartEntry::AutostartEntry(QString autostartFolder, QString program)
    : folder_(std::move(autostartFolder)), program_(std::move(program)) {
    if (folder_.isEmpty()) {
        folder_ =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
    }
    if (program_.isEmpty()) {
        program_ = QCoreApplication::applicationFilePath();
    }
}

QString AutostartEntry::entryPath() const {
    return folder_ + '/' + entryName;
}

bool AutostartEntry::enabled() const {
    QFile entry(entryPath());
    if (!entry.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = entry.readAll();
    // The leading newline ties the key to the start of a line, so "X-Hidden=true" does not count.
    return !text.contains("\nHidden=true");
}

bool AutostartEntry::setEnabled(bool on) {
    if (!on) {
        // An entry that is already gone counts as success.
        return !QFile::exists(entryPath()) || QFile::remove(entryPath());
    }
    if (!QDir().mkpath(folder_)) {
        return false;
    }
    // The old entry stays whole until commit() replaces it, and commit() also reports an earlier
    // failed write.
    QSaveFile entry(entryPath());
    if (!entry.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Kelvo Convert\n"
                             "Comment=Convert the selected files from the system tray\n"
                             "Icon=kelvo-convert\n"
                             "Exec=%1\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n")
                             .arg(execArgument(program_));
    entry.write(text.toUtf8());
    return entry.commit();
}

}  // namespace kelvo
