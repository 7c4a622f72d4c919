#pragma once

#include <QString>

#include "platform/actions/ExecQuoting.h"

namespace kelvo {

/// The XDG autostart entry that opens the application at login.
class AutostartEntry {
  public:
    /// The entry in `autostartFolder` (by default the user's XDG autostart folder) that starts
    /// `program` (by default this executable).
    explicit AutostartEntry(QString autostartFolder = {}, QString program = {});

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

}  // namespace kelvo
