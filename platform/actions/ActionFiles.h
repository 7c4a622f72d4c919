#pragma once

#include <QString>

// The files through which each file manager shows "Convert with Kelvo Convert…", as text. Each
// runs `program --open -- FILE…`: the "--" ends the options, so that no file name is ever read
// as one.

namespace kelvo::ActionFiles {

/// The line every file we write holds, by which removing knows the file as ours.
inline constexpr const char* ownMark = "# Written by Kelvo Convert: \"Add to file managers\"";

/// The script for the scripts folders of Nautilus and Caja. They run it in the folder they show,
/// with the selected files as arguments (names relative to that folder, or URIs of remote ones);
/// the script makes relative names absolute, since the running application has another folder.
QString script(const QString& program);

/// The KIO service menu of Dolphin and Konqueror (a desktop entry with one action, on files).
QString kioServiceMenu(const QString& program);

/// The Nemo action. Nemo puts each path in double quotes and splits the line like a shell.
QString nemoAction(const QString& program);

/// The file-manager action of PCManFM and PCManFM-Qt (a desktop entry of type Action). It has
/// no Tooltip: libfm labels the entry with the tooltip where there is one, so the sentence that
/// says what the entry does is its Description, which libfm shows as the entry's tooltip. The
/// icon is the installed icon's file (actionIcon).
QString fileManagerAction(const QString& program);

/// The icon of an action: the file of the icon installed with `program` (PREFIX/bin's
/// PREFIX/share/icons/hicolor/scalable/apps/kelvo-convert.svg), which needs no icon theme that
/// knows the prefix or an up-to-date icon cache, or the icon's name where there is none.
QString actionIcon(const QString& program);

/// The command of Thunar's custom action. Thunar replaces %F with the paths, each in shell
/// quotes, turns "%%" into "%", and runs the result with "sh -c".
QString thunarCommand(const QString& program);

}  // namespace kelvo::ActionFiles
