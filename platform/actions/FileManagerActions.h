#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/ConvertEngine.h"

namespace kelvo {

/// The folders the file managers read their user entries from.
struct ActionPlaces {
    /// XDG_DATA_HOME (~/.local/share).
    QString dataHome;
    /// XDG_CONFIG_HOME (~/.config).
    QString configHome;
    /// XDG_CONFIG_DIRS, where Thunar keeps the uca.xml it starts from.
    QStringList configDirs;

    /// The places of this session's user.
    static ActionPlaces ofUser();
};

/// The "Convert with Kelvo Convert…" entries of Nautilus, Caja, Dolphin and Konqueror, Nemo,
/// Thunar, PCManFM and PCManFM-Qt, in the user's folders. Every file is written atomically (a
/// temporary file, then a rename); the files the user shares with us (Nautilus's scripts-accels,
/// Thunar's uca.xml) keep all of the user's content. Main thread.
namespace FileManagerActions {

/// Writes (or rewrites) every entry, each running `program --open -- FILE…`. None when all was
/// written; otherwise the failure, in the user's words. A file of one of our names that is not
/// ours is left alone.
std::optional<ConvertError> add(const ActionPlaces& places, const QString& program);

/// Removes every entry `add` wrote, and nothing else. None when all went; otherwise the failure.
std::optional<ConvertError> remove(const ActionPlaces& places);

/// The files `add` writes entries into (the shared ones included), for tests and removal.
QStringList files(const ActionPlaces& places);

}  // namespace FileManagerActions

}  // namespace kelvo
