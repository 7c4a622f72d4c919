#pragma once

#include <QString>

namespace kelvo {

/// Opening the application at login, through an XDG autostart entry.
class LoginItem {
  public:
    /// The entry in `autostartFolder` (by default the user's XDG autostart folder) that starts
    /// `program` (by default this executable).
    explicit LoginItem(QString autostartFolder = {}, QString program = {});

    /// True when the entry exists and is not hidden.
    bool enabled() const;
    /// Writes or removes the entry; false when that failed.
    bool setEnabled(bool on);

    /// The entry's file.
    QString entryPath() const;

  private:
    QString folder_;
    QString program_;
};

/// `program` as one argument of a desktop entry's Exec line: quoted, with the characters
/// that the format reserves escaped, so that no part of the path acts as a field code or a
/// second argument.
QString execArgument(const QString& program);

}  // namespace kelvo
