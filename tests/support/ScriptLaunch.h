#pragma once

// A file-manager script started the way Nautilus and Caja start one, through GLib's
// command-line launcher.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelvo::test {

/// Starts `script` for the selected `paths` (all in `folder`) as Nautilus (`prefix`
/// "NAUTILUS") or Caja ("CAJA") does: the script's path and each name relative to the folder,
/// in GLib's shell quotes, as one command line that GLib parses and starts with the folder as
/// the working folder; the selection in PREFIX_SCRIPT_SELECTED_FILE_PATHS and _URIS, the folder
/// in PREFIX_SCRIPT_CURRENT_URI, over this process's environment and then `environment`. None
/// when it started; otherwise GLib's reason.
std::optional<QString> launchScript(const QString& script, const QString& folder,
                                    const QStringList& paths, const QString& prefix,
                                    const QProcessEnvironment& environment = {});

}  // namespace kelvo::test
