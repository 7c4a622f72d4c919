// A build tool, run at install time: writes the file managers' system-wide "Convert with Kelvo
// Convert…" entries of an install, each running the program where that install puts it, with
// the same text and quoting as the entries the tray application writes for a user.
//   kelvo-installed-entries PROGRAM KIO_SERVICE_MENU NEMO_ACTION FILE_MANAGER_ACTION

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <utility>

#include "platform/actions/ActionFiles.h"

namespace {

// An installed entry is the package's, not a user's: it carries no mark of ours.
QString withoutOwnMark(const QString& text) {
    QStringList lines = text.split('\n');
    lines.removeAll(kelvo::ActionFiles::ownMark);
    return lines.join('\n');
}

bool write(const QString& path, const QString& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    constexpr int expectedArguments = 5;
    if (argc != expectedArguments) {
        std::fputs(
            "usage: kelvo-installed-entries PROGRAM KIO_SERVICE_MENU NEMO_ACTION "
            "FILE_MANAGER_ACTION\n",
            stderr);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const std::pair<const char*, QString> entries[] = {
        {argv[2], kelvo::ActionFiles::kioServiceMenu(program)},
        {argv[3], kelvo::ActionFiles::nemoAction(program)},
        {argv[4], kelvo::ActionFiles::fileManagerAction(program)},
    };
    for (const auto& [path, text] : entries) {
        if (!write(QString::fromLocal8Bit(path), withoutOwnMark(text))) {
            std::fprintf(stderr, "kelvo-installed-entries: cannot write %s\n", path);
            return 1;
        }
    }
    return 0;
}
