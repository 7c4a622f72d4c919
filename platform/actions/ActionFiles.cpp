/*
 * Fills a fixed template for each file manager with the program's path and the label texts. The
 * path is quoted to suit each reader, with shell quotes for the script and Thunar's command and
 * key-file escaping for the Exec lines, since one reader would misread another's form. Nothing is
 * written here: the functions return text, and only the icon lookup touches the disk.
 */
#include "ActionFiles.h"

#include <QFileInfo>

#include "ExecQuoting.h"
#include "platform/DesktopWords.h"

namespace kelvo::ActionFiles {

namespace {

constexpr const char* openArguments = " --open -- ";
constexpr const char* iconName = "kelvo-convert";

}  // namespace

QString script(const QString& program) {
    // Each turn appends the completed name and shifts the old one off the front, so after the loop
    // "$@" holds the new names in their old order. In the folder /home/a, b.txt becomes
    // /home/a/b.txt.
    return QStringLiteral(
               "#!/bin/sh\n"
               "%1\n"
               "# Hands the selected files to Kelvo Convert. Names come relative to the folder\n"
               "# shown, which is the working folder; URIs of remote files pass as they are.\n"
               "for file do\n"
               "    case $file in\n"
               "        /* | *://*) ;;\n"
               "        *) file=$PWD/$file ;;\n"
               "    esac\n"
               "    set -- \"$@\" \"$file\"\n"
               "    shift\n"
               "done\n"
               "exec %2%3\"$@\"\n")
        .arg(ownMark, shellWord(program), openArguments);
}

QString kioServiceMenu(const QString& program) {
    // One arg() call fills all places in a single pass, so a "%1" inside a value is not filled
    // again. %F is no numbered place and reaches the file as it is.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "%1\n"
               "Type=Service\n"
               "MimeType=all/allfiles;\n"
               "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
               "X-KDE-Priority=TopLevel\n"
               "Actions=convert;\n"
               "\n"
               "[Desktop Action convert]\n"
               "Name=%2\n"
               "Icon=kelvo-convert\n"
               "Exec=%3%4%F\n")
        .arg(ownMark, DesktopWords::convertWithKelvo, execArgument(program), openArguments);
}

QString nemoAction(const QString& program) {
    // Nemo knows no escape for a percent sign, so the program's word is quoted for the split
    // and the key file only.
    return QStringLiteral(
               "[Nemo Action]\n"
               "%1\n"
               "Name=%2\n"
               "Comment=%3\n"
               "Exec=%4%5%F\n"
               "Icon-Name=kelvo-convert\n"
               "Selection=notnone\n"
               "Extensions=nodirs;\n"
               "Quote=double\n")
        .arg(ownMark, DesktopWords::convertWithKelvo, DesktopWords::convertWithKelvoTooltip,
             keyFileValue(doubleQuotedWord(program)), openArguments);
}

QString actionIcon(const QString& program) {
    // Installed, the program is PREFIX/bin/kelvo-convert and its icon PREFIX/share/icons/...
    const QString installed = QFileInfo(program).absolutePath() + "/../share/icons/hicolor/" +
                              "scalable/apps/" + iconName + ".svg";
    // The canonical path has no ".." left: where no links intervene, /usr/bin/kelvo-convert leads
    // to a file under /usr/share/icons.
    return QFileInfo(installed).isFile() ? QFileInfo(installed).canonicalFilePath()
                                         : QString(iconName);
}

QString fileManagerAction(const QString& program) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "%1\n"
               "Type=Action\n"
               "Name=%2\n"
               "Description=%3\n"
               "Icon=%4\n"
               "Profiles=files;\n"
               "\n"
               "[X-Action-Profile files]\n"
               "Exec=%5%6%F\n"
               "MimeTypes=all/allfiles;\n"
               "SelectionCount=>0\n")
        .arg(ownMark, DesktopWords::convertWithKelvo, DesktopWords::convertWithKelvoTooltip,
             actionIcon(program), execArgument(program), openArguments);
}

QString thunarCommand(const QString& program) {
    QString word = shellWord(program);
    // Doubled before %F is joined on, which must keep its single percent sign: /opt/5% becomes
    // '/opt/5%%'.
    word.replace('%', "%%");
    return word + openArguments + "%F";
}

}  // namespace kelvo::ActionFiles
